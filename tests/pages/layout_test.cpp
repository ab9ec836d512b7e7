/*
 * Checks each quiz page against its design: window size and title, where each control sits, fonts,
 * label colours, how controls stack, tab order, where clicks on the option squares land, and that
 * each page draws its own committed bitmap. Every test builds a fresh QuizRun, whose constructor
 * starts the pages. A test either reaches one question page by answering the earlier pages right,
 * or calls answerAll to get through to the result page. Each _data slot fills rows that the slot
 * of the same name without the suffix reads column by column with QFETCH.
 */
#include "layout_test.h"

#include "quizrun.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRadioButton>
#include <QTest>

#include "forms/controls.h"

using quiz::PageId;

namespace {

using Rects = QList<QRect>;  // Picture1, Option1, Option2, Option3, Command1, Label2

// Same order as the Rects column, so rects[i] is compared with the control named
// questionControls[i].
const char* const questionControls[] = {"Picture1", "Option1", "Option2", "Option3", "Command1", "Label2"};

// Walks the quiz to the given page by answering every earlier one right.
pages::QuestionPage& reach(QuizRun& run, PageId id)
{
    // Stops at the wanted page without answering it, so that page is left as it was first shown;
    // an id missing from the table would answer every row.
    for (const quiz::QuizRow& row : quiz::quizTable()) {
        if (row.page == id)
            break;
        // rightOption counts from 0 but pick numbers options from 1, hence the + 1.
        run.pick(row.page, row.rightOption + 1);
        run.press(row.page);
    }
    return run.question(id);
}

QStringList namesOf(const QList<QWidget*>& widgets)
{
    // Keeps the order of the list given, so callers can compare it with an ordered expectation.
    QStringList names;
    for (const QWidget* widget : widgets)
        names << widget->objectName();
    return names;
}

// Counts the pixels of a region of the drawn page that differ from the bitmap drawn with its
// corner at the given point, and finds the first of them.
int pixelsDiffering(const QImage& drawn, const QImage& bitmap, QPoint corner, const QRegion& region, QPoint& first)
{
    // Region rectangles use inclusive right and bottom edges, hence the <= bounds; the caller must
    // keep the region inside both images.
    int differing = 0;
    // differing++ == 0 holds only for the first mismatch, so first records the earliest one in the
    // region's rectangle order and is left untouched when nothing differs.
    for (const QRect& rect : region)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (drawn.pixel(x, y) != bitmap.pixel(QPoint(x, y) - corner) && differing++ == 0)
                    first = {x, y};
    return differing;
}

}  // namespace

// Form1 differs from the other pages: its picture starts at y -8, above the page, and is 4 pixels
// wider than the page, and its button row sits at y 120 rather than 160.
void LayoutTest::questionPageControlsSitWhereDesigned_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<Rects>("rects");
    QTest::newRow("Form1") << PageId::Form1 << QStringLiteral("1") << QSize(693, 156)
        << Rects{{0, -8, 697, 121}, {56, 32, 17, 17}, {56, 60, 17, 17}, {56, 88, 17, 17}, {320, 120, 81, 33}, {248, 120, 65, 33}};
    QTest::newRow("Form2") << PageId::Form2 << QStringLiteral("2") << QSize(522, 196)
        << Rects{{0, 0, 521, 153}, {56, 67, 17, 17}, {56, 93, 17, 17}, {56, 120, 17, 17}, {224, 160, 81, 33}, {168, 160, 49, 33}};
    QTest::newRow("Form3") << PageId::Form3 << QStringLiteral("3") << QSize(652, 196)
        << Rects{{0, 0, 657, 153}, {56, 67, 17, 17}, {56, 92, 17, 17}, {56, 119, 17, 17}, {304, 160, 81, 33}, {248, 160, 49, 33}};
    QTest::newRow("Form4") << PageId::Form4 << QStringLiteral("4") << QSize(415, 196)
        << Rects{{0, 0, 417, 153}, {64, 72, 17, 17}, {64, 99, 17, 17}, {64, 128, 17, 17}, {176, 160, 81, 33}, {112, 160, 49, 33}};
    QTest::newRow("Form5") << PageId::Form5 << QStringLiteral("5") << QSize(717, 197)
        << Rects{{0, 0, 729, 153}, {56, 64, 17, 17}, {56, 92, 17, 17}, {56, 120, 17, 17}, {294, 160, 81, 33}, {238, 160, 49, 33}};
}

