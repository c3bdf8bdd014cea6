// The desktop's screen saver through the freedesktop ScreenSaver interface on the session bus.
#pragma once

namespace qt {

class DBusScreenSaver {
public:
    // False as well when no such service answers on the session bus.
    bool is_active();
    // Switches the screen saver off and reports user activity; does not wait for an answer.
    void end();
};

} // namespace qt
