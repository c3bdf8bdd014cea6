// Marks a window that must not be missed as urgent: the urgency hint from the start, and as
// soon as the window is on screen the window manager's demands-attention and above states (a
// window manager takes those only as requests for a window it has taken on).
#pragma once

class QWidget;

namespace qt {

// Call before the window is first shown. The marks go with the window when it is destroyed;
// the window manager drops demands-attention by itself once the user gives the window the focus.
void mark_urgent(QWidget& window);

} // namespace qt
