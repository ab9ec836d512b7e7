/*
 * Reads a whole file into memory and builds little-endian integers from it; byte() uses at(), so
 * reading past the end throws std::out_of_range.
 */
#include "binaryfile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace picturetests {

BinaryFile::BinaryFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + file.string());
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint16_t BinaryFile::u16(std::size_t offset) const
{
    // Bytes 0x34 then 0x12 give 0x1234.
    return static_cast<std::uint16_t>(byte(offset) | byte(offset + 1) << 8);
}

std::uint32_t BinaryFile::u32(std::size_t offset) const
{
    return u16(offset) | static_cast<std::uint32_t>(u16(offset + 2)) << 16;
}

}  // namespace picturetests
