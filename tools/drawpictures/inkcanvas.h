#pragma once

#include "fontface.h"

#include <cstdint>
#include <vector>

namespace drawpictures {

// First and last column and row that hold ink, all included.
struct InkBox {
    int left;
    int top;
    int right;
    int bottom;
};

// A glyph placed on a line: its origin column and the row its body ends on.
struct Mark {
    GlyphImage image;
    int x = 0;
    int baseline = 0;
};

// The ink box of a set of marks, from the pixels they really cover.
InkBox inkBoxOf(const std::vector<Mark>& marks);

// A picture as ink coverage per pixel, 0 for bare background up to 255 for solid black.
class InkCanvas {
public:
    InkCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t at(int x, int y) const { return ink_[index(x, y)]; }

    // Overlapping ink keeps the darker pixel. Ink that would fall off the picture is an
    // error rather than a silently cut letter.
    void stamp(const Mark& mark, int dx, int dy);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_;
    int height_;
    std::vector<std::uint8_t> ink_;
};

}  // namespace drawpictures
