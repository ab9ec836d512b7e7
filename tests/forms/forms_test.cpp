/*
 * Exercises the forms library through a Program whose error reporter collects messages, with PageA
 * and PageB defined so that each is made as a ProbePage on first reference. ProbePage counts its
 * Load runs, records whether it was visible during Load, and lets a test plug a handler into its
 * button's click. init builds a fresh Program for every test and cleanup drops it, so no page
 * state carries from one test to the next. The tests cover making pages, loading and showing them,
 * hiding, ending the program, handler errors, button keys, picture drawing and the twips-to-pixels
 * conversion.
 */
#include "forms/controls.h"
#include "forms/page.h"
#include "forms/program.h"
#include "forms/twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// A page with one label and one button, that records what its handlers saw.
class ProbePage : public forms::Page {
public:
    using forms::Page::Page;

    int loads = 0;
    // Starts true, so a false value read after Show proves that Load ran while the window was
    // still hidden.
    bool visibleDuringLoad = true;
    std::function<void()> onClick;
    // Set only after onClick returns, so it stays false when the handler throws or never runs.
    bool clickFinished = false;

    QString caption()
    {
        // Reading or writing a control loads the page without showing it, as
        // controlAccessLoadsWithoutShowing checks.
        ensureLoaded();
        return label_->text();
    }
    void setCaption(const QString& text)
    {
        ensureLoaded();
        label_->setText(text);
    }
    forms::CommandButton* button() const { return button_; }

private:
    void buildControls() override
    {
        // At 15 twips per pixel, 3000 by 1500 twips is the 200 by 100 pixel window that
        // showCentresTheWindowAtItsDesignedClientSize expects.
        setClientSize({3000, 1500});
        label_ = new forms::Label(forms::designFont(14.25), this);
        button_ = new forms::CommandButton(QStringLiteral("Go"), this);
        button_->setGeometry(10, 10, 80, 30);
        // The click goes through bindClick rather than a plain connection, because the error and
        // ended-program tests depend on how the program runs the handler: when onClick throws,
        // clickFinished must stay false.
        bindClick(button_, [this] {
            if (onClick)
                onClick();
            clickFinished = true;
        });
    }
    void Load() override
    {
        ++loads;
        // Show must load before the window becomes visible, so after Show this reads false.
        visibleDuringLoad = isVisible();
    }

    forms::Label* label_ = nullptr;
    forms::CommandButton* button_ = nullptr;
};

}  // namespace

class FormsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<forms::Program> program;
    QStringList reportedErrors;

    // The cast holds because init defines every page as a ProbePage. page() makes the page on
    // first reference and throws std::out_of_range for a name that was never defined.
    ProbePage& probe(const QString& name) { return static_cast<ProbePage&>(program->pages().page(name)); }

