// The application icon as the ico reader sees it: one file with a 32 x 32 and a 16 x 16 image;
// and the same images as the bitmaps with alpha that the program builds its window icon from.

#include "binaryfile.h"
#include "committedpictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace picturetests {
namespace {

// ICO files open with a 6-byte directory header (reserved, type, image count), followed by one
// 16-byte entry per image.
constexpr std::size_t directoryBytes = 6;
constexpr std::size_t entryBytes = 16;
// Entry i of the directory must hold the image of size iconSizes[i]; every test indexes the
// entries by their position in this array.
constexpr std::array<int, 2> iconSizes{32, 16};

// y counts from the top; the rows follow the headers from the bottom up, four bytes a pixel.
std::size_t rowStart(std::size_t pixels, int size, int y)
{
    // Stored rows run bottom up, so picture row y sits at stored row size - 1 - y. For size 32 and
    // y 0 that is pixels + 31 * 32 * 4 = pixels + 3968, and y 31 gives pixels itself.
    return pixels + static_cast<std::size_t>((size - 1 - y) * size * 4);
}

// The field order matches the byte order of a 32-bit pixel in the file. The defaulted equality
// compares all four fields, alpha included.
struct Bgra {
    std::uint8_t blue, green, red, alpha;

    bool operator==(const Bgra&) const = default;
};

class ApplicationIcon : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so the icon file is read again for every
    // test.
    ApplicationIcon() : icon_(assetsFolder() / "icons" / "heatquiz.ico") {}

    // Offset 12 of a directory entry holds the 32-bit offset of that image's data within the file.
    std::size_t imageOffset(std::size_t entry) const { return icon_.u32(directoryBytes + entry * entryBytes + 12); }

    // The colour rows follow the 40-byte header.
    Bgra pixel(std::size_t entry, int size, int x, int y) const
    {
        // The +40 assumes the image's info header is 40 bytes, which
        // DirectoryListsA32And16PixelImage checks. Each column moves four bytes along the row.
        const std::size_t at = rowStart(imageOffset(entry) + 40, size, y) + static_cast<std::size_t>(x * 4);
        return {icon_.byte(at), icon_.byte(at + 1), icon_.byte(at + 2), icon_.byte(at + 3)};
    }

    BinaryFile icon_;
};

TEST_F(ApplicationIcon, DirectoryListsA32And16PixelImage)
{
    // The reserved word must be 0 and the type 1, and the count at offset 4 must equal the number
    // of sizes.
    EXPECT_EQ(icon_.u16(0), 0);
    EXPECT_EQ(icon_.u16(2), 1) << "an icon, not a cursor";
    // An ASSERT ends the whole test, so the loop below never reads entries the directory does not
    // list.
    ASSERT_EQ(icon_.u16(4), iconSizes.size());

    for (std::size_t entry = 0; entry < iconSizes.size(); ++entry) {
        const int size = iconSizes[entry];
        SCOPED_TRACE(std::to_string(size) + " px");
        const std::size_t at = directoryBytes + entry * entryBytes;
        // Each AND-mask row holds one bit per pixel, padded to four bytes: (32 + 31) / 32 * 4 = 4
        // and (16 + 31) / 32 * 4 = 4. This gives 40 + 4096 + 128 = 4264 bytes at 32 px and 40 +
        // 1024 + 64 = 1128 at 16 px.
        const std::size_t maskRowBytes = (static_cast<std::size_t>(size) + 31) / 32 * 4;
        const std::size_t imageBytes = 40 + static_cast<std::size_t>(size * size * 4) + maskRowBytes * size;
        EXPECT_EQ(icon_.byte(at), size);
        EXPECT_EQ(icon_.byte(at + 1), size);
        EXPECT_EQ(icon_.u16(at + 6), 32) << "bits per pixel";
        EXPECT_EQ(icon_.u32(at + 8), imageBytes);
        // The image must lie wholly inside the file before its header fields are read. A failure
        // ends the test for both sizes.
        ASSERT_LE(imageOffset(entry) + imageBytes, icon_.size());

        const std::size_t image = imageOffset(entry);
        EXPECT_EQ(icon_.u32(image), 40u) << "info header size";
        EXPECT_EQ(icon_.i32(image + 4), size);
        // In an ICO the header's height counts the colour rows and the mask rows together, so it
        // is twice the width.
        EXPECT_EQ(icon_.i32(image + 8), 2 * size) << "colour rows and mask rows";
        EXPECT_EQ(icon_.u16(image + 12), 1) << "planes";
        EXPECT_EQ(icon_.u16(image + 14), 32) << "bits per pixel";
        EXPECT_EQ(icon_.u32(image + 16), 0u) << "no compression";
    }
}

