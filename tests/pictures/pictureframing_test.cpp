// The pictures on their pages: what the page cuts off, and the option buttons drawn over
// the picture beside the answer lines.

#include "committedpictures.h"
#include "inkscan.h"

#include <cmath>

namespace picturetests {
namespace {

class PictureOnPage : public EachPicture {
protected:
    // An option's top in picture rows, which may fall between two rows.
    double optionTop(const OptionPlace& option) const
    {
        return static_cast<double>(option.topTwips) / twipsPerPixel - page().pictureTop;
    }
};

TEST_P(PictureOnPage, PartsThePageDoesNotShowHoldOnlyBackground)
{
    const PixelBox& shown = page().shown;
    for (int y = 0; y < page().height; ++y)
        for (int x = 0; x < page().width; ++x) {
            const bool isShown = x >= shown.left && x <= shown.right && y >= shown.top && y <= shown.bottom;
            ASSERT_TRUE(isShown || !picture().isInk(x, y)) << "cut-off ink at " << x << ", " << y;
        }
}

// The toolkit may round a top that falls between rows either way; neither square may cover ink.
TEST_P(PictureOnPage, NoInkUnderAnOptionButton)
{
    for (const OptionPlace& option : page().options) {
        const int left = option.leftTwips / twipsPerPixel;
        const double top = optionTop(option);
        for (const int roundedTop : {static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(top))})
            for (int y = roundedTop; y < roundedTop + optionPixels; ++y)
                for (int x = left; x < left + optionPixels; ++x)
                    ASSERT_FALSE(picture().isInk(x, y))
                        << "option at " << option.leftTwips << ", " << option.topTwips << " twips covers " << x << ", " << y;
    }
}

TEST_P(PictureOnPage, EachAnswerLineStandsBesideItsOptionButton)
{
    for (std::size_t i = 0; i < page().options.size(); ++i) {
        SCOPED_TRACE("Option" + std::to_string(i + 1));
        const OptionPlace& option = page().options[i];
        const Band band = lineBand(picture(), answerLine(page(), i).baseline);
        const auto box = inkBox(picture(), band);
        ASSERT_TRUE(box.has_value());
        const int baseline = measuredBaseline(picture(), band);
        const double centre = optionTop(option) + optionPixels / 2.0;

        EXPECT_GE(centre, baseline - 15) << "within the capitals' rows";
        EXPECT_LE(centre, baseline);
        EXPECT_LE(std::abs(centre - (baseline - 7.5)), 2.67);
        EXPECT_LE(std::abs(centre - (box->top + box->bottom) / 2.0), 3.5);
        const int optionRightEdge = option.leftTwips / twipsPerPixel + optionPixels;
        EXPECT_GE(box->left - optionRightEdge, 7);
        EXPECT_LE(box->left - optionRightEdge, 12);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PictureOnPage, ::testing::ValuesIn(expectedPages()), PageName());

}  // namespace
}  // namespace picturetests
