/*
 * Collects bytes in memory for the bitmap and icon writers, which append fields in file order and
 * then save the result once with writeTo.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace drawpictures {

// Bytes of a Windows file format, written least significant byte first.
class LittleEndianBytes {
public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value) { put(value, 2); }
    void u32(std::uint32_t value) { put(value, 4); }
    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void append(const LittleEndianBytes& other) { bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end()); }

    std::size_t size() const { return bytes_.size(); }
    void writeTo(const std::filesystem::path& file) const;

private:
    void put(std::uint32_t value, int count)
    {
        // Lowest byte first: u32(0x12345678) appends 78 56 34 12, and u16 takes the two lowest
        // bytes the same way.
        for (int i = 0; i < count; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace drawpictures
