// A stand-in for a window manager that says it tells a window's frame before the window maps
// (_NET_REQUEST_FRAME_EXTENTS) and then never does: it names itself on a check window as a
// running manager does, lists the request as supported, and answers nothing. It manages no
// window, so windows keep no frame and stay where their clients put them. It only counts the
// requests it hears, in the check window's _FRAME_REQUESTS_HEARD, for the tests to read. Runs
// until killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <initializer_list>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Window check = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
    const Atom checkProperty = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom heard = XInternAtom(display, "_FRAME_REQUESTS_HEARD", False);
    const auto setCount = [&](long count) {
        XChangeProperty(display, check, heard, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&count), 1);
    };
    // Requests are sent to the root window for whoever listens to its children's changes.
    XSelectInput(display, root, SubstructureNotifyMask);
    setCount(0);
    for (Window named : {root, check})
        XChangeProperty(display, named, checkProperty, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    const char name[] = "silent";
    XChangeProperty(display, check, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name), sizeof name - 1);
    const Atom supported[] = {checkProperty, request};
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 2);
    XFlush(display);
    for (long count = 0;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == request) {
            setCount(++count);
            XFlush(display);
        }
    }
}
