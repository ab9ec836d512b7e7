#pragma once

#include "quiz/quiztable.h"

#include <QIcon>

namespace forms {
class Page;
class Program;
}  // namespace forms

namespace pages {

// The icon of the quiz's windows, in each size it comes in.
QIcon quizWindowIcon();

class QuestionPage;
class ResultPage;

// The quiz's pages by name, each made on its first reference and kept for the whole run.
class QuizPages {
public:
    explicit QuizPages(forms::Program& program);

    // What the run time does at start: Form1 is made, loaded and shown.
    void start();

    forms::Page& page(quiz::PageId id);
    QuestionPage& question(quiz::PageId id);
    ResultPage& result();

    // The instance if it exists, without making it.
    forms::Page* existing(quiz::PageId id) const;

private:
    forms::Program& program_;
};

}  // namespace pages
