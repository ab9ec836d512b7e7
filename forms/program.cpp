/*
 * Runs every event handler behind one guard and ends the program in one of two ways. An exception
 * escaping a handler is reported and ends with status 1, while EndProgram ends with status 0. The
 * first end records its status, hides every page instance and asks the event loop to exit. After
 * that, further handlers and ends do nothing.
 */
#include "forms/program.h"

#include "forms/page.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

namespace forms {

void showRunTimeError(const QString& message)
{
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                          QCoreApplication::translate("forms", "Run-time error:\n%1").arg(message));
}

Program::Program(ErrorReporter reportError)
    : reportError_(std::move(reportError))
{
}

void Program::EndProgram()
{
    end(0);
}

void Program::runHandler(const std::function<void()>& handler)
{
    if (exitStatus_)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        reportError_(QString::fromUtf8(error.what()));
        end(1);
    } catch (...) {
        reportError_(QCoreApplication::translate("forms", "unknown error"));
        end(1);
    }
}

void Program::end(int status)
{
    // A second call keeps the first status, so a later error cannot turn an ended 0 into a 1.
    if (exitStatus_)
        return;
    exitStatus_ = status;
    // Hidden pages would otherwise keep windows, and with them the process, alive.
    for (Page* page : pages_.instances())
        page->hide();
    QCoreApplication::exit(status);
}

}  // namespace forms
