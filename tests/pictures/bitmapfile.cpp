/*
 * Reads pixels straight from a 24-bit bitmap's bytes, flipping rows because the file stores the
 * bottom row first.
 */
#include "bitmapfile.h"

namespace picturetests {

Rgb BitmapFile::pixel(int x, int y) const
{
    constexpr std::size_t headerBytes = 54;
    const std::size_t row = static_cast<std::size_t>(height() - 1 - y);
    // For width 5, each row is padded to 16 bytes, so pixel (2, 0) of a 10-row picture starts at
    // 54 + 9 * 16 + 6 = 204.
    const std::size_t at = headerBytes + row * rowBytes() + static_cast<std::size_t>(x) * 3;
    return {byte(at + 2), byte(at + 1), byte(at)};
}

bool BitmapFile::isInk(int x, int y) const
{
    const Rgb p = pixel(x, y);
    return p.red != backgroundGrey || p.green != backgroundGrey || p.blue != backgroundGrey;
}

}  // namespace picturetests
