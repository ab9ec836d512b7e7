/*
 * Drives the real quiz pages through QuizRun, which starts a quiz and offers picks, presses of a
 * page's Command1, mark reads and page lookups. The tests check that the quiz opens on Form1
 * alone, that only a press with the right pick hands over to the next page, and that each miss is
 * counted and marked. They also check that answered pages keep their state and ignore further
 * input, and that a whole run ends on the result page with its score, whose exit leaves no window.
 * visibleWindows counts the top-level widgets on screen, to prove that one page shows at a time.
 */
#include "flow_test.h"

#include "quizrun.h"

#include "quiz/numbertext.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

using quiz::PageId;

namespace {

using Misses = std::array<int, quiz::questionCount>;

int visibleWindows()
{
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() ? 1 : 0;
    return count;
}

}  // namespace

void FlowTest::theQuizStartsOnForm1Alone()
{
    QuizRun run;
    forms::Page* form1 = run.existing(PageId::Form1);
    QVERIFY(form1);
    QVERIFY(form1->isLoaded());
    QVERIFY(form1->isVisible());
    QCOMPARE(run.question(PageId::Form1).missCount(), 0);
    QCOMPARE(run.mark(PageId::Form1), QString());
    // No later page is made before its turn.
    for (PageId id : {PageId::Form2, PageId::Form3, PageId::Form4, PageId::Form5, PageId::Form11})
        QVERIFY(!run.existing(id));
    QCOMPARE(visibleWindows(), 1);
}

void FlowTest::pressesWithoutTheRightPickOpenNoPage()
{
    QuizRun run;
    // A press with nothing picked is neither a miss nor a mark. The two wrong picks that follow
    // count two misses and do not leave Form1.
    run.press(PageId::Form1);
    QCOMPARE(run.mark(PageId::Form1), QString());
    run.pick(PageId::Form1, 2);
    run.press(PageId::Form1);
    run.pick(PageId::Form1, 3);
    run.press(PageId::Form1);
    QVERIFY(!run.existing(PageId::Form2));
    QVERIFY(run.existing(PageId::Form1)->isVisible());
    QCOMPARE(run.question(PageId::Form1).missCount(), 2);
}

void FlowTest::eachMarkShowsAfterItsPress()
{
    QuizRun run;
    run.pick(PageId::Form1, 1);
    run.press(PageId::Form1);
    QStringList marks;
    for (int option : {1, 3, 3, 2}) {
        run.pick(PageId::Form2, option);
        run.press(PageId::Form2);
        marks << run.mark(PageId::Form2);
    }
    // Wrong options 1 and 3 show their own mark texts, and the right option 2, after three misses,
    // shows " 3". Form3 has not been reached yet.
    QCOMPARE(marks, (QStringList{"???", "?", "?", " 3"}));
    QCOMPARE(run.mark(PageId::Form3), QString());
    QCOMPARE(run.question(PageId::Form3).missCount(), 0);
}

void FlowTest::theRightPickHandsOverAndTheAnsweredPageKeepsItsMark()
{
    QuizRun run;
    run.pick(PageId::Form1, 3);
    run.press(PageId::Form1);
    run.pick(PageId::Form1, 1);
    run.press(PageId::Form1);
    forms::Page* form1 = run.existing(PageId::Form1);
    forms::Page* form2 = run.existing(PageId::Form2);
    QVERIFY(form2 && form2->isLoaded() && form2->isVisible());
    QVERIFY(form1->isLoaded() && !form1->isVisible());
    // One miss before the right pick, so Form1's mark reads " 1".
    QCOMPARE(run.mark(PageId::Form1), QStringLiteral(" 1"));
    QVERIFY(!run.existing(PageId::Form3));
    QCOMPARE(visibleWindows(), 1);
    // The answered page keeps its pick: nothing of it is reset by the hand-over.
    QVERIFY(QuizRun::control<QRadioButton>(*form1, "Option1")->isChecked());
}

