/*
 * Finds where ink lies in a page bitmap. lineBand turns a line's baseline into a band of rows, and
 * inkBox, measuredBaseline, inkRuns and backgroundRuns look only inside that band. The two run
 * functions share columnRuns, which groups neighbouring columns by whether they hold ink.
 * loneBlackPixels scans the whole picture for isolated pure-black pixels. All of them only read
 * the bitmap.
 */
#include "inkscan.h"

#include <algorithm>

namespace picturetests {
namespace {

constexpr int rowsAboveBaseline = 20;
constexpr int rowsBelowBaseline = 6;
// Only the red channel is compared, against half the background grey.
constexpr int darkBelow = backgroundGrey / 2;

bool isBlack(const BitmapFile& bitmap, int x, int y)
{
    const Rgb p = bitmap.pixel(x, y);
    // Only exact black qualifies; the greys of smoothed edges never do.
    return p.red == 0 && p.green == 0 && p.blue == 0;
}

bool surroundedByBackground(const BitmapFile& bitmap, int x, int y)
{
    // The pixel itself is skipped. Neighbours outside the picture count as background, so border
    // pixels can still qualify.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            const bool inside = nx >= 0 && ny >= 0 && nx < bitmap.width() && ny < bitmap.height();
            if ((dx != 0 || dy != 0) && inside && bitmap.isInk(nx, ny))
                return false;
        }
    return true;
}

bool columnHasInk(const BitmapFile& bitmap, Band band, int x)
{
    for (int y = band.top; y <= band.bottom; ++y)
        if (bitmap.isInk(x, y))
            return true;
    return false;
}

std::vector<ColumnRun> columnRuns(const BitmapFile& bitmap, Band band, int left, int right, bool withInk)
{
    std::vector<ColumnRun> runs;
    for (int x = left; x <= right; ++x) {
        if (columnHasInk(bitmap, band, x) != withInk)
            continue;
        // A column extends the last run only when it is the next column. For ink columns 3, 4 and
        // 6 with left 3, this yields {3, 2} and {6, 1}. A right smaller than left gives no runs.
        if (!runs.empty() && runs.back().last() == x - 1)
            ++runs.back().length;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

}  // namespace

Band lineBand(const BitmapFile& bitmap, int baseline)
{
    // The band is clamped to the picture: baseline 10 gives top 0 rather than -10.
    return {std::max(0, baseline - rowsAboveBaseline), std::min(bitmap.height() - 1, baseline + rowsBelowBaseline)};
}

std::optional<PixelBox> inkBox(const BitmapFile& bitmap, Band band)
{
    std::optional<PixelBox> box;
    for (int y = band.top; y <= band.bottom; ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            if (!bitmap.isInk(x, y))
                continue;
            // The first ink pixel seeds the box; the min and max calls then widen it, so the
            // result is the smallest box around all ink in the band. The result stays empty when
            // the band has no ink.
            if (!box)
                box = PixelBox{x, y, x, y};
            box = PixelBox{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x),
                           std::max(box->bottom, y)};
        }
    return box;
}

int measuredBaseline(const BitmapFile& bitmap, Band band)
{
    std::vector<int> darkPixels;
    for (int y = band.top; y <= band.bottom; ++y) {
        int count = 0;
        for (int x = 0; x < bitmap.width(); ++x)
            count += bitmap.pixel(x, y).red < darkBelow ? 1 : 0;
        // darkPixels[i] belongs to row band.top + i.
        darkPixels.push_back(count);
    }
    const int darkest = *std::max_element(darkPixels.begin(), darkPixels.end());
    int baseline = band.top;
    for (int y = band.top; y <= band.bottom; ++y)
        if (4 * darkPixels[static_cast<std::size_t>(y - band.top)] >= darkest)
            baseline = y;
    return baseline;
}

std::vector<ColumnRun> inkRuns(const BitmapFile& bitmap, Band band, int left, int right)
{
    return columnRuns(bitmap, band, left, right, true);
}

std::vector<ColumnRun> backgroundRuns(const BitmapFile& bitmap, Band band, int left, int right)
{
    return columnRuns(bitmap, band, left, right, false);
}

std::vector<Pixel> loneBlackPixels(const BitmapFile& bitmap)
{
    std::vector<Pixel> pixels;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (isBlack(bitmap, x, y) && surroundedByBackground(bitmap, x, y))
                pixels.push_back({x, y});
    return pixels;
}

}  // namespace picturetests
