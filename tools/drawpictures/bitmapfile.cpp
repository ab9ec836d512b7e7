/*
 * Writes an ink canvas as a 24-bit Windows bitmap. appendBitmapHeaders lays down the 14-byte file
 * header and the info header fields every version shares. writeBitmap then turns each ink value
 * into equal blue, green and red bytes and pads every row.
 */
#include "bitmapfile.h"

namespace drawpictures {
namespace {

constexpr std::uint32_t fileHeaderBytes = 14;
constexpr std::uint32_t infoHeaderBytes = 40;
constexpr std::uint32_t pixelsPerMetre = 3780;  // 96 dots per inch
constexpr std::uint32_t uncompressed = 0;

std::uint8_t grey(std::uint8_t ink)
{
    // Scales the background grey down linearly with the ink and rounds: 0 keeps 234, 255 gives 0,
    // and 128 gives (234*127 + 127)/255 = 117.
    return static_cast<std::uint8_t>((backgroundGrey * (255 - ink) + 127) / 255);
}

}  // namespace

void appendBitmapHeaders(LittleEndianBytes& bytes, const BitmapLayout& layout)
{
    // Pixels start right after both headers, so a 40-byte info header puts them at byte 54.
    const std::uint32_t pixelsAt = fileHeaderBytes + layout.infoHeaderBytes;
    bytes.u8('B');
    bytes.u8('M');
    bytes.u32(pixelsAt + layout.pixelBytes);
    bytes.u32(0);
    bytes.u32(pixelsAt);

    bytes.u32(layout.infoHeaderBytes);
    bytes.u32(layout.width);
    bytes.u32(layout.height);
    bytes.u16(1);
    bytes.u16(layout.bitsPerPixel);
    bytes.u32(layout.compression);
    bytes.u32(layout.pixelBytes);
    bytes.u32(pixelsPerMetre);
    bytes.u32(pixelsPerMetre);
    bytes.u32(0);  // no colour table
    bytes.u32(0);
}

void writeBitmap(const std::filesystem::path& file, const InkCanvas& canvas)
{
    const auto width = static_cast<std::uint32_t>(canvas.width());
    const auto height = static_cast<std::uint32_t>(canvas.height());
    // Each row is rounded up to a multiple of four bytes: a width of 10 needs 30 bytes and is
    // stored in 32.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;

    LittleEndianBytes bytes;
    appendBitmapHeaders(bytes, {infoHeaderBytes, width, height, 24, uncompressed, rowBytes * height});
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint8_t value = grey(canvas.at(x, y));
            for (int channel = 0; channel < 3; ++channel)
                bytes.u8(value);
        }
        bytes.zeros(rowBytes - width * 3);
    }
    bytes.writeTo(file);
}

}  // namespace drawpictures
