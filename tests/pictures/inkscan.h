#pragma once

#include "bitmapfile.h"
#include "expectedpages.h"

#include <optional>
#include <vector>

namespace picturetests {

// The rows that belong to the line on `baseline`: from above its exponents to below its
// descenders. Lines at least 27 rows apart get bands that do not overlap.
struct Band {
    int top;
    int bottom;
};
Band lineBand(const BitmapFile& bitmap, int baseline);

std::optional<PixelBox> inkBox(const BitmapFile& bitmap, Band band);

// The last row of the letters' body: the lowest row with at least a quarter as many dark
// pixels as the line's darkest row. Descenders, feet and the faint edges under round
// letters hold far fewer.
int measuredBaseline(const BitmapFile& bitmap, Band band);

// Runs of columns, from column `left` to column `right`, that hold ink within the band
// (or that hold none).
struct ColumnRun {
    int first;
    int length;

    int last() const { return first + length - 1; }
};
std::vector<ColumnRun> inkRuns(const BitmapFile& bitmap, Band band, int left, int right);
std::vector<ColumnRun> backgroundRuns(const BitmapFile& bitmap, Band band, int left, int right);

// Pure black pixels with nothing but background around them: multiplication dots.
struct Pixel {
    int x;
    int y;
};
std::vector<Pixel> loneBlackPixels(const BitmapFile& bitmap);

}  // namespace picturetests
