/*
 * Checks quiz::scoreFromMarks, which reads five mark strings into numbers, sums them into markSum
 * and gives a score of five minus that sum, with values held at the ends of int64 instead of
 * wrapping. The parameterized cases compare the sum and the score's text from NumberText, which
 * puts a blank before a non-negative number and a minus before a negative one.
 */
#include "quiz/score.h"

#include "quiz/numbertext.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ScoreCase {
    const char* name;
    std::array<std::string, quiz::questionCount> marks;
    std::int64_t sum;
    const char* scoreText;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.name; }

class ScoreCases : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreCases, IsFiveMinusTheMissesReadBackFromTheMarks)
{
    const auto sheet = quiz::scoreFromMarks(GetParam().marks);
    EXPECT_EQ(sheet.markSum, GetParam().sum);
    EXPECT_EQ(quiz::NumberText(sheet.score), GetParam().scoreText);
}

// Five readings of int32 max sum to 10737418235, giving a score of 5 - 10737418235 = -10737418230.
const std::string most = quiz::NumberText(std::numeric_limits<std::int32_t>::max());
// No page writes these, but a mark that reads at either end of int64 must not break the score.
const std::string largestReading = "99999999999999999999";
const std::string smallestReading = "-99999999999999999999";

// For example, SevenMisses sums 1+1+1+1+3 = 7 and scores 5 - 7 = -2. At the extremes the sum stops
// at int64 max, and the score for a sum of int64 min stops at int64 max instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Runs, ScoreCases, testing::Values(
    ScoreCase{"CleanRun", {" 0", " 0", " 0", " 0", " 0"}, 0, " 5"},
    ScoreCase{"FiveMissesSpreadOut", {" 2", " 0", " 1", " 0", " 2"}, 5, " 0"},
    ScoreCase{"FiveMissesOnOnePage", {" 0", " 0", " 0", " 0", " 5"}, 5, " 0"},
    ScoreCase{"SevenMisses", {" 1", " 1", " 1", " 1", " 3"}, 7, "-2"},
    ScoreCase{"OldSixteenBitLimitOnEveryPage", {" 32767", " 32767", " 32767", " 32767", " 32767"}, 163835, "-163830"},
    ScoreCase{"SaturatedCountsOnEveryPage", {most, most, most, most, most},
              5 * std::int64_t{std::numeric_limits<std::int32_t>::max()}, "-10737418230"},
    ScoreCase{"LargestReadingOnEveryPage", {largestReading, largestReading, largestReading, largestReading, largestReading},
              std::numeric_limits<std::int64_t>::max(), "-9223372036854775802"},
    ScoreCase{"SmallestReadingOnEveryPage", {smallestReading, smallestReading, smallestReading, smallestReading, smallestReading},
              std::numeric_limits<std::int64_t>::min(), " 9223372036854775807"},
    ScoreCase{"LargestReadingAfterOneMiss", {" 1", largestReading, " 0", " 0", " 0"},
              std::numeric_limits<std::int64_t>::max(), "-9223372036854775802"}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

TEST(Score, KeepsEachPagesValueInPageOrder)
{
    // The last page's 6 makes the sum 16, so the score is 5 - 16 = -11.
    const auto sheet = quiz::scoreFromMarks({" 1", " 2", " 3", " 4", " 6"});
    EXPECT_EQ(sheet.markValues, (std::array<std::int64_t, 5>{1, 2, 3, 4, 6}));
    EXPECT_EQ(sheet.score, -11);
}

}  // namespace
