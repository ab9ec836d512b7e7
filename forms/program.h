#pragma once

#include "forms/pageframes.h"
#include "forms/pageregistry.h"

#include <QString>

#include <functional>
#include <optional>

namespace forms {

// Shows the run time's message for an error that no handler caught.
void showRunTimeError(const QString& message);

// The program around the pages: their instances, the frame the window manager draws around them,
// the way every event handler is run, and the two ways the program ends (its own EndProgram, or a
// run-time error).
class Program {
public:
    using ErrorReporter = std::function<void(const QString& message)>;

    explicit Program(ErrorReporter reportError = showRunTimeError);

    PageRegistry& pages() { return pages_; }
    PageFrames& frames() { return frames_; }

    // Ends the program at once with status 0, whatever pages are loaded.
    void EndProgram();

    // Runs one event handler. An exception that escapes it is a run-time error: the rest of
    // the handler is skipped, the message is shown, and the program ends with status 1.
    void runHandler(const std::function<void()>& handler);

    // Set once the program has ended; main returns it if the end came before the event loop.
    std::optional<int> exitStatus() const { return exitStatus_; }

private:
    void end(int status);

    ErrorReporter reportError_;
    PageRegistry pages_;
    PageFrames frames_;
    std::optional<int> exitStatus_;
};

}  // namespace forms
