#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace picturetests {

inline constexpr std::uint8_t backgroundGrey = 234;

struct Rgb {
    std::uint8_t red, green, blue;
};

// A Windows bitmap file as raw bytes, read field by field rather than through an image
// library, so that the tests see exactly what the program will load.
class BitmapFile {
public:
    explicit BitmapFile(const std::filesystem::path& file);

    std::size_t size() const { return bytes_.size(); }
    std::uint8_t byte(std::size_t offset) const { return bytes_.at(offset); }
    std::uint16_t u16(std::size_t offset) const;
    std::uint32_t u32(std::size_t offset) const;
    std::int32_t i32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }

    // Valid once the header has been checked as 24-bit, uncompressed and bottom-up.
    int width() const { return i32(18); }
    int height() const { return i32(22); }
    std::size_t rowBytes() const { return (static_cast<std::size_t>(width()) * 3 + 3) / 4 * 4; }
    // y counts from the top row of the picture.
    Rgb pixel(int x, int y) const;
    bool isInk(int x, int y) const;

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace picturetests
