// Bringing a window of the program forward when another launch asks for it: restored, raised and
// given the keyboard. The request comes with no user event of this program's, so on X11 the
// activation carries the server's time of now, which a window manager that refuses focus
// stealing compares with the user's last action elsewhere.
#pragma once

class QWidget;

namespace qt {

// The window itself, or while it is not yet shown the program's open modal box.
void bring_forward(QWidget& window);

} // namespace qt
