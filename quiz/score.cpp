#include "quiz/score.h"

#include "quiz/numbertext.h"

#include <limits>

namespace quiz {

namespace {

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

// Marks read at the ends of int64 must not overflow the sum or the score: both stop at the
// ends instead, as the reading of a mark does.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b)
{
    if (b > 0 && a > most - b)
        return most;
    if (b < 0 && a < least - b)
        return least;
    return a + b;
}

std::int64_t saturatingDifference(std::int64_t a, std::int64_t b)
{
    if (b < 0 && a > most + b)
        return most;
    if (b > 0 && a < least + b)
        return least;
    return a - b;
}

}  // namespace

ScoreSheet scoreFromMarks(const std::array<std::string, questionCount>& markTexts)
{
    ScoreSheet sheet;
    for (std::size_t i = 0; i < markTexts.size(); ++i) {
        sheet.markValues[i] = LeadingNumber(markTexts[i]);
        sheet.markSum = saturatingSum(sheet.markSum, sheet.markValues[i]);
    }
    sheet.score = saturatingDifference(fullScore, sheet.markSum);
    return sheet;
}

}  // namespace quiz
