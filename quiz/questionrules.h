#pragma once

#include "quiz/quiztable.h"

#include <array>
#include <cstdint>
#include <string>

namespace quiz {

// What a press asks of the window around the rules, in the order the rules ask it.
class PageEffects {
public:
    virtual void setMarkText(const std::string& text) = 0;
    // Returns once the page is shown; its Load has run by then.
    virtual void openPage(PageId page) = 0;
    virtual void hideThisPage() = 0;

protected:
    ~PageEffects() = default;
};

using Picks = std::array<bool, optionCount>;

// A miss count that stops at its maximum: a user who keeps pressing must never crash the quiz.
std::int32_t addMiss(std::int32_t missCount);

class QuestionRules {
public:
    explicit QuestionRules(const QuizRow& row);

    void Load();
    void PressNext(const Picks& picked, PageEffects& effects);

    std::int32_t missCount() const { return missCount_; }
    const QuizRow& row() const { return row_; }

private:
    const QuizRow& row_;
    std::int32_t missCount_ = 0;
};

}  // namespace quiz
