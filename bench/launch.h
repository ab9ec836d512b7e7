#pragma once

#include <X11/Xlib.h>

#include <optional>

// One launch of a program on the xcb platform, seen from the X server.
struct Launch {
    double millisecondsToMap;    // from just before the launch to its first top-level window mapped
    double millisecondsToPaint;  // from just before the launch to the first pixels it drew on screen
    long peakKiB;                // the process's peak resident memory over its whole life
};

// Watches a display for launches: the windows mapped on it and what is drawn there.
class LaunchWatch {
public:
    // Empty, with the reason on stderr, if the display lacks the DAMAGE extension.
    static std::optional<LaunchWatch> on(Display* display);

    // Launches the program, waits for its first window to be mapped and painted, closes that
    // window as a window manager would and waits for the program to end with status 0. Expects
    // a display with no window manager and no other client drawing. Empty, with the reason on
    // stderr, on any failure.
    std::optional<Launch> launch(const char* program);

private:
    LaunchWatch(Display* display, int damageEventBase);

    Display* display_;
    int damageEventBase_;
};