void FlowTest::keysOnTheFocusedButtonPressIt_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void FlowTest::keysOnTheFocusedButtonPressIt()
{
    QFETCH(int, key);
    QuizRun run;
    run.pick(PageId::Form1, 1);
    run.press(PageId::Form1);
    pages::QuestionPage& form2 = run.question(PageId::Form2);
    QVERIFY(QTest::qWaitForWindowActive(&form2));
    // Focus starts on Command1 of the new page, and a press there with nothing picked leaves the
    // mark empty.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(run.mark(PageId::Form2), QString());
    run.pick(PageId::Form2, 3);
    QuizRun::control<QWidget>(form2, "Command1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Two presses with wrong option 3 count two misses and show that option's mark, "?".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(run.mark(PageId::Form2), QStringLiteral("?"));
    QCOMPARE(form2.missCount(), 2);
}

void FlowTest::enterOnForm1sPictureDoesNothing()
{
    QuizRun run;
    pages::QuestionPage& form1 = run.question(PageId::Form1);
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    run.pick(PageId::Form1, 2);
    QuizRun::control<QWidget>(form1, "Picture1")->setFocus();
    // Keys on the focused picture press nothing, even with an option picked.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(run.mark(PageId::Form1), QString());
    QCOMPARE(form1.missCount(), 0);
}

void FlowTest::wholeRunsEndOnTheScore_data()
{
    QTest::addColumn<Misses>("misses");
    QTest::addColumn<QString>("score");
    // Here the score is five less the total misses: 1+0+2+0+2 = 5 gives " 0", and 2+1+1+2+1 = 7
    // gives "-2".
    QTest::newRow("clean run") << Misses{0, 0, 0, 0, 0} << QStringLiteral(" 5");
    QTest::newRow("one miss on Form5") << Misses{0, 0, 0, 0, 1} << QStringLiteral(" 4");
    QTest::newRow("five misses spread") << Misses{1, 0, 2, 0, 2} << QStringLiteral(" 0");
    QTest::newRow("seven misses") << Misses{2, 1, 1, 2, 1} << QStringLiteral("-2");
}

void FlowTest::wholeRunsEndOnTheScore()
{
    QFETCH(Misses, misses);
    QFETCH(QString, score);
    QuizRun run;
    run.answerAll(misses);
    for (std::size_t i = 0; i < misses.size(); ++i) {
        const PageId id = quiz::quizTable()[i].page;
        // Each answered page's mark is its own miss count in NumberText form, and the page is
        // hidden.
        QCOMPARE(run.mark(id), QString::fromStdString(quiz::NumberText(misses[i])));
        QVERIFY(!run.existing(id)->isVisible());
    }
    pages::ResultPage& result = run.pages.result();
    QVERIFY(result.isVisible());
    QCOMPARE(result.scoreText(), score);
    QCOMPARE(visibleWindows(), 1);
    QVERIFY(run.errors.isEmpty());
}

void FlowTest::theResultReadsHiddenPagesWithoutDisturbingThem()
{
    QuizRun run;
    run.answerAll({2, 0, 1, 0, 0});
    for (std::size_t i = 0; i < quiz::questionCount; ++i) {
        const PageId id = quiz::quizTable()[i].page;
        QVERIFY(run.existing(id)->isLoaded());
        QVERIFY(!run.existing(id)->isVisible());
    }
    // Reading the score leaves the hidden pages' miss counts as they were.
    QCOMPARE(run.question(PageId::Form1).missCount(), 2);
    QCOMPARE(run.question(PageId::Form3).missCount(), 1);
}

void FlowTest::answeredPagesTakeNoFurtherClicksOrKeys()
{
    QuizRun run;
    run.pick(PageId::Form1, 2);
    run.press(PageId::Form1);
    run.answerAll({});  // Form1 with its one miss, then the rest right
    // What a hurried user's queued input would bring to the answered pages: presses with the
    // right pick still set, which would show the next page once more, then wrong picks and
    // presses, which would overwrite the count that the score reads.
    for (const quiz::QuizRow& row : quiz::quizTable()) {
        auto* next = QuizRun::control<QAbstractButton>(run.question(row.page), "Command1");
        // For each page: a press with the right pick still set, Return on Command1, a wrong pick
        // and a press, then Space.
        run.press(row.page);
        QTest::keyClick(next, Qt::Key_Return);
        run.pick(row.page, wrongOption(row.page, 0));
        run.press(row.page);
        QTest::keyClick(next, Qt::Key_Space);
    }
    QStringList marks;
    for (const quiz::QuizRow& row : quiz::quizTable())
        marks << run.mark(row.page);
    // Marks and score stay as the first pass left them: Form1's one miss gives " 1" and the score
    // " 4".
    QCOMPARE(marks, (QStringList{" 1", " 0", " 0", " 0", " 0"}));
    QCOMPARE(run.question(PageId::Form1).missCount(), 1);
    QVERIFY(run.pages.result().isVisible());
    QCOMPARE(visibleWindows(), 1);
    QCOMPARE(run.pages.result().scoreText(), QStringLiteral(" 4"));
    // The wrong picks did not take either: every page still has its right option checked.
    for (const quiz::QuizRow& row : quiz::quizTable()) {
        const std::string rightOption = "Option" + std::to_string(row.rightOption + 1);
        QVERIFY(QuizRun::control<QRadioButton>(run.question(row.page), rightOption.c_str())->isChecked());
    }
}

void FlowTest::fortyThousandMissesNeitherCrashNorStopTheQuiz()
{
    QuizRun run;
    run.pick(PageId::Form1, 2);
    auto* next = QuizRun::control<QAbstractButton>(run.question(PageId::Form1), "Command1");
    // 40000 presses with wrong option 2 each add a miss; the right pick then shows the full count,
    // " 40000", and the quiz moves on.
    for (int i = 0; i < 40000; ++i)
        next->click();
    QCOMPARE(run.mark(PageId::Form1), QStringLiteral("?"));
    run.pick(PageId::Form1, 1);
    run.press(PageId::Form1);
    QCOMPARE(run.mark(PageId::Form1), QStringLiteral(" 40000"));
    QVERIFY(run.existing(PageId::Form2)->isVisible());
    QVERIFY(!run.program.exitStatus());
    QVERIFY(run.errors.isEmpty());
}

void FlowTest::exitEndsTheProgramAndLeavesNoWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("mouse") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void FlowTest::exitEndsTheProgramAndLeavesNoWindow()
{
    QFETCH(int, key);
    QuizRun run;
    run.answerAll({});
    pages::ResultPage& result = run.pages.result();
    auto* exit = QuizRun::control<QAbstractButton>(result, "Command1");
    // A key of 0 means a mouse click; any other key goes to the focused widget once the result
    // page is active.
    if (key == 0) {
        QTest::mouseClick(exit, Qt::LeftButton);
    } else {
        QVERIFY(QTest::qWaitForWindowActive(&result));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    QCOMPARE(run.program.exitStatus(), 0);
    QCOMPARE(visibleWindows(), 0);
}

void FlowTest::closingAQuestionPageEndsTheProgram()
{
    QuizRun run;
    run.pick(PageId::Form1, 1);
    run.press(PageId::Form1);
    // close() is accepted on a question page and ends the program with status 0, leaving no
    // window.
    QVERIFY(run.existing(PageId::Form2)->close());
    QCOMPARE(run.program.exitStatus(), 0);
    QCOMPARE(visibleWindows(), 0);
}
