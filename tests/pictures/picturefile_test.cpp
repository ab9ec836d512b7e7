// The bitmaps as files: the header the program's loader reads, the padding, the colours.

#include "committedpictures.h"

#include <filesystem>

namespace picturetests {
namespace {

// Each test runs once for every expected page, through the instantiation at the end.
class PictureFile : public EachPicture {};

TEST_P(PictureFile, HeaderDescribesAnUncompressedBottomUp24BitBitmap)
{
    const BitmapFile& bitmap = picture();
    // The expected image size is the row stride times the height read from offset 22 of the file.
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(bitmap.rowBytes()) * bitmap.u32(22);

    // The size on disk, the loaded byte count and the size field must all agree with the page's
    // fileBytes.
    EXPECT_EQ(std::filesystem::file_size(picturePath(page())), page().fileBytes);
    EXPECT_EQ(bitmap.size(), page().fileBytes);
    EXPECT_EQ(bitmap.byte(0), 'B');
    EXPECT_EQ(bitmap.byte(1), 'M');
    EXPECT_EQ(bitmap.u32(2), page().fileBytes) << "file size field";
    EXPECT_EQ(bitmap.u32(6), 0u) << "reserved";
    // 54 is the 14-byte file header plus the 40-byte info header, with no colour table in between.
    EXPECT_EQ(bitmap.u32(10), 54u) << "pixels start right after the two headers";
    EXPECT_EQ(bitmap.u32(14), 40u) << "info header size";
    EXPECT_EQ(bitmap.i32(18), page().width);
    EXPECT_EQ(bitmap.i32(22), page().height) << "positive: rows stored bottom up";
    EXPECT_EQ(bitmap.u16(26), 1) << "planes";
    EXPECT_EQ(bitmap.u16(28), 24) << "bits per pixel";
    EXPECT_EQ(bitmap.u32(30), 0u) << "no compression";
    EXPECT_EQ(bitmap.u32(34), pixelBytes) << "image size";
    // Offset 46 holds the colours used and offset 50 the important colours; both must be 0.
    EXPECT_EQ(bitmap.u32(46), 0u) << "no colour table";
    EXPECT_EQ(bitmap.u32(50), 0u) << "no important colours";
}

TEST_P(PictureFile, RowsArePaddedWithZerosToFourBytes)
{
    const BitmapFile& bitmap = picture();
    // A 24-bit pixel takes three bytes, and every byte from usedBytes up to rowBytes is padding.
    const std::size_t usedBytes = static_cast<std::size_t>(page().width) * 3;
    ASSERT_EQ(bitmap.rowBytes() % 4, 0u);
    for (int row = 0; row < page().height; ++row)
        for (std::size_t at = usedBytes; at < bitmap.rowBytes(); ++at)
            ASSERT_EQ(bitmap.byte(54 + static_cast<std::size_t>(row) * bitmap.rowBytes() + at), 0)
                << "stored row " << row << ", byte " << at;
}

TEST_P(PictureFile, InkIsGreyAndNeverLighterThanTheBackground)
{
    const BitmapFile& bitmap = picture();
    for (int y = 0; y < page().height; ++y)
        for (int x = 0; x < page().width; ++x) {
            const Rgb p = bitmap.pixel(x, y);
            // Equal channels make red stand for the grey, which the other tests rely on when they
            // read only red.
            ASSERT_TRUE(p.red == p.green && p.green == p.blue) << "colour at " << x << ", " << y;
            ASSERT_LE(p.red, backgroundGrey) << "at " << x << ", " << y;
        }
}

// Regular glyphs are smoothed: most of their ink is the greys of partly covered pixels.
TEST_P(PictureFile, MostInkIsSmoothedEdge)
{
    int ink = 0;
    int edge = 0;
    for (int y = 0; y < page().height; ++y)
        for (int x = 0; x < page().width; ++x) {
            const std::uint8_t grey = picture().pixel(x, y).red;
            ink += grey != backgroundGrey ? 1 : 0;
            // An edge pixel is ink that is neither full black nor background; more than half of
            // all ink must be edge.
            edge += grey != 0 && grey != backgroundGrey ? 1 : 0;
        }
    EXPECT_GT(2 * edge, ink) << edge << " of " << ink << " ink pixels are grey";
}

// Every pixel outside the lines' boxes is the one background grey: no frame, rule or stray ink.
TEST_P(PictureFile, BackgroundIsUniformOutsideTheLines)
{
    // Each line's box is widened by glyphShapeTolerance on every side before a pixel counts as
    // inside it.
    const auto nearALine = [this](int x, int y) {
        for (const ExpectedLine& line : page().lines) {
            const PixelBox& box = line.box;
            if (x >= box.left - glyphShapeTolerance && x <= box.right + glyphShapeTolerance &&
                y >= box.top - glyphShapeTolerance && y <= box.bottom + glyphShapeTolerance)
                return true;
        }
        return false;
    };
    for (int y = 0; y < page().height; ++y)
        for (int x = 0; x < page().width; ++x)
            ASSERT_TRUE(nearALine(x, y) || !picture().isInk(x, y)) << "ink at " << x << ", " << y;
}

// PageName gives each page's instance its name in the test list.
INSTANTIATE_TEST_SUITE_P(Pages, PictureFile, ::testing::ValuesIn(expectedPages()), PageName());

}  // namespace
}  // namespace picturetests
