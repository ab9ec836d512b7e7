// Draws a label's text as the quiz's pages draw it, for the end-to-end tests to compare with what
// the screen shows. Run it on the same display as the quiz, so that fonts resolve alike.
// Usage: render_label TEXT POINTS regular|bold WIDTH HEIGHT OUTPUT.png
#include "forms/controls.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s TEXT POINTS regular|bold WIDTH HEIGHT OUTPUT.png\n", argv[0]);
        return 2;
    }
    // A score such as "-2" must reach the label, not the toolkit's option parser.
    int programNameOnly = 1;
    QApplication app(programNameOnly, argv);
    const bool bold = QByteArray(argv[3]) == "bold";
    forms::Label label(forms::designFont(std::atof(argv[2]), bold), nullptr);
    label.setTextColor(Qt::black);
    label.setText(QString::fromUtf8(argv[1]));
    label.resize(std::atoi(argv[4]), std::atoi(argv[5]));
    return label.grab().save(QString::fromLocal8Bit(argv[6])) ? 0 : 1;
}
