// Watches an X display without a window manager for top-level windows mapped with a given title and
// prints, for each, "mapped_ns=N" on CLOCK_MONOTONIC as its MapNotify arrives, the clock of the
// kernel's trace. Ends after COUNT such windows or SECONDS, whichever comes first. It prints
// "watching" once its selection on the root window is in place, so that no map before it can be
// missed. Usage: map_watch TITLE COUNT SECONDS
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

long long monotonic_ns()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string window_name(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection,
        xcb_get_property(
            connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr);
    if (reply == nullptr)
        return {};
    std::string name(static_cast<const char*>(xcb_get_property_value(reply)),
        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: map_watch TITLE COUNT SECONDS\n");
        return 2;
    }
    const std::string title = argv[1];
    const int count = std::atoi(argv[2]);
    const long long deadline_ns = monotonic_ns() + std::atoll(argv[3]) * 1000000000LL;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_watch: no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("watching\n");
    std::fflush(stdout);

    int seen = 0;
    pollfd wait { xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (seen < count) {
        const long long left_ms = (deadline_ns - monotonic_ns()) / 1000000;
        if (left_ms <= 0)
            break;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The moment the event came, before the round trip that reads the window's name.
            const long long at_ns = monotonic_ns();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (window_name(connection, map->window) == title) {
                    std::printf("mapped_ns=%lld\n", at_ns);
                    std::fflush(stdout);
                    ++seen;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            break;
        poll(&wait, 1, static_cast<int>(left_ms));
    }
    xcb_disconnect(connection);
    return seen == count ? 0 : 1;
}
