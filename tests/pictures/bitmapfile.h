#pragma once

#include "binaryfile.h"

namespace picturetests {

inline constexpr std::uint8_t backgroundGrey = 234;

struct Rgb {
    std::uint8_t red, green, blue;
};

// A Windows bitmap read field by field rather than through an image library, so that the
// tests see exactly the bytes the program will load. The pixel accessors hold once the
// header has been checked as 24-bit, uncompressed and bottom-up.
class BitmapFile : public BinaryFile {
public:
    using BinaryFile::BinaryFile;

    int width() const { return i32(18); }
    int height() const { return i32(22); }
    std::size_t rowBytes() const { return (static_cast<std::size_t>(width()) * 3 + 3) / 4 * 4; }
    // y counts from the top row of the picture.
    Rgb pixel(int x, int y) const;
    bool isInk(int x, int y) const;
};

}  // namespace picturetests
