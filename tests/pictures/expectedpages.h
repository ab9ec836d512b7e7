#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace picturetests {

// Columns and rows, all included.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

// A line as the pages' design gives it: its ink box and baseline, how many one-pixel
// multiplication dots it holds, the background after its exponent (0 without one) and,
// for a justified line, how many word gaps it spreads.
struct ExpectedLine {
    PixelBox box;
    int baseline;
    int dots;
    int backgroundAfterExponent;
    int justifiedGaps;
};

struct OptionPlace {
    int leftTwips;
    int topTwips;
};

struct ExpectedPage {
    const char* name;
    int width;
    int height;
    std::uintmax_t fileBytes;
    int pictureTop;        // the picture box's top on the page, in pixels
    PixelBox shown;        // the part of the bitmap that the page shows
    std::vector<ExpectedLine> lines;  // the question, then the answers of Option1 to Option3
    std::array<OptionPlace, 3> options;
};

// How far measured ink may lie from the design: the left edge and the baseline are set
// exactly, the other edges follow the shapes of this face's glyphs.
inline constexpr int lineEdgeTolerance = 1;
inline constexpr int glyphShapeTolerance = 3;

inline constexpr int twipsPerPixel = 15;
inline constexpr int optionPixels = 17;

const std::vector<ExpectedPage>& expectedPages();

}  // namespace picturetests