TEST_F(ApplicationIcon, WindowWithCyanBarAndWhiteInsideOnTransparentGround)
{
    // Bgra lists blue first, so cyan is blue 255, green 255, red 0. Both colours must be fully
    // opaque.
    constexpr Bgra cyan{255, 255, 0, 255};
    constexpr Bgra white{255, 255, 255, 255};
    for (std::size_t entry = 0; entry < iconSizes.size(); ++entry) {
        const int size = iconSizes[entry];
        SCOPED_TRACE(std::to_string(size) + " px");
        int cyanPixels = 0;
        int whitePixels = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Pixels match only with alpha 255, so half-transparent edge pixels count as
                // neither colour.
                cyanPixels += pixel(entry, size, x, y) == cyan ? 1 : 0;
                whitePixels += pixel(entry, size, x, y) == white ? 1 : 0;
            }
        // Row 0 is the top row, because pixel converts y through rowStart.
        EXPECT_EQ(pixel(entry, size, 0, 0).alpha, 0) << "top-left corner";
        EXPECT_EQ(pixel(entry, size, size - 1, 0).alpha, 0) << "top-right corner";
        EXPECT_GT(cyanPixels, 0);
        EXPECT_GT(whitePixels, cyanPixels) << "the inside is larger than the title bar";
    }
}

// The window icon is read from these: a bitmap whose fifth-version header gives the alpha its
// own mask, holding exactly the colours and alpha of the .ico's image of the same size.
TEST_F(ApplicationIcon, EachSizeAlsoComesAsABitmapWithAlpha)
{
    // The bitmaps use a 14-byte file header and a 124-byte fifth-version info header, so pixels
    // start at byte 138.
    constexpr std::size_t fileHeaderBytes = 14;
    constexpr std::size_t infoHeaderBytes = 124;
    constexpr std::size_t pixels = fileHeaderBytes + infoHeaderBytes;
    for (std::size_t entry = 0; entry < iconSizes.size(); ++entry) {
        const int size = iconSizes[entry];
        SCOPED_TRACE(std::to_string(size) + " px");
        const BinaryFile bitmap(assetsFolder() / "icons" / ("heatquiz-" + std::to_string(size) + ".bmp"));
        const std::size_t rowBytes = static_cast<std::size_t>(size) * 4;
        // Four bytes a pixel needs no row padding: 138 + 32 * 128 = 4234 bytes at 32 px and 138 +
        // 16 * 64 = 1162 at 16 px.
        ASSERT_EQ(bitmap.size(), pixels + rowBytes * static_cast<std::size_t>(size));

        EXPECT_EQ(bitmap.byte(0), 'B');
        EXPECT_EQ(bitmap.byte(1), 'M');
        EXPECT_EQ(bitmap.u32(2), bitmap.size()) << "file size field";
        EXPECT_EQ(bitmap.u32(10), pixels) << "pixels start right after the two headers";
        EXPECT_EQ(bitmap.u32(14), infoHeaderBytes) << "info header size";
        EXPECT_EQ(bitmap.i32(18), size);
        EXPECT_EQ(bitmap.i32(22), size) << "positive: rows stored bottom up";
        EXPECT_EQ(bitmap.u16(26), 1) << "planes";
        EXPECT_EQ(bitmap.u16(28), 32) << "bits per pixel";
        // Compression 3 means the channels come from the masks that follow.
        EXPECT_EQ(bitmap.u32(30), 3u) << "colours by bit masks";
        EXPECT_EQ(bitmap.u32(34), rowBytes * static_cast<std::size_t>(size)) << "image size";
        // The masks sit at 54 to 69, right after the 40 bytes shared with the plain info header.
        // Read as little-endian words, they put blue in the first byte and alpha in the last,
        // matching Bgra.
        EXPECT_EQ(bitmap.u32(54), 0x00ff0000u) << "red mask";
        EXPECT_EQ(bitmap.u32(58), 0x0000ff00u) << "green mask";
        EXPECT_EQ(bitmap.u32(62), 0x000000ffu) << "blue mask";
        EXPECT_EQ(bitmap.u32(66), 0xff000000u) << "alpha mask";

        for (int y = 0; y < size; ++y) {
            // Both files store rows bottom up, so the same y picks the same picture row in each.
            // Only the icon's colour rows are compared, never its AND mask.
            const auto inBitmap = bitmap.bytes().begin() + static_cast<std::ptrdiff_t>(rowStart(pixels, size, y));
            const auto inIcon = icon_.bytes().begin() + static_cast<std::ptrdiff_t>(rowStart(imageOffset(entry) + 40, size, y));
            // The ASSERT stops the test at the first row that differs.
            ASSERT_TRUE(std::equal(inIcon, inIcon + static_cast<std::ptrdiff_t>(rowBytes), inBitmap)) << "row " << y;
        }
    }
}

}  // namespace
}  // namespace picturetests
