/*
 * Without X11 no frame is ever known, so pages are placed by their client area.
 */
#include "forms/frameextents.h"

namespace forms {

QMargins requestedFrameMargins(QWidget&)
{
    return {};
}

std::optional<QMargins> drawnFrameMargins(const QWidget&)
{
    return std::nullopt;
}

}  // namespace forms
