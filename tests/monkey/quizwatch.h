#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>

namespace forms {
class Page;
class Program;
}  // namespace forms

// Watches one run of the quiz from outside its pages: which pages are made, loaded and shown, in
// which order, and what each press of "Далее" ought to leave in the mark labels and the score.
// Install it before the quiz starts, so that it sees the first page being made.
class QuizWatch : public QObject {
    Q_OBJECT

public:
    explicit QuizWatch(forms::Program& program);
    ~QuizWatch() override;

    // Empty while the run is sound; otherwise what has gone wrong.
    QString violation() const;

    // The one page on screen, or nullptr when there is none or more than one.
    forms::Page* pageOnScreen() const;
    bool resultShown() const { return shown_.contains(QStringLiteral("Form11")); }
    std::int64_t wrongPresses() const { return wrongPresses_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(forms::Page* page);
    void pressed(forms::Page* page);
    QString flowViolation() const;
    QString textViolation() const;

    forms::Program& program_;
    std::map<const forms::Page*, int> loads_;
    QStringList shown_;
    const forms::Page* lastShown_ = nullptr;
    QString handOverFault_;
    std::map<QString, int> misses_;
    std::map<QString, QString> expectedMarks_;
    std::int64_t wrongPresses_ = 0;
    bool exitPressed_ = false;
};
