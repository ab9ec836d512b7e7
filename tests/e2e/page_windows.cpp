// Lists the windows that bear the given names, with their map states, in one look at the
// server: the end-to-end tests use it to find the quiz's pages by their captions while waiting,
// many times a second on what may be a busy machine.
// Usage: page_windows NAME...
// Prints "NAME WINDOW_ID MAP_STATE" for each such window, grouped by name in the order given;
// WINDOW_ID is decimal and MAP_STATE is IsUnMapped, IsUnviewable or IsViewable.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <clocale>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The window's name in UTF-8, from _NET_WM_NAME or else WM_NAME; empty without one.
std::string nameOf(Display* display, Window window)
{
    XTextProperty property{};
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    if (!XGetTextProperty(display, window, &property, netName) || !property.value) {
        if (!XGetWMName(display, window, &property) || !property.value)
            return {};
    }
    std::string name;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0) {
        name = list[0];
        XFreeStringList(list);
    }
    XFree(property.value);
    return name;
}

const char* mapStateName(int state)
{
    switch (state) {
    case IsViewable: return "IsViewable";
    case IsUnviewable: return "IsUnviewable";
    default: return "IsUnMapped";
    }
}

// Adds the window and those below it that bear one of the names, by name.
void collect(Display* display, Window window, std::map<std::string, std::vector<Window>>& found)
{
    const auto wanted = found.find(nameOf(display, window));
    if (wanted != found.end())
        wanted->second.push_back(window);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i)
        collect(display, children[i], found);
    if (children)
        XFree(children);
}

// A window may go away while it is looked at; it is then simply not listed.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char* argv[])
{
    std::setlocale(LC_ALL, "");
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreError);
    std::map<std::string, std::vector<Window>> found;
    for (int i = 1; i < argc; ++i)
        found[argv[i]];
    collect(display.get(), DefaultRootWindow(display.get()), found);
    for (int i = 1; i < argc; ++i) {
        for (Window& window : found[argv[i]]) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display.get(), window, &attributes))
                std::printf("%s %lu %s\n", argv[i], window, mapStateName(attributes.map_state));
        }
        found[argv[i]].clear();  // a name given twice is listed once
    }
    return 0;
}
