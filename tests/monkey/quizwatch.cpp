/*
 * Checks one quiz run from outside its pages through an application-wide event filter. Every
 * forms::Page that receives an event is registered with a Load counter. Each Show the program
 * makes itself is added to the shown list and hooks the page's Command1, so each later press
 * updates the expected Label2 texts and the wrong-press count. violation() first checks the flow:
 * the hand-over, page order against the quiz table, one Load per made page, the exit state and the
 * single active page on screen. Only when the flow is sound does it compare every page's Label2
 * with the expected text.
 */
#include "quizwatch.h"

#include "forms/page.h"
#include "forms/program.h"
#include "quiz/numbertext.h"
#include "quiz/quiztable.h"
#include "quiz/score.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

QString nameOf(quiz::PageId id)
{
    return QString::fromUtf8(quiz::pageName(id));
}

// The only order in which pages may open: the quiz table's, then the page after the last question.
QStringList pageOrder()
{
    QStringList order;
    for (const quiz::QuizRow& row : quiz::quizTable())
        order << nameOf(row.page);
    // The last row's next page ends the list, so nothing may open after it.
    return order << nameOf(quiz::quizTable().back().next);
}

const quiz::QuizRow* questionRow(const QString& pageName)
{
    for (const quiz::QuizRow& row : quiz::quizTable())
        if (nameOf(row.page) == pageName)
            return &row;
    // Returns nullptr for any page that is not a question; pressed() and textViolation() treat
    // such a page as the one after the last question.
    return nullptr;
}

int pickedOption(const forms::Page& page)
{
    for (int option = 0; option < quiz::optionCount; ++option) {
        const auto* button = page.findChild<QAbstractButton*>(QStringLiteral("Option%1").arg(option + 1));
        if (button && button->isChecked())
            return option;
    }
    // Returns -1 when no option button is checked, so a press with nothing picked changes no
    // expectation.
    return -1;
}

QString label2Text(const forms::Page& page)
{
    const auto* label = page.findChild<QLabel*>(QStringLiteral("Label2"));
    return label ? label->text() : QStringLiteral("<no Label2>");
}

QString numberText(std::int64_t n)
{
    return QString::fromStdString(quiz::NumberText(n));
}

}  // namespace

QuizWatch::QuizWatch(forms::Program& program)
    : program_(program)
{
    // Installed on qApp so that it sees each page from the page's first event on; the destructor
    // removes it again.
    qApp->installEventFilter(this);
}

QuizWatch::~QuizWatch()
{
    qApp->removeEventFilter(this);
}

QString QuizWatch::violation() const
{
    const QString flow = flowViolation();
    return flow.isEmpty() ? textViolation() : flow;
}

forms::Page* QuizWatch::pageOnScreen() const
{
    forms::Page* found = nullptr;
    for (forms::Page* page : program_.pages().instances()) {
        if (!page->isVisible())
            continue;
        // A second visible page makes the answer nullptr, which flowViolation reports as a count
        // before it calls this.
        if (found)
            return nullptr;
        found = page;
    }
    return found;
}

