/*
 * Registers one factory per quiz row, plus one for the result page, each under its page's name, so
 * the registry makes a page the first time it is asked for. Every lookup goes by name through the
 * program's registry. question and result downcast the page they get, relying on each name having
 * been registered with that class.
 */
#include "pages/quizpages.h"

#include "forms/controls.h"
#include "forms/program.h"
#include "pages/questionpage.h"
#include "pages/resultpage.h"

namespace pages {

namespace {

QString nameOf(quiz::PageId id)
{
    return QString::fromUtf8(quiz::pageName(id));
}

}  // namespace

QIcon quizWindowIcon()
{
    return forms::builtInIcon({QStringLiteral(":/icons/heatquiz-32.bmp"), QStringLiteral(":/icons/heatquiz-16.bmp")});
}

QuizPages::QuizPages(forms::Program& program)
    : program_(program)
{
    for (const quiz::QuizRow& row : quiz::quizTable()) {
        // The id is captured by value so that each factory builds its own page; capturing this
        // makes the pages call back into this object, which must outlive those factories.
        program_.pages().define(nameOf(row.page), [this, id = row.page] {
            return std::make_unique<QuestionPage>(program_, *this, id);
        });
    }
    program_.pages().define(nameOf(quiz::PageId::Form11),
                            [this] { return std::make_unique<ResultPage>(program_, *this); });
}

void QuizPages::start()
{
    // Showing Form1 goes through runHandler, so an error while it loads ends the program with
    // status 1 instead of escaping start.
    program_.runHandler([this] { page(quiz::PageId::Form1).Show(); });
}

forms::Page& QuizPages::page(quiz::PageId id)
{
    return program_.pages().page(nameOf(id));
}

QuestionPage& QuizPages::question(quiz::PageId id)
{
    // The cast holds only for ids that have a quiz row; Form11 is registered as a ResultPage.
    return static_cast<QuestionPage&>(page(id));
}

ResultPage& QuizPages::result()
{
    return static_cast<ResultPage&>(page(quiz::PageId::Form11));
}

forms::Page* QuizPages::existing(quiz::PageId id) const
{
    return program_.pages().existing(nameOf(id));
}

}  // namespace pages
