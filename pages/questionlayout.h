#pragma once

#include "forms/twips.h"
#include "quiz/quiztable.h"

#include <array>

namespace pages {

enum class Control { Picture1, Option1, Option2, Option3, Command1, Label2 };
using ControlOrder = std::array<Control, 6>;

// Where a question page puts its controls, in twips as designed. The five pages differ only here
// and in their row of the quiz table.
struct QuestionLayout {
    quiz::PageId page;
    forms::TwipSize client;
    forms::TwipRect picture;
    std::array<forms::TwipPoint, quiz::optionCount> options;
    forms::TwipPoint command;
    forms::TwipRect label;
    bool labelUsesSystemTextColor;
    const ControlOrder& stackingTopFirst;
    const ControlOrder& tabOrder;
};

inline constexpr forms::TwipSize optionSize{255, 255};
inline constexpr forms::TwipSize commandSize{1215, 495};

const QuestionLayout& questionLayout(quiz::PageId page);

}  // namespace pages
