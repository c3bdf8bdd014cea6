// The desktop's running screen saver, seen as a window of the class "WindowsScreenSaverClass":
// FindWindow finds it while the screen saver runs, and WM_DESTROY posted to it ends the saver.
#pragma once

#include "platform/api/types.h"

namespace core {

// A hidden layer window standing for the running screen saver, or 0 when none runs (or the back
// end cannot tell). The same window is returned every time.
HWND FindScreenSaverWindow();

} // namespace core
