/*
 * Asks a client to close its window by sending WM_DELETE_WINDOW, but only after the anonymous
 * helper has found that atom in the window's WM_PROTOCOLS list. The result tells the caller
 * whether the request could be delivered at all.
 */
#include "wmdelete.h"

namespace {

bool takesDeleteWindow(Display* display, Window window, Atom deleteWindow)
{
    Atom* protocols = nullptr;
    int count = 0;
    // A zero return means the window has no readable protocol list, so there is nothing to free
    // and the window counts as not taking the message.
    if (!XGetWMProtocols(display, window, &protocols, &count))
        return false;
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || protocols[i] == deleteWindow;
    XFree(protocols);
    return found;
}

}  // namespace

bool sendDeleteWindow(Display* display, Window window)
{
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!takesDeleteWindow(display, window, deleteWindow))
        return false;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(deleteWindow);
    message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, X delivers the event to the client that created the window. XSync
    // makes sure the request has gone out before the caller looks at the window again.
    const bool sent = XSendEvent(display, window, False, NoEventMask, &message) != 0;
    XSync(display, False);
    return sent;
}
