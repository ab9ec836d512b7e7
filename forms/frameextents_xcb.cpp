#include "forms/frameextents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace forms {

namespace {

using namespace std::chrono_literals;

// Some window managers list the request as supported and never answer it for a window that is not
// mapped yet (fluxbox among them). The page waits for the answer with its event loop stopped, so a
// silent manager costs this much, once per run, before the first page appears; that page then
// opens placed by its client area.
constexpr auto patience = 500ms;
constexpr auto pollInterval = 1ms;

// xcb hands out its replies in malloc'ed memory.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

// The EWMH conversation: the properties a window manager keeps and the request it answers.
struct Atoms {
    xcb_atom_t supportingWmCheck;
    xcb_atom_t supported;
    xcb_atom_t requestFrameExtents;
    xcb_atom_t frameExtents;
};

Atoms internAtoms(xcb_connection_t* connection)
{
    const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                 "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3]};
}

// A property made of 32-bit values (windows, atoms, cardinals); empty if it is not there.
std::vector<uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type)
{
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

// The root window of the screen the toolkit opened, found without a round trip to the server.
xcb_window_t defaultRoot(xcb_connection_t* connection)
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        return XCB_WINDOW_NONE;
    std::free(host);
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; roots.rem > 0 && screen > 0; --screen)
        xcb_screen_next(&roots);
    return roots.rem > 0 ? roots.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A running window manager names a window of its own that names itself again; one that has gone
// away may leave its properties on the root window, but not that window.
bool managerListsFrameRequests(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms)
{
    const auto check = values(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW);
    if (check.size() != 1 || values(connection, check[0], atoms.supportingWmCheck, XCB_ATOM_WINDOW) != check)
        return false;
    const auto supported = values(connection, root, atoms.supported, XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) != supported.end();
}

void requestFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, const Atoms& atoms)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms.requestFrameExtents;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// The frame is a property that the window manager sets on the window: left, right, top, bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window, const Atoms& atoms)
{
    const auto extents = values(connection, window, atoms.frameExtents, XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    const auto side = [&extents](int i) { return static_cast<int>(extents[i]); };
    return QMargins(side(0), side(2), side(1), side(3));
}

// The answer's change notice goes to the toolkit's own event queue, which must not be run from
// here: queued clicks would reach the page that is handing over. The property is read instead.
QMargins awaitFrameExtents(xcb_connection_t* connection, xcb_window_t window, const Atoms& atoms)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (const auto extents = frameExtents(connection, window, atoms))
            return *extents;
        if (std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(pollInterval);
    }
}

// The toolkit's connection to an X server; none on other platforms, the offscreen one among them,
// which may offer an X11 interface with no server behind it.
xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

const Atoms& ewmhAtoms(xcb_connection_t* connection)
{
    static const Atoms atoms = internAtoms(connection);
    return atoms;
}

}  // namespace

QMargins requestedFrameMargins(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return {};
    const xcb_window_t root = defaultRoot(connection);
    const Atoms& atoms = ewmhAtoms(connection);
    if (root == XCB_WINDOW_NONE || !managerListsFrameRequests(connection, root, atoms))
        return {};
    // Only now is the window made, unmapped, so that the window manager can be asked about it;
    // without a window manager it is made later, when it shows, as the toolkit would.
    const auto id = static_cast<xcb_window_t>(window.winId());
    requestFrameExtents(connection, root, id, atoms);
    return awaitFrameExtents(connection, id, atoms);
}

std::optional<QMargins> drawnFrameMargins(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!connection || id == XCB_WINDOW_NONE)
        return std::nullopt;
    return frameExtents(connection, id, ewmhAtoms(connection));
}

}  // namespace forms
