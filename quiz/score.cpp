#include "quiz/score.h"

#include "quiz/numbertext.h"

namespace quiz {

ScoreSheet scoreFromMarks(const std::array<std::string, questionCount>& markTexts)
{
    ScoreSheet sheet;
    for (std::size_t i = 0; i < markTexts.size(); ++i) {
        sheet.markValues[i] = LeadingNumber(markTexts[i]);
        sheet.markSum += sheet.markValues[i];
    }
    sheet.score = fullScore - sheet.markSum;
    return sheet;
}

}  // namespace quiz
