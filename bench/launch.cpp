#include "launch.h"

#include "wmdelete.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto patience = std::chrono::seconds(20);

// The first top-level window mapped before the deadline, or None.
Window waitForMap(Display* display, Clock::time_point deadline)
{
    const Window root = DefaultRootWindow(display);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root)
                return event.xmap.window;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&connection, 1, static_cast<int>(std::max<long>(left.count(), 0)));
    }
    return None;
}

// The exit status and resource use of the child once it has ended, or nullopt at the deadline.
std::optional<int> waitForEnd(pid_t child, rusage& usage, Clock::time_point deadline)
{
    int status = 0;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::nullopt_t fail(pid_t child, const char* program, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", program, what);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

}  // namespace

std::optional<Launch> launchOnce(Display* display, const char* program)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);  // forget the maps of earlier launches

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) {
        std::perror(program);
        return std::nullopt;
    }

    const Window window = waitForMap(display, start + patience);
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (window == None)
        return fail(child, program, "mapped no window");
    if (!sendDeleteWindow(display, window))
        return fail(child, program, "could not be asked to close its window");

    rusage usage{};
    const std::optional<int> status = waitForEnd(child, usage, Clock::now() + patience);
    if (!status)
        return fail(child, program, "did not end when its window was closed");
    if (*status != 0) {
        std::fprintf(stderr, "%s: ended with status %d\n", program, *status);
        return std::nullopt;
    }
    return Launch{milliseconds, usage.ru_maxrss};
}
