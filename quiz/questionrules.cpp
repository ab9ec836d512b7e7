#include "quiz/questionrules.h"

#include "quiz/numbertext.h"

#include <limits>

namespace quiz {

std::int32_t addMiss(std::int32_t missCount)
{
    return missCount == std::numeric_limits<std::int32_t>::max() ? missCount : missCount + 1;
}

QuestionRules::QuestionRules(const QuizRow& row)
    : row_(row)
{
}

void QuestionRules::Load()
{
    missCount_ = 0;
}

void QuestionRules::PressNext(const Picks& picked, PageEffects& effects)
{
    // Every option is tested on its own, even after the right one has handed the quiz on:
    // the later tests then find their options unpicked and change nothing.
    for (int option = 0; option < optionCount; ++option) {
        if (!picked[option])
            continue;
        if (option == row_.rightOption) {
            effects.setMarkText(NumberText(missCount_));
            effects.openPage(row_.next);
            effects.hideThisPage();
        } else {
            effects.setMarkText(std::string(row_.marks[option]));
            missCount_ = addMiss(missCount_);
        }
    }
}

}  // namespace quiz
