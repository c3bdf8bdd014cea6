// The desktop back end's screen saver service: the freedesktop and the GNOME screen saver
// services on the session bus, and the X server's own screen saver.
#pragma once

#include "platform/core/services/screen_saver_service.h"

namespace qt {

// The one service for the process. Made by the first call: call it once the main window is up,
// so that the bus connection and the X connection are open before a time check asks.
core::ScreenSaverService& desktop_screen_saver();

} // namespace qt
