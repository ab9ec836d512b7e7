// The start-up benchmark's baseline: the least a Qt Widgets program does to put up a window of
// the quiz's first page's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(693, 156);
    window.show();
    return QApplication::exec();
}
