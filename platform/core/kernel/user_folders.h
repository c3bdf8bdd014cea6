// The user's own folders: the home folder and Korvalen's folders under the XDG base
// directories. A variable that is unset, empty or not an absolute path gives its default.
#pragma once

#include <string>

namespace kernel {

std::string home_directory();
// $XDG_CONFIG_HOME/korvalen, default ~/.config/korvalen.
std::string config_directory();
// $XDG_STATE_HOME/korvalen, default ~/.local/state/korvalen: what Korvalen keeps of its runs.
std::string state_directory();

// $XDG_DATA_HOME/korvalen, default ~/.local/share/korvalen: the user's files of Korvalen's where
// its own folder is not the user's.
std::string data_directory();

// Makes the folder and the folders above it that are missing, new ones for the user alone.
// False, with errno set, when it cannot be made or is not a folder.
bool make_private_directory(const std::string& path);

} // namespace kernel
