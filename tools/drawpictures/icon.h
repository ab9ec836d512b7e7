#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace drawpictures {

struct Rgba {
    std::uint8_t red, green, blue, alpha;
};

// A square image, rows from the top down.
struct IconImage {
    int size;
    std::vector<Rgba> pixels;
};

// The application's icon at `size` pixels square: a small window tilted on a transparent
// ground, with a cyan title bar, a white inside and a grey shadow at its lower right.
IconImage drawIcon(int size);

// Writes the images into one .ico file, each as a 32-bit bitmap with its alpha channel
// and the one-bit mask that older readers look at.
void writeIcon(const std::filesystem::path& file, const std::vector<IconImage>& images);

// Writes one image as a 32-bit bitmap with an alpha mask, which Qt reads without any plugin:
// the program's window icon is built from these, the .ico is for the Windows executable.
void writeIconBitmap(const std::filesystem::path& file, const IconImage& image);

}  // namespace drawpictures
