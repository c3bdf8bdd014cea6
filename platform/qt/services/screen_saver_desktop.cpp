#include "platform/qt/services/screen_saver_desktop.h"

#include "platform/qt/services/screen_saver_dbus.h"
#include "platform/qt/services/screen_saver_x11.h"

namespace qt {

namespace {

    class DesktopScreenSaver final : public core::ScreenSaverService {
    public:
        // Some desktops run a saver of their own beside the X server's, so either one counts, and
        // ending tells both: each is harmless when the running saver is not its own.
        bool is_active() override { return m_dbus.is_active() || m_x11.is_active(); }

        void end() override
        {
            m_dbus.end();
            m_x11.end();
        }

    private:
        DBusScreenSaver m_dbus;
        X11ScreenSaver m_x11;
    };

} // namespace

core::ScreenSaverService& desktop_screen_saver()
{
    static DesktopScreenSaver service;
    return service;
}

} // namespace qt
