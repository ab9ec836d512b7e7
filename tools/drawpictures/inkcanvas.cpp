/*
 * Places glyph marks in picture coordinates. forEachInkPixel turns each nonzero coverage pixel of
 * a mark into a position on the line. inkBoxOf uses these positions to bound a line's ink, and
 * InkCanvas::stamp uses them to darken the canvas.
 */
#include "inkcanvas.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace drawpictures {
namespace {

template <typename Visit>
void forEachInkPixel(const Mark& mark, Visit visit)
{
    const GlyphImage& image = mark.image;
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) != 0)
                visit(mark.x + image.left + x, mark.baseline + image.top + y, image.at(x, y));
}

}  // namespace

InkBox inkBoxOf(const std::vector<Mark>& marks)
{
    // Starts inside out, so the first ink pixel sets all four edges; if left is still above right
    // afterwards, no mark had any ink.
    InkBox box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const Mark& mark : marks)
        forEachInkPixel(mark, [&box](int x, int y, std::uint8_t) {
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        });
    if (box.left > box.right)
        throw std::logic_error("a line without ink");
    return box;
}

InkCanvas::InkCanvas(int width, int height)
    : width_(width), height_(height), ink_(static_cast<std::size_t>(width * height), 0)
{
}

void InkCanvas::stamp(const Mark& mark, int dx, int dy)
{
    forEachInkPixel(mark, [&](int x, int y, std::uint8_t coverage) {
        x += dx;
        y += dy;
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            throw std::out_of_range("ink falls outside the picture");
        std::uint8_t& pixel = ink_[index(x, y)];
        // Keeping the larger value means overlaps never lighten: coverage 120 on top of 200 stays
        // 200.
        pixel = std::max(pixel, coverage);
    });
}

}  // namespace drawpictures
