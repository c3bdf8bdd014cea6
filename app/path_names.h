// The paths of the schedule file and the help file, both in the executable's directory.
#pragma once

#include "platform/win16.h"

#include <string>
#include <string_view>

struct PathNames {
    // True when the schedule file's path fits its buffer; the paths are then to be used.
    bool fits = false;
    // The directory, the application name and ".INI". When the path does not fit, the path to
    // show the user instead; a module path that was cut short then ends in "...".
    std::string schedule_file;
    // The directory and "korvalen.hlp", or the directory alone when the name would not fit.
    std::string help_file;
};

// Builds both paths from the module path as GetModuleFileName gave it into a buffer of
// kPathSize - 1; a module path that fills that buffer may have been cut and is refused.
PathNames compose_path_names(std::string_view module_path, std::string_view app_name);

// Fills szIniFile and szHelpFileName from the module path. When the schedule file's path does
// not fit, says so in a message box, leaves both empty and returns FALSE.
BOOL make_path_names(std::string_view module_path);

// make_path_names with the executable's path.
BOOL MakePathNames();
