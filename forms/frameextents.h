#pragma once

#include <QMargins>

class QWidget;

namespace forms {

// The frame that the window manager will draw around a top-level window that is not shown yet:
// knowing it beforehand lets a page be placed by its frame, with no jump once it appears. Empty
// where there is no frame to expect: no window manager, or one that does not say.
QMargins expectedFrameMargins(QWidget& window);

}  // namespace forms
