#pragma once

#include <X11/Xlib.h>

#include <optional>

// One launch of a program on the xcb platform, seen from the X server.
struct Launch {
    double millisecondsToMap;  // from just before the launch to its first top-level window mapped
    long peakKiB;              // the process's peak resident memory over its whole life
};

// Launches the program, waits for its first window to be mapped, closes that window as a window
// manager would and waits for the program to end with status 0. Expects a display with no window
// manager and no other client mapping windows. Empty, with the reason on stderr, on any failure.
std::optional<Launch> launchOnce(Display* display, const char* program);
