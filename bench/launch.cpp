/*
 * Times a program's start-up as the X server sees it. LaunchWatch::on checks for the DAMAGE
 * extension and keeps its event base, which launch needs to recognise damage events. launch
 * watches the root window for mapped children and for any drawing, forks the program, waits first
 * for a top-level map and then for the first damage, and takes both times from just before the
 * fork. It then closes the window through sendDeleteWindow and reaps the child with wait4 for its
 * peak memory. On any failure the child is killed and reaped before launch returns empty.
 */
#include "launch.h"

#include "wmdelete.h"

#include <X11/extensions/Xdamage.h>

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
// Map and paint share one deadline counted from the launch; waiting for the end gets a fresh one
// after the close request.
constexpr auto patience = std::chrono::seconds(20);

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the next event that the test accepts, up to the deadline.
template <typename Test>
bool awaitEvent(Display* display, Clock::time_point deadline, Test accept)
{
    // Events already queued are drained before polling, since poll sees only unread bytes on the
    // connection, not Xlib's own queue.
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (accept(event))
                return true;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The wait is clamped at zero because a negative timeout would make poll wait forever.
        poll(&connection, 1, static_cast<int>(std::max<long>(left.count(), 0)));
    }
    return false;
}

// The exit status and resource use of the child once it has ended, or nullopt at the deadline.
std::optional<int> waitForEnd(pid_t child, rusage& usage, Clock::time_point deadline)
{
    int status = 0;
    // With WNOHANG, wait4 returns 0 while the child still runs; the 2 ms sleep keeps the loop from
    // spinning.
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A death by signal is reported as the shell does; SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Returns nullopt_t so that launch can return it directly, and reaps the killed child so that none
// is left a zombie.
std::nullopt_t fail(pid_t child, const char* program, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", program, what);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

}  // namespace

std::optional<LaunchWatch> LaunchWatch::on(Display* display)
{
    int eventBase = 0, errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "the display has no DAMAGE extension\n");
        return std::nullopt;
    }
    return LaunchWatch(display, eventBase);
}

LaunchWatch::LaunchWatch(Display* display, int damageEventBase)
    : display_(display)
    , damageEventBase_(damageEventBase)
{
}

std::optional<Launch> LaunchWatch::launch(const char* program)
{
    const Window root = DefaultRootWindow(display_);
    XSelectInput(display_, root, SubstructureNotifyMask);
    // Drawing into any window shows as damage to the root window that holds it.
    const Damage damage = XDamageCreate(display_, root, XDamageReportRawRectangles);
    // Discarding on sync drops whatever map or damage events are still queued.
    XSync(display_, True);  // forget the events of earlier launches

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Forced to xcb so the program's windows and drawing reach this X server. If exec fails,
        // the child exits with 127, maps nothing, and the parent gives up at the deadline.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) {
        std::perror(program);
        XDamageDestroy(display_, damage);
        return std::nullopt;
    }

    Window window = None;
    // Only maps reported to the root count, which are top-level windows; with no window manager
    // reparenting, the window mapped is the program's own.
    const bool mapped = awaitEvent(display_, start + patience, [&window, root](const XEvent& event) {
        if (event.type != MapNotify || event.xmap.event != root)
            return false;
        window = event.xmap.window;
        return true;
    });
    const double toMap = millisecondsSince(start);
    // Mapping draws nothing itself (the toolkit's windows have no background of the server's),
    // so the first damage is the program's first paint.
    const int damageNotify = damageEventBase_ + XDamageNotify;
    const bool painted = mapped && awaitEvent(display_, start + patience, [damageNotify](const XEvent& event) {
        return event.type == damageNotify;
    });
    const double toPaint = millisecondsSince(start);
    // The damage object is destroyed before any failure return, so one launch does not leave it
    // watching the next.
    XDamageDestroy(display_, damage);
    if (!mapped)
        return fail(child, program, "mapped no window");
    if (!painted)
        return fail(child, program, "painted nothing");
    if (!sendDeleteWindow(display_, window))
        return fail(child, program, "could not be asked to close its window");

    rusage usage{};
    const std::optional<int> status = waitForEnd(child, usage, Clock::now() + patience);
    if (!status)
        return fail(child, program, "did not end when its window was closed");
    if (*status != 0) {
        std::fprintf(stderr, "%s: ended with status %d\n", program, *status);
        return std::nullopt;
    }
    // On Linux ru_maxrss is given in kilobytes, which is why it is passed as peakKiB.
    return Launch{toMap, toPaint, usage.ru_maxrss};
}
