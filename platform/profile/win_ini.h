// The layer's own WIN.INI: $XDG_CONFIG_HOME/korvalen/win.ini, ~/.config when that variable is
// unset, empty or not an absolute path.
#pragma once

#include <string>

namespace profile {

std::string win_ini_directory();
std::string win_ini_path();

} // namespace profile
