// Closes a window as a window manager's close box would. Usage: close_window WINDOW_ID
#include "wmdelete.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const bool sent = sendDeleteWindow(display, std::strtoul(argv[1], nullptr, 0));
    XCloseDisplay(display);
    if (!sent)
        std::fprintf(stderr, "window %s does not take WM_DELETE_WINDOW\n", argv[1]);
    return sent ? 0 : 1;
}
