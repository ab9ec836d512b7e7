#pragma once

#include <X11/Xlib.h>

// Asks a top-level window to close the way a window manager's close box does: with a
// WM_DELETE_WINDOW message, which the client answers as it likes. (Destroying the window or
// killing the client, as xdotool and xkill do, would bypass the program's own answer.)
// False when the window does not take the message, whose client a window manager would kill
// instead, or when it cannot be sent.
bool sendDeleteWindow(Display* display, Window window);
