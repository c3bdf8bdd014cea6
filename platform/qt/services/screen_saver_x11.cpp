/*
 * Queries and resets the X server's screen saver over one connection held from constructor to
 * destructor; without that connection both calls do nothing.
 */
#include "platform/qt/services/screen_saver_x11.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace qt {

struct X11ScreenSaver::Connection {
    Display* display;
    bool has_extension;
};

X11ScreenSaver::X11ScreenSaver()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    int event_base = 0, error_base = 0;
    m_connection = new Connection { display,
        XScreenSaverQueryExtension(display, &event_base, &error_base) != 0 };
}

X11ScreenSaver::~X11ScreenSaver()
{
    if (m_connection == nullptr)
        return;
    XCloseDisplay(m_connection->display);
    delete m_connection;
}

bool X11ScreenSaver::is_active()
{
    if (m_connection == nullptr || !m_connection->has_extension)
        return false;
    XScreenSaverInfo info {};
    // Asks the server and waits for its reply on each call; a zero status means no information
    // came, which counts as not active.
    if (XScreenSaverQueryInfo(
            m_connection->display, DefaultRootWindow(m_connection->display), &info)
        == 0)
        return false;
    return info.state == ScreenSaverOn;
}

void X11ScreenSaver::end()
{
    // Forcing a reset is a core X request, so the extension is not needed here.
    if (m_connection == nullptr)
        return;
    XForceScreenSaver(m_connection->display, ScreenSaverReset);
    // Xlib only queues the request, and no later call is sure to push it out.
    XFlush(m_connection->display);
}

} // namespace qt
