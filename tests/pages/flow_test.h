#pragma once

#include <QObject>

// How a run goes from page to page: what each press does, what the user sees, and how it ends.
class FlowTest : public QObject {
    Q_OBJECT

private slots:
    void theQuizStartsOnForm1Alone();
    void pressesWithoutTheRightPickOpenNoPage();
    void eachMarkShowsAfterItsPress();
    void theRightPickHandsOverAndTheAnsweredPageKeepsItsMark();
    void keysOnTheFocusedButtonPressIt_data();
    void keysOnTheFocusedButtonPressIt();
    void enterOnForm1sPictureDoesNothing();
    void wholeRunsEndOnTheScore_data();
    void wholeRunsEndOnTheScore();
    void theResultReadsHiddenPagesWithoutDisturbingThem();
    void answeredPagesTakeNoFurtherClicksOrKeys();
    void fortyThousandMissesNeitherCrashNorStopTheQuiz();
    void exitEndsTheProgramAndLeavesNoWindow_data();
    void exitEndsTheProgramAndLeavesNoWindow();
    void closingAQuestionPageEndsTheProgram();
};
