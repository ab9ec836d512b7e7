#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace forms {

// Designs are laid out in twips; Qt's logical pixels already scale with the screen, so the
// one conversion is the designed 15 twips to a pixel. Fractional pixels round to nearest.
inline constexpr double twipsPerPixel = 15.0;

inline int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

struct TwipPoint {
    int left;
    int top;
    QPoint toPixels() const { return {pixels(left), pixels(top)}; }
};

struct TwipSize {
    int width;
    int height;
    QSize toPixels() const { return {pixels(width), pixels(height)}; }
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
    QRect toPixels() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
};

}  // namespace forms
