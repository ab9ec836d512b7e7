#pragma once

#include "inkcanvas.h"
#include "littleendian.h"

#include <cstdint>
#include <filesystem>

namespace drawpictures {

// The grey behind the text: it belongs to the pictures, not to the system's colours.
inline constexpr int backgroundGrey = 234;

// What the headers of a Windows bitmap say about it.
struct BitmapLayout {
    std::uint32_t infoHeaderBytes;  // 40, or more for the later versions with colour masks
    std::uint32_t width;
    std::uint32_t height;           // rows are stored bottom up
    std::uint16_t bitsPerPixel;
    std::uint32_t compression;
    std::uint32_t pixelBytes;
};

// Appends the file header and the part of the info header that every version shares, at
// 96 dots per inch and with no colour table. Later versions go on where this stops.
void appendBitmapHeaders(LittleEndianBytes& bytes, const BitmapLayout& layout);

// Writes black ink on the background grey as a 24-bit uncompressed Windows bitmap:
// 54-byte header, rows from the bottom up, each padded with zeros to four bytes.
void writeBitmap(const std::filesystem::path& file, const InkCanvas& canvas);

}  // namespace drawpictures
