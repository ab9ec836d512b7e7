#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace picturetests {

// A whole file as bytes, with the little-endian fields of the Windows formats.
class BinaryFile {
public:
    explicit BinaryFile(const std::filesystem::path& file);

    std::size_t size() const { return bytes_.size(); }
    std::uint8_t byte(std::size_t offset) const { return bytes_.at(offset); }
    std::uint16_t u16(std::size_t offset) const;
    std::uint32_t u32(std::size_t offset) const;
    std::int32_t i32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace picturetests
