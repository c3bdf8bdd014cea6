#include "platform/qt/services/display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace qt {

namespace {

    std::string_view environment(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? value : "";
    }

} // namespace

std::string display_problem()
{
    // A platform chosen explicitly (offscreen, vnc, wayland) is the user's business.
    if (!environment("QT_QPA_PLATFORM").empty())
        return {};
    std::string_view display = environment("DISPLAY");
    if (display.empty()) {
        if (!environment("WAYLAND_DISPLAY").empty())
            return {};
        return "DISPLAY is not set";
    }
    Display* connection = XOpenDisplay(nullptr);
    if (!connection)
        return "the X display " + std::string(display) + " does not answer";
    XCloseDisplay(connection);
    return {};
}

} // namespace qt