bool QuizWatch::eventFilter(QObject* watched, QEvent* event)
{
    // A page gets events from its constructor on, so it is watched before its Load can run.
    if (auto* page = qobject_cast<forms::Page*>(watched)) {
        watch(page);
        // Spontaneous Show events come from the window system; only shows made by the program
        // count as opening a page.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            // The page that hands over stays on screen until the next one is shown.
            if (lastShown_ && !lastShown_->isVisible() && handOverFault_.isEmpty())
                handOverFault_ = lastShown_->objectName() + QStringLiteral(" was hidden before ")
                                 + page->objectName() + QStringLiteral(" was shown");
            lastShown_ = page;
            shown_ << page->objectName();
            // Connected after the page's own handler, so this sees each press once it has acted.
            if (auto* command = page->findChild<QAbstractButton*>(QStringLiteral("Command1")))
                connect(command, &QAbstractButton::clicked, this, [this, page] { pressed(page); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void QuizWatch::watch(forms::Page* page)
{
    // try_emplace adds a zero count only the first time a page is seen, so loadRan is connected
    // once per page however many events arrive.
    if (loads_.try_emplace(page, 0).second)
        connect(page, &forms::Page::loadRan, this, [this, page] { ++loads_[page]; });
}

void QuizWatch::pressed(forms::Page* page)
{
    const QString name = page->objectName();
    const quiz::QuizRow* row = questionRow(name);
    if (!row) {
        // A press on a page that is not a question is taken as Выход, the exit that flowViolation
        // expects to end the program.
        exitPressed_ = true;
        return;
    }
    const int picked = pickedOption(*page);
    if (picked < 0)
        return;
    // A right pick expects the mark to read the misses so far in NumberText form. A wrong pick
    // adds a miss for the page and for the score, and expects the text of that option's mark.
    if (picked == row->rightOption) {
        expectedMarks_[name] = numberText(misses_[name]);
        return;
    }
    ++misses_[name];
    ++wrongPresses_;
    expectedMarks_[name] = QString::fromUtf8(row->marks[picked]);
}

QString QuizWatch::flowViolation() const
{
    if (!handOverFault_.isEmpty())
        return handOverFault_;
    const QStringList order = pageOrder();
    // shown_ must be a prefix of the allowed order, so any skipped, repeated or out-of-order page
    // fails the check.
    if (shown_ != order.mid(0, shown_.size()))
        return QStringLiteral("pages opened in the order %1").arg(shown_.join(QStringLiteral(", ")));

    QStringList made;
    int onScreen = 0;
    for (const forms::Page* page : program_.pages().instances()) {
        made << page->objectName();
        onScreen += page->isVisible() ? 1 : 0;
        const auto loads = loads_.find(page);
        if (loads == loads_.end())
            return page->objectName() + QStringLiteral(" was made unseen");
        if (loads->second != 1)
            return QStringLiteral("%1 ran its Load %2 times").arg(page->objectName()).arg(loads->second);
    }
    // Made pages must match the opened ones exactly, so no page is made before its turn.
    if (made != shown_)
        return QStringLiteral("pages made: %1; opened: %2").arg(made.join(u','), shown_.join(u','));

    // Once the program has ended, the run is sound only if Выход was pressed, the status is 0 and
    // no page is left on screen.
    if (const auto status = program_.exitStatus()) {
        if (!exitPressed_ || *status != 0 || onScreen != 0)
            return QStringLiteral("the program ended with status %1, %2 pages on screen, Выход %3 pressed")
                .arg(*status).arg(onScreen).arg(exitPressed_ ? "was" : "not");
        return {};
    }
    if (exitPressed_)
        return QStringLiteral("Выход was pressed, but the program goes on");
    if (onScreen != 1)
        return QStringLiteral("%1 pages on screen").arg(onScreen);
    // onScreen is exactly 1 at this point, so pageOnScreen cannot return nullptr.
    const forms::Page* front = pageOnScreen();
    if (front->objectName() != shown_.last())
        return front->objectName() + QStringLiteral(" is on screen instead of ") + shown_.last();
    if (QApplication::activeWindow() != front)
        return front->objectName() + QStringLiteral(" is on screen but not the active window");
    return {};
}

QString QuizWatch::textViolation() const
{
    for (const forms::Page* page : program_.pages().instances()) {
        const QString name = page->objectName();
        // A page that is not a question expects the score: fullScore less every wrong press. A
        // question page never pressed with a pick expects an empty Label2.
        QString expected = numberText(quiz::fullScore - wrongPresses_);
        if (questionRow(name)) {
            const auto mark = expectedMarks_.find(name);
            expected = mark == expectedMarks_.end() ? QString() : mark->second;
        }
        const QString shown = label2Text(*page);
        if (shown != expected)
            return QStringLiteral("%1 shows \"%2\" in Label2 instead of \"%3\"").arg(name, shown, expected);
    }
    return {};
}
