// The X11 requests behind an urgent window, on Qt's own display connection. They do nothing
// where the desktop is not X11.
#pragma once

#include <QtGui/qwindowdefs.h>

namespace qt {

// Sets the urgency hint in the window's WM_HINTS, which the window owns and taskbars flag.
void set_urgency_hint(WId window);
// Asks the window manager, for a window it has taken on, for the states that keep the window
// above other windows and show that it demands attention.
void ask_for_attention(WId window);

} // namespace qt
