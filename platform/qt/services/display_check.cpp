#include "platform/qt/services/display_check.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace qt {

namespace {

    std::string_view environment(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? value : "";
    }

    // A name that is not a path is a socket in XDG_RUNTIME_DIR, as the Wayland library takes it.
    bool wayland_answers(std::string_view display)
    {
        std::string path(display);
        if (path.front() != '/') {
            std::string_view runtime = environment("XDG_RUNTIME_DIR");
            if (runtime.empty())
                return false;
            path = std::string(runtime) + "/" + path;
        }
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int socket_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket_fd < 0)
            return false;
        const bool answers
            = connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(socket_fd);
        return answers;
    }

    bool x_answers()
    {
        Display* connection = XOpenDisplay(nullptr);
        if (!connection)
            return false;
        XCloseDisplay(connection);
        return true;
    }

} // namespace

// Qt takes the Wayland compositor when one answers, else the X server (Xwayland included).
std::string display_problem()
{
    // A platform chosen explicitly (offscreen, vnc, wayland) is the user's business.
    if (!environment("QT_QPA_PLATFORM").empty())
        return {};
    // A compositor that started the program hands it its connection ready-made.
    if (!environment("WAYLAND_SOCKET").empty())
        return {};
    const std::string_view wayland = environment("WAYLAND_DISPLAY");
    if (!wayland.empty() && wayland_answers(wayland))
        return {};
    const std::string_view display = environment("DISPLAY");
    if (!display.empty() && x_answers())
        return {};
    const std::string wayland_name = "the Wayland display " + std::string(wayland);
    const std::string x_name = "the X display " + std::string(display);
    if (wayland.empty())
        return display.empty() ? "neither WAYLAND_DISPLAY nor DISPLAY is set"
                               : x_name + " does not answer";
    if (display.empty())
        return wayland_name + " does not answer and DISPLAY is not set";
    return "neither " + wayland_name + " nor " + x_name + " answers";
}

} // namespace qt
