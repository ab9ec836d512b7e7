// The start-up benchmark's main baseline: a plain Qt Widgets program that puts up what the quiz's
// first page shows, as directly as Qt allows: the same picture, three option buttons, a "Далее"
// button in the serif face and a bold, empty label, at the same places.
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(693, 156);

    // Read as the BMP it is: left to guess the format, Qt would first load every image plugin
    // and ask each whether it reads the file.
    QImageReader bitmap(QStringLiteral(":/pictures/Form1.bmp"), "bmp");
    bitmap.setAutoDetectImageFormat(false);
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap::fromImage(bitmap.read()));
    picture->setGeometry(0, -8, 697, 121);
    for (int i = 0; i < 3; ++i)
        (new QRadioButton(&window))->setGeometry(56, 32 + 28 * i, 17, 17);

    QFont serif(QStringLiteral("Times New Roman"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSizeF(14.25);
    auto* next = new QPushButton(QStringLiteral("Далее"), &window);
    next->setFont(serif);
    next->setGeometry(320, 120, 81, 33);
    serif.setPointSizeF(20.25);
    serif.setBold(true);
    auto* mark = new QLabel(&window);
    mark->setFont(serif);
    mark->setGeometry(248, 120, 65, 33);

    window.show();
    return QApplication::exec();
}
