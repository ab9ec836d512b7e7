// The quiz's window icon, built from bitmaps, must be what the committed .ico shows, at every size
// it has, so that the title bar and the task bar look as they did when the program read the .ico.
#include "pages/quizpages.h"

#include <QImage>
#include <QTest>

namespace {

QImage imageAt(const QIcon& icon, const QSize& size)
{
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheCommittedIconAtEachOfItsSizes()
    {
        const QIcon committed(QStringLiteral(HEATQUIZ_ASSETS_DIR "/icons/heatquiz.ico"));
        const QIcon built = pages::quizWindowIcon();

        QCOMPARE(committed.availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
        QCOMPARE(built.availableSizes(), committed.availableSizes());
        for (const QSize& size : committed.availableSizes()) {
            const QImage expected = imageAt(committed, size);
            QVERIFY(expected.hasAlphaChannel());
            QCOMPARE(imageAt(built, size), expected);
        }
    }
};

QTEST_MAIN(WindowIconTest)
#include "windowicon_test.moc"
