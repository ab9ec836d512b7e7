#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace forms {

// What the window manager says about the frame it draws around a top-level window. Built on X11
// only; elsewhere, and on X11 without a window manager that says, nothing is known.

// The frame that the window manager will draw around a window that is not shown yet, as it
// answers when asked beforehand. Empty where nothing is known or the answer does not come in time.
QMargins requestedFrameMargins(QWidget& window);

// The frame that the window manager has drawn around a window on the screen; none if it does not say.
std::optional<QMargins> drawnFrameMargins(const QWidget& window);

}  // namespace forms
