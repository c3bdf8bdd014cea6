// The X server's own screen saver (the MIT-SCREEN-SAVER extension), on a connection of its own.
#pragma once

namespace qt {

class X11ScreenSaver {
public:
    X11ScreenSaver();
    ~X11ScreenSaver();
    X11ScreenSaver(const X11ScreenSaver&) = delete;
    X11ScreenSaver& operator=(const X11ScreenSaver&) = delete;

    // False without an X display or without the extension.
    bool is_active();
    // Resets the saver as user input would; nothing happens without an X display.
    void end();

private:
    struct Connection;
    Connection* m_connection = nullptr; // null: no X display
};

} // namespace qt