void LayoutTest::questionPageControlsSitWhereDesigned()
{
    QFETCH(PageId, page);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(Rects, rects);
    QuizRun run;
    pages::QuestionPage& shown = reach(run, page);
    QVERIFY(shown.isVisible());
    QCOMPARE(shown.windowTitle(), caption);
    // Equal size, minimum and maximum sizes mean the page cannot be resized.
    QCOMPARE(shown.size(), client);
    QCOMPARE(shown.minimumSize(), client);
    QCOMPARE(shown.maximumSize(), client);
    QVERIFY(!(shown.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(shown.windowFlags() & Qt::WindowMinimizeButtonHint);
    for (int i = 0; i < rects.size(); ++i) {
        const QWidget* control = QuizRun::control<QWidget>(shown, questionControls[i]);
        // Names the missing control and stops before geometry() would be called through a null
        // pointer.
        QVERIFY2(control, questionControls[i]);
        QCOMPARE(control->geometry(), rects[i]);
    }
    const auto* next = QuizRun::control<QPushButton>(shown, "Command1");
    QCOMPARE(next->text(), QStringLiteral("Далее"));
    // The next button must not be the page's default button.
    QVERIFY(!next->isDefault());
}

void LayoutTest::resultPageControlsSitWhereDesigned()
{
    QuizRun run;
    // An empty braces argument gives zero misses for every page, so each question is answered
    // right at the first pick and the result page is shown.
    run.answerAll({});
    pages::ResultPage& result = run.pages.result();
    QVERIFY(result.isVisible());
    QCOMPARE(result.windowTitle(), QStringLiteral("Результат"));
    QCOMPARE(result.size(), QSize(525, 238));
    // Fixes the size without stating it again.
    QCOMPARE(result.minimumSize(), result.maximumSize());
    const auto* exit = QuizRun::control<QPushButton>(result, "Command1");
    QCOMPARE(exit->text(), QStringLiteral("Выход"));
    QCOMPARE(exit->geometry(), QRect(224, 147, 81, 33));
    const auto* heading = QuizRun::control<QLabel>(result, "Label1");
    QCOMPARE(heading->text(), QStringLiteral("Результат:"));
    QCOMPARE(heading->geometry(), QRect(202, 59, 121, 25));
    QCOMPARE(QuizRun::control<QLabel>(result, "Label2")->geometry(), QRect(240, 99, 49, 33));
}

void LayoutTest::textsUseTheDesignedSerifFaceWithCyrillic()
{
    QuizRun run;
    run.answerAll({});
    struct Expected {
        forms::Page* page;
        const char* control;
        qreal points;
        int weight;
    };
    forms::Page& form1 = run.question(PageId::Form1);
    forms::Page& result = run.pages.result();
    // Covers the buttons and labels of Form1 and the result page; 14.25 and 20.25 are compared
    // exactly against the requested point sizes.
    for (const Expected& e : {Expected{&form1, "Command1", 14.25, QFont::Normal},
                              Expected{&form1, "Label2", 20.25, QFont::Bold},
                              Expected{&result, "Command1", 14.25, QFont::Normal},
                              Expected{&result, "Label1", 14.25, QFont::Normal},
                              Expected{&result, "Label2", 20.25, QFont::Bold}}) {
        const QFont font = QuizRun::control<QWidget>(*e.page, e.control)->font();
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pointSizeF(), e.points);
        QCOMPARE(font.weight(), e.weight);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        // QFontInfo reports the family actually matched on this system, which may differ from the
        // requested one, but it must still cover Cyrillic so that the Russian captions can be
        // drawn.
        const QString shownFamily = QFontInfo(font).family();
        QVERIFY2(QFontDatabase::writingSystems(shownFamily).contains(QFontDatabase::Cyrillic), qPrintable(shownFamily));
    }
}

void LayoutTest::marksAreCentredAndBlackButForm4sWhichFollowsTheSystem()
{
    // The palette is changed only while the pages are built and is restored before any comparison,
    // so a failing check cannot leave the altered palette in place for later tests.
    const QPalette original = QApplication::palette();
    QPalette scheme = original;
    scheme.setColor(QPalette::WindowText, Qt::darkMagenta);
    QApplication::setPalette(scheme);
    QuizRun run;
    run.answerAll({});
    QApplication::setPalette(original);
    // answerAll has built every page, so each row's page exists here.
    for (const quiz::QuizRow& row : quiz::quizTable()) {
        const auto* label = QuizRun::control<QLabel>(run.question(row.page), "Label2");
        // Masking keeps only the horizontal flags, so any vertical alignment is accepted.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Form4's mark is expected to keep the WindowText colour that was in effect when it was
        // built; every other mark is expected to be black.
        const QColor expected = row.page == PageId::Form4 ? QColor(Qt::darkMagenta) : QColor(Qt::black);
        QCOMPARE(label->palette().color(QPalette::WindowText), expected);
    }
    for (const char* name : {"Label1", "Label2"})
        QCOMPARE(QuizRun::control<QLabel>(run.pages.result(), name)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void LayoutTest::optionsAreDrawnAboveThePicture_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("bottomFirst");
    // Lists the direct children from the bottom of the stack to the top, since later siblings are
    // drawn over earlier ones; Form1 alone puts Command1 above two of the options and Option3 on
    // top.
    QTest::newRow("Form1") << PageId::Form1 << QStringList{"Label2", "Picture1", "Option1", "Option2", "Command1", "Option3"};
    for (PageId id : {PageId::Form2, PageId::Form3, PageId::Form4, PageId::Form5})
        QTest::newRow(quiz::pageName(id).data()) << id << QStringList{"Label2", "Command1", "Picture1", "Option1", "Option2", "Option3"};
}

void LayoutTest::optionsAreDrawnAboveThePicture()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, bottomFirst);
    QuizRun run;
    pages::QuestionPage& shown = reach(run, page);
    QCOMPARE(namesOf(shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)), bottomFirst);
    // A click on the option's square reaches the option, not the picture under it, and the
    // square shows in the option's own colour over the picture's grey.
    auto* option = QuizRun::control<QRadioButton>(shown, "Option2");
    // childAt returns the topmost child at a point, so this holds only if the option lies above
    // the picture.
    QCOMPARE(shown.childAt(option->geometry().center()), option);
    const QImage drawn = shown.grab().toImage();
    const QColor square = option->palette().color(option->backgroundRole());
    QCOMPARE(drawn.pixelColor(option->geometry().topLeft()), square);
    // The pixel just left of the square must differ, so the match shows the square itself and not
    // a colour that covers the whole area.
    QVERIFY(drawn.pixelColor(option->geometry().topLeft() - QPoint(1, 0)) != square);
}

