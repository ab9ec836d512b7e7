// Each line of text where the design puts it, and the composed powers of ten.

#include "committedpictures.h"
#include "inkscan.h"

#include <algorithm>
#include <string>

namespace picturetests {
namespace {

constexpr int dotRise = 7;          // the dot and the exponent's last row, above the baseline
constexpr int exponentTopRise = 17;
constexpr int wordGapAtLeast = 10;  // wider than any gap inside an ordinary line

class PictureLines : public EachPicture {
protected:
    // Runs each check once per line, with the line named in any failure.
    template <typename Check>
    void forEachLine(Check check) const
    {
        for (std::size_t i = 0; i < page().lines.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            const ExpectedLine& line = page().lines[i];
            check(line, lineBand(picture(), line.baseline));
        }
    }

    std::vector<Pixel> dotsOn(const ExpectedLine& line, Band band) const
    {
        std::vector<Pixel> dots;
        for (const Pixel& dot : loneBlackPixels(picture()))
            if (dot.y >= band.top && dot.y <= band.bottom && dot.x >= line.box.left && dot.x <= line.box.right)
                dots.push_back(dot);
        return dots;
    }

    // The gaps between the ink of a line; a line without ink has none.
    std::vector<ColumnRun> gapsOf(Band band) const
    {
        const auto box = inkBox(picture(), band);
        return box ? backgroundRuns(picture(), band, box->left, box->right) : std::vector<ColumnRun>{};
    }
};

TEST_P(PictureLines, InkBoxAndBaselineMatchTheDesign)
{
    forEachLine([this](const ExpectedLine& line, Band band) {
        const auto box = inkBox(picture(), band);
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->left, line.box.left, lineEdgeTolerance);
        EXPECT_NEAR(measuredBaseline(picture(), band), line.baseline, lineEdgeTolerance);
        EXPECT_NEAR(box->top, line.box.top, glyphShapeTolerance);
        EXPECT_NEAR(box->right, line.box.right, glyphShapeTolerance);
        EXPECT_NEAR(box->bottom, line.box.bottom, glyphShapeTolerance);
    });
}

TEST_P(PictureLines, MultiplicationDotsAreLoneBlackPixelsAfterABlank)
{
    std::size_t dotsOnLines = 0;
    forEachLine([&](const ExpectedLine& line, Band band) {
        const std::vector<Pixel> dots = dotsOn(line, band);
        ASSERT_EQ(dots.size(), static_cast<std::size_t>(line.dots));
        dotsOnLines += dots.size();
        for (const Pixel& dot : dots) {
            EXPECT_EQ(dot.y, line.baseline - dotRise);
            const std::vector<ColumnRun> before = backgroundRuns(picture(), band, line.box.left, dot.x - 1);
            ASSERT_FALSE(before.empty());
            EXPECT_EQ(before.back().last(), dot.x - 1) << "the dot stands alone in its columns";
            EXPECT_GE(before.back().length, 8);
            EXPECT_LE(before.back().length, 9);
        }
    });
    EXPECT_EQ(loneBlackPixels(picture()).size(), dotsOnLines) << "no lone pixel outside the lines' dots";
}

// After the dot come "1", "0" and the exponent: small solid digits whose last row is the
// dot's row, then the blanks and the unit.
TEST_P(PictureLines, ExponentsAreSolidRaisedDigitsFollowedByTheirBlanks)
{
    forEachLine([this](const ExpectedLine& line, Band band) {
        if (line.backgroundAfterExponent == 0)
            return;
        const std::vector<Pixel> dots = dotsOn(line, band);
        ASSERT_EQ(dots.size(), 1u);
        const std::vector<ColumnRun> glyphs = inkRuns(picture(), band, dots[0].x + 1, line.box.right + glyphShapeTolerance);
        ASSERT_GE(glyphs.size(), 4u) << "1, 0, the exponent and the unit";
        EXPECT_EQ(glyphs[0].first - dots[0].x - 1, 5) << "background between the dot and the 1";

        const ColumnRun exponent = glyphs[2];
        int top = band.bottom;
        int bottom = band.top;
        for (int x = exponent.first; x <= exponent.last(); ++x)
            for (int y = band.top; y <= band.bottom; ++y) {
                if (!picture().isInk(x, y))
                    continue;
                EXPECT_EQ(picture().pixel(x, y).red, 0) << "exponent pixel " << x << ", " << y << " is not solid";
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        EXPECT_EQ(top, line.baseline - exponentTopRise);
        EXPECT_EQ(bottom, line.baseline - dotRise);
        EXPECT_EQ(glyphs[3].first - exponent.last() - 1, line.backgroundAfterExponent);
    });
}

// A justified line spreads its words 18 to 20 columns apart; an ordinary line keeps them
// close, its only wide gap being the blanks after an exponent.
TEST_P(PictureLines, WordGapsAreWideOnlyOnJustifiedLines)
{
    forEachLine([this](const ExpectedLine& line, Band band) {
        std::vector<int> wideGaps;
        for (const ColumnRun& gap : gapsOf(band))
            if (gap.length >= wordGapAtLeast)
                wideGaps.push_back(gap.length);
        if (line.justifiedGaps == 0) {
            const std::size_t expected = line.backgroundAfterExponent >= wordGapAtLeast ? 1 : 0;
            EXPECT_EQ(wideGaps.size(), expected);
            return;
        }
        ASSERT_EQ(wideGaps.size(), static_cast<std::size_t>(line.justifiedGaps));
        for (int gap : wideGaps) {
            EXPECT_GE(gap, 18);
            EXPECT_LE(gap, 20);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Pages, PictureLines, ::testing::ValuesIn(expectedPages()), PageName());

}  // namespace
}  // namespace picturetests
