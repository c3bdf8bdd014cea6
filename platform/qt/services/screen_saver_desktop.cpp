#include "platform/qt/services/screen_saver_desktop.h"

#include "platform/qt/services/screen_saver_dbus.h"
#include "platform/qt/services/screen_saver_x11.h"

namespace qt {

namespace {

    class DesktopScreenSaver final : public core::ScreenSaverService {
    public:
        // Some desktops run a saver of their own beside the X server's, so any one counts, and
        // ending tells all: each is harmless when the running saver is not its own. Both bus
        // services are looked at every time, so that each goes on asking its own in the
        // background.
        bool is_active() override
        {
            const bool freedesktop = m_freedesktop.is_active();
            const bool gnome = m_gnome.is_active();
            return m_x11.is_active() || freedesktop || gnome;
        }

        void end() override
        {
            m_freedesktop.end();
            m_gnome.end();
            m_x11.end();
        }

    private:
        DBusScreenSaver m_freedesktop { DBusScreenSaver::freedesktop };
        DBusScreenSaver m_gnome { DBusScreenSaver::gnome };
        X11ScreenSaver m_x11;
    };

} // namespace

core::ScreenSaverService& desktop_screen_saver()
{
    static DesktopScreenSaver service;
    return service;
}

} // namespace qt