void LayoutTest::focusStartsAndMovesInTheDesignedOrder_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("tabStops");
    // Form1 starts on its picture, while the other pages start on Command1.
    QTest::newRow("Form1") << PageId::Form1 << QStringList{"Picture1", "Option1", "Option2", "Command1", "Option3"};
    for (PageId id : {PageId::Form2, PageId::Form3, PageId::Form4, PageId::Form5})
        QTest::newRow(quiz::pageName(id).data()) << id << QStringList{"Command1", "Picture1", "Option1", "Option2", "Option3"};
}

void LayoutTest::focusStartsAndMovesInTheDesignedOrder()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, tabStops);
    QuizRun run;
    pages::QuestionPage& shown = reach(run, page);
    // Focus goes only to an active window, so the test waits for activation before reading
    // focusWidget.
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    QCOMPARE(QApplication::focusWidget()->objectName(), tabStops.first());
    QStringList chain;
    // The focus chain is circular and passes through every widget; it is filtered to this page's
    // direct children that accept Tab, until as many names as expected are collected.
    for (QWidget* at = QApplication::focusWidget(); chain.size() < tabStops.size(); at = at->nextInFocusChain())
        if (at->parentWidget() == &shown && (at->focusPolicy() & Qt::TabFocus))
            chain << at->objectName();
    QCOMPARE(chain, tabStops);
    // Tab itself follows the toolkit's rule for option groups, but always leaves the first stop
    // for the second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), tabStops[1]);
}

void LayoutTest::resultPageFocusStaysOnItsButton()
{
    QuizRun run;
    run.answerAll({});
    QVERIFY(QTest::qWaitForWindowActive(&run.pages.result()));
    // Command1 is the only control on the result page expected to hold focus, so Tab must leave it
    // there.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape must not set the program's exit status.
    QVERIFY(!run.program.exitStatus());
}

void LayoutTest::optionsStartUnpickedAndExcludeOneAnother()
{
    QuizRun run;
    forms::Page& form1 = run.question(PageId::Form1);
    const auto options = form1.findChildren<QRadioButton*>();
    // Form1 must hold exactly three option buttons anywhere below it, with no caption text, so all
    // answer text comes from the picture.
    QCOMPARE(options.size(), 3);
    for (const QRadioButton* option : options) {
        QVERIFY(!option->isChecked());
        QVERIFY(option->text().isEmpty());
    }
    run.pick(PageId::Form1, 2);
    // Picking option 1 after option 2 must clear option 2, because the options exclude one
    // another.
    run.pick(PageId::Form1, 1);
    QVERIFY(QuizRun::control<QRadioButton>(form1, "Option1")->isChecked());
    QVERIFY(!QuizRun::control<QRadioButton>(form1, "Option2")->isChecked());
    QVERIFY(!QuizRun::control<QRadioButton>(form1, "Option3")->isChecked());
}

