// The desktop back end's screen saver service: the freedesktop ScreenSaver service on the
// session bus, and the X server's own screen saver.
#pragma once

#include "platform/core/services/screen_saver_service.h"

namespace qt {

// The one service for the process, made on first use.
core::ScreenSaverService& desktop_screen_saver();

} // namespace qt
