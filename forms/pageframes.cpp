#include "forms/pageframes.h"

#include "forms/frameextents.h"

namespace forms {

QMargins PageFrames::expectedAround(QWidget& page)
{
    if (lastShown_) {
        if (const auto drawn = drawnFrameMargins(*lastShown_))
            known_ = *drawn;
    } else if (!asked_) {
        // Asked only once: under a manager that never answers, every page would wait otherwise.
        asked_ = true;
        known_ = requestedFrameMargins(page);
    }
    return known_;
}

}  // namespace forms
