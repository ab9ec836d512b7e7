#pragma once

#include "forms/controls.h"
#include "forms/page.h"

namespace pages {

class QuizPages;

// The last page: reads the five answered pages' marks back, shows the score, and ends the
// program from its one button.
class ResultPage : public forms::Page {
    Q_OBJECT

public:
    ResultPage(forms::Program& program, QuizPages& pages);

    QString scoreText();

private:
    void buildControls() override;
    void Load() override;

    QuizPages& pages_;

    forms::CommandButton* Command1 = nullptr;
    forms::Label* Label1 = nullptr;
    forms::Label* Label2 = nullptr;
};

}  // namespace pages
