#include "bitmapfile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace picturetests {

BitmapFile::BitmapFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + file.string());
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint16_t BitmapFile::u16(std::size_t offset) const
{
    return static_cast<std::uint16_t>(byte(offset) | byte(offset + 1) << 8);
}

std::uint32_t BitmapFile::u32(std::size_t offset) const
{
    return u16(offset) | static_cast<std::uint32_t>(u16(offset + 2)) << 16;
}

Rgb BitmapFile::pixel(int x, int y) const
{
    constexpr std::size_t headerBytes = 54;
    const std::size_t row = static_cast<std::size_t>(height() - 1 - y);
    const std::size_t at = headerBytes + row * rowBytes() + static_cast<std::size_t>(x) * 3;
    return {byte(at + 2), byte(at + 1), byte(at)};
}

bool BitmapFile::isInk(int x, int y) const
{
    const Rgb p = pixel(x, y);
    return p.red != backgroundGrey || p.green != backgroundGrey || p.blue != backgroundGrey;
}

}  // namespace picturetests
