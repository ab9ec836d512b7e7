#pragma once

#include "forms/controls.h"
#include "forms/page.h"
#include "pages/questionlayout.h"
#include "quiz/questionrules.h"

#include <array>

namespace pages {

class QuizPages;

// One question of the quiz: the picture that asks it, three option buttons beside its answers,
// "Далее" to check the pick, and the label where the mark appears. The rules decide what a press
// does; this window reads the options for them and carries out what they ask.
class QuestionPage : public forms::Page, private quiz::PageEffects {
    Q_OBJECT

public:
    QuestionPage(forms::Program& program, QuizPages& pages, quiz::PageId id);

    // The mark label's text, which the result page reads back once the page is answered.
    QString markText();
    std::int32_t missCount() const { return rules_.missCount(); }

private:
    void buildControls() override;
    void Load() override;
    void Command1_Click();

    void setMarkText(const std::string& text) override;
    void openPage(quiz::PageId page) override;
    void hideThisPage() override;

    QWidget* control(Control which) const;
    void applyStackingAndTabOrder();

    QuizPages& pages_;
    const QuestionLayout& layout_;
    quiz::QuestionRules rules_;

    forms::PictureBox* Picture1 = nullptr;
    std::array<forms::OptionButton*, quiz::optionCount> options_{};
    forms::CommandButton* Command1 = nullptr;
    forms::Label* Label2 = nullptr;
};

}  // namespace pages
