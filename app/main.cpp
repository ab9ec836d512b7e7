// heatquiz: five questions on the heat that burning fuel gives off, one page at a time.
// quiz/ holds the rules, forms/ the windows' life, pages/ the six pages themselves.
#include "forms/program.h"
#include "pages/quizpages.h"

#include <QApplication>

#include <algorithm>

int main(int argc, char* argv[])
{
    // The quiz reads no command line. The toolkit would take its own options from it (-style,
    // -reverse, -qwindowtitle, -qwindowgeometry...) and change the designed pages, so it is
    // given the program's name alone.
    int programNameOnly = std::min(argc, 1);
    QApplication app(programNameOnly, argv);
    QApplication::setApplicationName(QStringLiteral("heatquiz"));
    QApplication::setWindowIcon(pages::quizWindowIcon());

    forms::Program program;
    pages::QuizPages quiz(program);
    quiz.start();
    if (const auto status = program.exitStatus())
        return *status;
    return QApplication::exec();
}
