#include "bitmapfile.h"

#include "littleendian.h"

namespace drawpictures {
namespace {

constexpr std::uint32_t fileHeaderBytes = 14;
constexpr std::uint32_t infoHeaderBytes = 40;
constexpr std::uint32_t pixelsPerMetre = 3780;  // 96 dots per inch

std::uint8_t grey(std::uint8_t ink)
{
    return static_cast<std::uint8_t>((backgroundGrey * (255 - ink) + 127) / 255);
}

}  // namespace

void writeBitmap(const std::filesystem::path& file, const InkCanvas& canvas)
{
    const auto width = static_cast<std::uint32_t>(canvas.width());
    const auto height = static_cast<std::uint32_t>(canvas.height());
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * height;

    LittleEndianBytes bytes;
    bytes.u8('B');
    bytes.u8('M');
    bytes.u32(fileHeaderBytes + infoHeaderBytes + pixelBytes);
    bytes.u32(0);
    bytes.u32(fileHeaderBytes + infoHeaderBytes);

    bytes.u32(infoHeaderBytes);
    bytes.u32(width);
    bytes.u32(height);  // positive: bottom row first
    bytes.u16(1);
    bytes.u16(24);
    bytes.u32(0);  // no compression
    bytes.u32(pixelBytes);
    bytes.u32(pixelsPerMetre);
    bytes.u32(pixelsPerMetre);
    bytes.u32(0);  // no colour table
    bytes.u32(0);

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
