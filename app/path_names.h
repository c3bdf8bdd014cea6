// The paths of the schedule file and the help file. The help file is in the executable's
// directory; the schedule file is there too when that folder is the user's (a per-user install),
// else in the user's data folder (a system install, a read-only copy).
#pragma once

#include "platform/win16.h"

#include <string>
#include <string_view>

struct PathNames {
    // True when the schedule file's path fits its buffer; the paths are then to be used.
    bool fits = false;
    // The folder, the application name and ".INI". When the path does not fit, the path to
    // show the user instead; a module path that was cut short then ends in "...".
    std::string schedule_file;
    // The directory and "korvalen.hlp", or the directory alone when the name would not fit.
    std::string help_file;
    // Where the schedule file lives in the user's data folder: the file of that name beside the
    // program, which the data folder takes in (MoveInUserDataFile). Empty when it lives beside
    // the program.
    std::string beside_program;
};

// Builds the paths from the module path as GetModuleFileName gave it into a buffer of
// kPathSize - 1; a module path that fills that buffer may have been cut and is refused.
// schedule_folder, with its trailing '/', is the schedule file's folder when that is not the
// executable's directory.
PathNames compose_path_names(
    std::string_view module_path, std::string_view app_name, std::string_view schedule_folder = {});

// compose_path_names with the schedule file's folder as the rule gives it for this executable.
PathNames path_names_for(std::string_view module_path, std::string_view app_name);

// Fills szIniFile and szHelpFileName from the module path, and takes a schedule file beside the
// program into the data folder. When the schedule file's path does not fit, says so in a message
// box, leaves both empty and returns FALSE.
BOOL make_path_names(std::string_view module_path);

// make_path_names with the executable's path.
BOOL MakePathNames();
