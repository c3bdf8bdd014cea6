// Whether a graphical desktop (a Wayland compositor or an X server) can be reached, checked
// before Qt starts: Qt ends the process with a core dump when it cannot open its display.
#pragma once

#include <string>

namespace qt {

// Empty when the display can be opened; otherwise why not, in a few words for the user.
std::string display_problem();

} // namespace qt
