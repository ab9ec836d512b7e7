/*
 * Declares the Qt Test slots of the layout tests; each slot ending in _data supplies the rows for
 * the slot of the same name without that suffix.
 */
#pragma once

#include <QObject>

// How each page is laid out, looks, stacks its controls and moves the focus.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void questionPageControlsSitWhereDesigned_data();
    void questionPageControlsSitWhereDesigned();
    void resultPageControlsSitWhereDesigned();
    void textsUseTheDesignedSerifFaceWithCyrillic();
    void marksAreCentredAndBlackButForm4sWhichFollowsTheSystem();
    void optionsAreDrawnAboveThePicture_data();
    void optionsAreDrawnAboveThePicture();
    void focusStartsAndMovesInTheDesignedOrder_data();
    void focusStartsAndMovesInTheDesignedOrder();
    void resultPageFocusStaysOnItsButton();
    void optionsStartUnpickedAndExcludeOneAnother();
    void theWholeOptionSquarePicksAndNothingBeyondIt_data();
    void theWholeOptionSquarePicksAndNothingBeyondIt();
    // Takes no rows: it checks all five question pages in a single run.
    void questionPicturesAreBuiltIn();
    void eachPageShowsItsOwnPicture_data();
    void eachPageShowsItsOwnPicture();
};
