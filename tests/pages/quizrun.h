#pragma once

#include "forms/program.h"
#include "pages/questionpage.h"
#include "pages/quizpages.h"
#include "pages/resultpage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>

#include <memory>

// One run of the quiz with its real pages, started as the program starts it; run-time errors
// are recorded instead of shown.
class QuizRun {
public:
    QuizRun();

    forms::Program program;
    pages::QuizPages pages{program};
    QStringList errors;

    forms::Page* existing(quiz::PageId id) const { return pages.existing(id); }
    pages::QuestionPage& question(quiz::PageId id) { return pages.question(id); }

    // Clicks an option button (1 to 3) of a question page with the mouse.
    void pick(quiz::PageId id, int option);
    // Clicks the page's Command1 with the mouse.
    void press(quiz::PageId id);
    QString mark(quiz::PageId id) { return question(id).markText(); }

    // Answers every question: each page gets its misses (wrong picks, each pressed once)
    // before the right pick.
    void answerAll(const std::array<int, quiz::questionCount>& missesPerPage);

    template <typename T>
    static T* control(forms::Page& page, const char* name)
    {
        return page.findChild<T*>(QString::fromLatin1(name));
    }
};

int wrongOption(quiz::PageId id, int which);