void LayoutTest::theWholeOptionSquarePicksAndNothingBeyondIt_data()
{
    QTest::addColumn<QPoint>("offset");  // from the square's top-left pixel
    QTest::addColumn<bool>("picks");
    // Offsets 0 to 16 cover the 17 pixels along each side of the 17 by 17 square, and -1 and 17
    // lie just outside it.
    QTest::newRow("top-left corner") << QPoint(0, 0) << true;
    QTest::newRow("top-right corner") << QPoint(16, 0) << true;
    QTest::newRow("bottom-left corner") << QPoint(0, 16) << true;
    QTest::newRow("bottom-right corner") << QPoint(16, 16) << true;
    QTest::newRow("left of the square") << QPoint(-1, 8) << false;
    QTest::newRow("right of the square, on the answer") << QPoint(17, 8) << false;
    QTest::newRow("above the square") << QPoint(8, -1) << false;
    QTest::newRow("below the square") << QPoint(8, 17) << false;
}

void LayoutTest::theWholeOptionSquarePicksAndNothingBeyondIt()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, picks);
    QuizRun run;
    pages::QuestionPage& form1 = run.question(PageId::Form1);
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    const auto* option = QuizRun::control<QRadioButton>(form1, "Option2");
    // Through the window, as the user's click comes, so that the page finds the control hit.
    QTest::mouseClick(form1.windowHandle(), Qt::LeftButton, {}, option->geometry().topLeft() + offset);
    QCOMPARE(option->isChecked(), picks);
    // Counting every checked option catches a click that picks a neighbouring option instead of
    // Option2.
    int picked = 0;
    for (const QRadioButton* any : form1.findChildren<QRadioButton*>())
        picked += any->isChecked() ? 1 : 0;
    QCOMPARE(picked, picks ? 1 : 0);
}

void LayoutTest::questionPicturesAreBuiltIn()
{
    QuizRun run;
    run.answerAll({});
    for (const quiz::QuizRow& row : quiz::quizTable()) {
        const auto* picture = QuizRun::control<forms::PictureBox>(run.question(row.page), "Picture1");
        QVERIFY2(!picture->picture().isNull(), quiz::pageName(row.page).data());
        // Each picture must also take Tab focus, as the tab-order test expects.
        QVERIFY(picture->focusPolicy() & Qt::TabFocus);
    }
}

void LayoutTest::eachPageShowsItsOwnPicture_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("bitmap");
    QTest::newRow("Form1") << PageId::Form1 << QStringLiteral("Form1.bmp");
    QTest::newRow("Form2") << PageId::Form2 << QStringLiteral("Form2.bmp");
    QTest::newRow("Form3") << PageId::Form3 << QStringLiteral("Form3.bmp");
    QTest::newRow("Form4") << PageId::Form4 << QStringLiteral("Form4.bmp");
    QTest::newRow("Form5") << PageId::Form5 << QStringLiteral("Form5.bmp");
}

void LayoutTest::eachPageShowsItsOwnPicture()
{
    QFETCH(PageId, page);
    QFETCH(QString, bitmap);
    // The committed file, not the built-in copy: the test must see a resource that maps a
    // page's name to another page's picture.
    const QImage expected(QStringLiteral(HEATQUIZ_ASSETS_DIR "/pictures/") + bitmap, "BMP");
    QVERIFY(!expected.isNull());
    QuizRun run;
    pages::QuestionPage& shown = reach(run, page);
    const QImage drawn = shown.grab().toImage();
    QCOMPARE(drawn.size(), shown.size());
    // The bitmap hangs from the picture box's corner, which may lie above the page; only what
    // lies inside the page, the box and the bitmap alike is seen, less the options' squares.
    const QWidget* picture = QuizRun::control<QWidget>(shown, "Picture1");
    // For Form1, the box at (0, -8) sized 697 by 121 meets the 693 by 156 page in x 0 to 692 and y
    // 0 to 112, and the bitmap is further clipped to its own size. Drawn pixel (x, y) is then
    // compared with bitmap pixel (x, y + 8).
    QRegion seen(shown.rect() & picture->geometry() & QRect(picture->pos(), expected.size()));
    for (const char* option : {"Option1", "Option2", "Option3"})
        seen -= QuizRun::control<QWidget>(shown, option)->geometry();
    // A region left empty would let the comparison pass without checking anything.
    QVERIFY(!seen.isEmpty());
    QPoint first;
    const int differing = pixelsDiffering(drawn, expected, picture->pos(), seen, first);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ from %2, the first at %3, %4")
                                            .arg(differing).arg(bitmap).arg(first.x()).arg(first.y())));
}
