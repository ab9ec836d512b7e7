// Draws a label's texts as the quiz's pages draw them, for the end-to-end tests to compare with
// what the screen shows. Run it on the same display as the quiz, so that fonts resolve alike.
// It draws every text a test will look for in one go, since starting it costs far more than
// drawing. The output's format follows its name (.ppm, .png...).
// Usage: render_label POINTS regular|bold WIDTH HEIGHT TEXT OUTPUT [WIDTH HEIGHT TEXT OUTPUT]...
#include "forms/controls.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    constexpr int firstLook = 3;
    constexpr int argumentsPerLook = 4;
    if (argc < firstLook + argumentsPerLook || (argc - firstLook) % argumentsPerLook != 0) {
        std::fprintf(stderr, "usage: %s POINTS regular|bold WIDTH HEIGHT TEXT OUTPUT [WIDTH HEIGHT TEXT OUTPUT]...\n",
                     argv[0]);
        return 2;
    }
    // A score such as "-2" must reach the label, not the toolkit's option parser.
    int programNameOnly = 1;
    QApplication app(programNameOnly, argv);
    const bool bold = QByteArray(argv[2]) == "bold";
    forms::Label label(forms::designFont(std::atof(argv[1]), bold), nullptr);
    label.setTextColor(Qt::black);
    for (char** look = argv + firstLook; look < argv + argc; look += argumentsPerLook) {
        label.resize(std::atoi(look[0]), std::atoi(look[1]));
        label.setText(QString::fromUtf8(look[2]));
        if (!label.grab().save(QString::fromLocal8Bit(look[3]))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], look[3]);
            return 1;
        }
    }
    return 0;
}
