/*
 * Drives a real quiz run with simulated mouse clicks: pick and press find a page's controls by
 * object name, and answerAll chains them through the quiz table in order.
 */
#include "quizrun.h"

#include <QRadioButton>
#include <QTest>

QuizRun::QuizRun()
    : program([this](const QString& message) { errors << message; })
{
    pages.start();
}

void QuizRun::pick(quiz::PageId id, int option)
{
    auto* button = control<QRadioButton>(question(id), ("Option" + std::to_string(option)).c_str());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void QuizRun::press(quiz::PageId id)
{
    QTest::mouseClick(control<QAbstractButton>(question(id), "Command1"), Qt::LeftButton);
}

void QuizRun::answerAll(const std::array<int, quiz::questionCount>& missesPerPage)
{
    for (std::size_t i = 0; i < missesPerPage.size(); ++i) {
        const quiz::QuizRow& row = quiz::quizTable()[i];
        for (int miss = 0; miss < missesPerPage[i]; ++miss) {
            // Alternates the two wrong options, so misses 0, 1 and 2 pick wrong options 0, 1 and
            // 0.
            pick(row.page, wrongOption(row.page, miss % 2));
            press(row.page);
        }
        pick(row.page, row.rightOption + 1);
        press(row.page);
    }
}

// The first (0) or second (1) wrong option of a page, numbered 1 to 3.
int wrongOption(quiz::PageId id, int which)
{
    const int right = quiz::quizRow(id).rightOption;
    int seen = 0;
    for (int option = 0; option < quiz::optionCount; ++option)
        if (option != right && seen++ == which)
            return option + 1;
    return 0;
}
