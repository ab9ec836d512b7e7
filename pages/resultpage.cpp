/*
 * Builds the result window: a heading, a score label, and a button that ends the program with
 * status 0. On Load it reads each question page's mark text in quiz-table order, turns the texts
 * into a score and shows it. Reading a mark loads its page if needed, so a score is computed even
 * for pages that were never shown.
 */
#include "pages/resultpage.h"

#include "forms/program.h"
#include "forms/twips.h"
#include "pages/questionlayout.h"
#include "pages/questionpage.h"
#include "pages/quizpages.h"
#include "quiz/numbertext.h"
#include "quiz/score.h"

namespace pages {

namespace {

// At 15 twips a pixel, the client area is 525 by 238 pixels.
constexpr forms::TwipSize client{7875, 3570};
constexpr forms::TwipPoint commandPlace{3360, 2198};
constexpr forms::TwipRect headingRect{3030, 878, 1815, 375};
constexpr forms::TwipRect scoreRect{3600, 1478, 735, 495};

}  // namespace

ResultPage::ResultPage(forms::Program& program, QuizPages& pages)
    : forms::Page(program)
    , pages_(pages)
{
    setWindowTitle(QStringLiteral("Результат"));
}

QString ResultPage::scoreText()
{
    // As with a question page's mark, loading builds the label before its text is read.
    ensureLoaded();
    return Label2->text();
}

void ResultPage::buildControls()
{
    setClientSize(client);

    Command1 = new forms::CommandButton(QStringLiteral("Выход"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(forms::designFont(14.25));
    Command1->setGeometry(QRect(commandPlace.toPixels(), commandSize.toPixels()));
    bindClick(Command1, [this] { program().EndProgram(); });

    Label1 = new forms::Label(forms::designFont(14.25), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(headingRect.toPixels());
    Label1->setTextColor(Qt::black);
    Label1->setText(QStringLiteral("Результат:"));

    Label2 = new forms::Label(forms::designFont(20.25, true), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(scoreRect.toPixels());
    Label2->setTextColor(Qt::black);

    setTabOrder(Command1, Label2);
    setTabOrder(Label2, Label1);
    Command1->setFocus();
}

void ResultPage::Load()
{
    std::array<std::string, quiz::questionCount> marks;
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i] = pages_.question(quiz::quizTable()[i].page).markText().toStdString();
    const quiz::ScoreSheet sheet = quiz::scoreFromMarks(marks);
    // NumberText puts a blank before a non-negative score, so the label shows " 2" rather than
    // "2".
    Label2->setText(QString::fromStdString(quiz::NumberText(sheet.score)));
}

}  // namespace pages
