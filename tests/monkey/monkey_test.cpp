// Random runs of the real quiz pages, offscreen. After every event the watch checks the flow of
// pages and what their labels show; a failure names the seed that replays it:
//   HEATQUIZ_MONKEY_SEED=<seed> ctest -R monkey
#include "monkey.h"
#include "quizwatch.h"

#include "forms/page.h"
#include "forms/program.h"
#include "pages/quizpages.h"

#include <QCoreApplication>
#include <QTest>

#include <random>

namespace {

constexpr int runs = 8;
constexpr int eventsPerRun = 1000;

std::uint64_t firstSeed()
{
    bool given = false;
    const std::uint64_t seed = qEnvironmentVariable("HEATQUIZ_MONKEY_SEED").toULongLong(&given);
    return given ? seed : std::random_device{}();
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomRun_data();
    void randomRun();
    void cleanupTestCase();

private:
    int runsThatReachedTheResult_ = 0;
};

void MonkeyTest::randomRun_data()
{
    QTest::addColumn<std::uint64_t>("seed");
    const std::uint64_t first = firstSeed();
    qInfo("HEATQUIZ_MONKEY_SEED=%llu", static_cast<unsigned long long>(first));
    for (int run = 0; run < runs; ++run)
        QTest::addRow("run %d", run + 1) << first + run;
}

void MonkeyTest::randomRun()
{
    QFETCH(std::uint64_t, seed);
    QStringList errors;
    forms::Program program([&errors](const QString& message) { errors << message; });
    pages::QuizPages quiz(program);
    QuizWatch watch(program);
    Monkey monkey(seed);

    quiz.start();
    QString last = QStringLiteral("the start");
    int event = 0;
    for (;; ++event) {
        // What the event loop would do between two inputs, such as activating a new page.
        QCoreApplication::processEvents();
        const QString wrong = watch.violation();
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("seed %1, after event %2 (%3): %4")
                                                 .arg(seed).arg(event).arg(last, wrong)));
        if (program.exitStatus() || event == eventsPerRun)
            break;
        last = monkey.act(*watch.pageOnScreen());
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    if (watch.resultShown())
        ++runsThatReachedTheResult_;
    qInfo("seed %llu: %d events, %lld of them wrong presses, %s", static_cast<unsigned long long>(seed), event,
          static_cast<long long>(watch.wrongPresses()),
          program.exitStatus() ? "ended by Выход" : watch.resultShown() ? "on the result page" : "still on a question");
}

void MonkeyTest::cleanupTestCase()
{
    // Without runs that reach the result page the score would go unchecked.
    QVERIFY(runsThatReachedTheResult_ > 0);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