private slots:
    void init()
    {
        reportedErrors.clear();
        // The reporter collects messages instead of showing them, so that tests can compare
        // reportedErrors.
        program = std::make_unique<forms::Program>([this](const QString& message) { reportedErrors << message; });
        // Each factory captures this and reads program when it is called, so it uses the Program
        // of the current test.
        for (const char* name : {"PageA", "PageB"})
            program->pages().define(QString::fromLatin1(name), [this] { return std::make_unique<ProbePage>(*program); });
    }
    // Drops the program so that the next init starts from a fresh one with no pages made.
    void cleanup() { program.reset(); }

    void aReferenceMakesThePageOnceAndAlwaysYieldsIt()
    {
        QVERIFY(!program->pages().existing("PageA"));
        ProbePage& first = probe("PageA");
        // The same address on the second reference shows that the page is made only once; its
        // defined name becomes its objectName.
        QCOMPARE(&probe("PageA"), &first);
        QCOMPARE(first.objectName(), QStringLiteral("PageA"));
        QVERIFY(!program->pages().existing("PageB"));
        // A reference alone neither loads nor shows the page.
        QCOMPARE(first.loads, 0);
        QVERIFY(!first.isLoaded());
    }

    void aReferenceToAnUndefinedPageIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, program->pages().page("Nowhere"));
    }

    void showLoadsOnceBeforeThePageBecomesVisible()
    {
        ProbePage& page = probe("PageA");
        page.Show();
        QCOMPARE(page.loads, 1);
        // Load saw the window hidden, and the second Show leaves the count at 1.
        QVERIFY(!page.visibleDuringLoad);
        QVERIFY(page.isVisible());
        page.Show();
        QCOMPARE(page.loads, 1);
    }

    void controlAccessLoadsWithoutShowing()
    {
        ProbePage& page = probe("PageA");
        QCOMPARE(page.caption(), QString());
        QCOMPARE(page.loads, 1);
        QVERIFY(!page.isVisible());
    }

    void showCentresTheWindowAtItsDesignedClientSize()
    {
        ProbePage& page = probe("PageA");
        page.Show();
        // The designed 3000 by 1500 twips client size gives 200 by 100 pixels.
        QCOMPARE(page.size(), QSize(200, 100));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The frame centre may lie up to one pixel from the screen centre, to allow for halving
        // odd sizes.
        QVERIFY((page.frameGeometry().center() - screenCentre).manhattanLength() <= 1);
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(page.minimumSize(), page.maximumSize());
    }

    void aHiddenPageStaysLoadedWithItsTexts()
    {
        ProbePage& page = probe("PageA");
        page.Show();
        page.setCaption(QStringLiteral(" 3"));
        page.Hide();
        QVERIFY(!page.isVisible());
        QCOMPARE(page.caption(), QStringLiteral(" 3"));
        QCOMPARE(page.loads, 1);
    }

    void aHiddenPageTakesNoInputAndIsNeverShownAgain()
    {
        ProbePage& page = probe("PageA");
        page.Show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.button()->setFocus();
        // Hide is the page's own call, unlike Qt's hide. After it, neither the mouse nor any of
        // the button's keys runs the handler, and a later Show leaves the page hidden.
        page.Hide();
        int clicks = 0;
        page.onClick = [&clicks] { ++clicks; };
        QTest::mouseClick(page.button(), Qt::LeftButton);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(page.button(), key);
        QCOMPARE(clicks, 0);
        page.Show();
        QVERIFY(!page.isVisible());
        // The program itself still reads and writes its controls.
        page.setCaption(QStringLiteral(" 7"));
        QCOMPARE(page.caption(), QStringLiteral(" 7"));
        QCOMPARE(page.loads, 1);
    }

    void aToolkitHideAndShowDoesNotRetireThePage()
    {
        ProbePage& page = probe("PageA");
        page.Show();
        // Changing a shown window's flags hides and shows it again inside Qt.
        page.setWindowFlags(page.windowFlags() | Qt::WindowStaysOnTopHint);
        // Qt's own show and hide must not count as the page's Hide, so the following Show still
        // gives a visible, enabled page whose click handler runs to its end.
        page.show();
        page.hide();
        page.Show();
        QVERIFY(page.isVisible());
        QVERIFY(page.isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::mouseClick(page.button(), Qt::LeftButton);
        QVERIFY(page.clickFinished);
    }

    void endProgramHidesEveryPageAndEndsTheEventLoopWithStatusZero()
    {
        probe("PageA").Show();
        probe("PageB").Show();
        probe("PageA").Hide();
        // EndProgram is queued so that it runs inside exec, and the loop it ends is the one
        // started on the next line.
        QTimer::singleShot(0, [this] { program->EndProgram(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(program->exitStatus(), 0);
        QVERIFY(!probe("PageA").isVisible());
        QVERIFY(!probe("PageB").isVisible());
    }

    void closingAnyPageEndsTheProgram()
    {
        probe("PageA").Show();
        probe("PageB").Show();
        // close() returns true: closing one page is accepted, ends the program with status 0 and
        // hides the other page too.
        QVERIFY(probe("PageB").close());
        QCOMPARE(program->exitStatus(), 0);
        QVERIFY(!probe("PageA").isVisible());
    }

    void anErrorInAHandlerShowsTheMessageSkipsTheRestAndEndsWithFailure()
    {
        ProbePage& page = probe("PageA");
        page.Show();
        page.onClick = [] { throw std::runtime_error("Overflow"); };
        QTest::mouseClick(page.button(), Qt::LeftButton);
        // The message reaches the reporter exactly once, the rest of the handler is skipped, the
        // status becomes 1 and the page is hidden.
        QCOMPARE(reportedErrors, QStringList{QStringLiteral("Overflow")});
        QVERIFY(!page.clickFinished);
        QCOMPARE(program->exitStatus(), 1);
        QVERIFY(!page.isVisible());
    }

    void noHandlerRunsOnceTheProgramHasEnded()
    {
        // A quick double click on a button whose handler ends the program: the second click is
        // already queued when the first one ends it.
        ProbePage& page = probe("PageA");
        page.Show();
        int runs = 0;
        page.onClick = [&] {
            ++runs;
            program->EndProgram();
        };
        QAbstractButton* button = page.button();
        const QPointF centre = button->rect().center();
        for (int click = 0; click < 2; ++click) {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
                // The events are posted rather than sent through QTest, so all four are queued
                // before the first release runs the handler that ends the program.
                QCoreApplication::postEvent(button, new QMouseEvent(type, centre, button->mapToGlobal(centre),
                                                                    Qt::LeftButton, held, Qt::NoModifier));
            }
        }
        bool queueDone = false;
        // A call queued after the mouse events runs only after they have all been delivered, so
        // this flag marks the point where the second click has been handled.
        QMetaObject::invokeMethod(&page, [&queueDone] { queueDone = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(queueDone);
        QCOMPARE(runs, 1);
        // Nor does a handler that reaches the program some other way, whatever became of the pages.
        program->runHandler([&runs] { ++runs; });
        QCOMPARE(runs, 1);
    }

    void commandButtonIsPressedByItsKeysButNotByEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("presses");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    }
    void commandButtonIsPressedByItsKeysButNotByEscape()
    {
        QFETCH(int, key);
        QFETCH(bool, presses);
        ProbePage& page = probe("PageA");
        page.Show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.button()->setFocus();
        // The spy counts the clicked signal directly, so the Escape row proves that the key emits
        // nothing.
        QSignalSpy clicks(page.button(), &QAbstractButton::clicked);
        QTest::keyClick(page.button(), Qt::Key(key));
        QCOMPARE(clicks.count(), presses ? 1 : 0);
        // Enter presses the focused button without making it the page's default button.
        QVERIFY(!page.button()->isDefault());
    }

    void pictureBoxDrawsUnscaledFromItsCornerAndCutsOffTheRest()
    {
        QWidget host;
        host.resize(40, 40);
        forms::PictureBox box(&host);
        box.setGeometry(0, 0, 20, 10);
        // A 30 by 5 picture in a 20 by 10 box: columns from 20 onwards are cut off and rows 5 to 9
        // show the background, which proves the picture is drawn unscaled from the top-left
        // corner.
        QImage picture(30, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        box.setPicture(QPixmap::fromImage(picture));
        const QImage shown = box.grab().toImage();
        QCOMPARE(shown.size(), QSize(20, 10));
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(19, 4), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(19, 5), box.palette().color(QPalette::Window));
        // The box must take focus with Tab, which the Picture1 key test in the page flow relies
        // on.
        QVERIFY(box.focusPolicy() & Qt::TabFocus);
    }

    void twipsBecomeRoundedPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // Each expected value is the number of twips divided by 15 and rounded to the nearest
        // pixel: 1400 gives 93.33, so 93; 1000 gives 66.67, so 67; 2198 gives 146.53, so 147; -120
        // gives exactly -8.
        QTest::newRow("whole") << 840 << 56;
        QTest::newRow("negative") << -120 << -8;
        QTest::newRow("a third rounds down") << 1000 << 67;
        QTest::newRow("one third") << 1400 << 93;
        QTest::newRow("two thirds rounds up") << 1480 << 99;
        QTest::newRow("1780") << 1780 << 119;
        QTest::newRow("2198") << 2198 << 147;
    }
    void twipsBecomeRoundedPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(forms::pixels(twips), pixels);
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
