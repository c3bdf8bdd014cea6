/*
 * Works out where the schedule file and the help file live and puts the results in the global path
 * buffers. MakePathNames fetches the module path, path_names_for picks the folder by whether the
 * program's directory is the user's, and compose_path_names builds the strings without touching
 * globals. make_path_names then either refuses paths that do not fit or lets move_in_schedule_file
 * settle which schedule file is used, and copies the outcome.
 */
#include "app/path_names.h"

#include "app/schedule_move_report.h"
#include "program/globals.h"

#include <cstdio>

namespace {

constexpr std::string_view kHelpFileName = "korvalen.hlp";
// GetModuleFileName is given one byte less than the buffer, so a path that fills what it is
// given may have been cut.
constexpr int kModulePathSize = kPathSize - 1;

// Length of the directory with its trailing '/'; 0 when the path holds no '/'.
std::size_t directory_length(std::string_view module_path)
{
    // "/opt/k/prog" gives 7, the length of "/opt/k/".
    const auto separator = module_path.rfind('/');
    return separator == std::string_view::npos ? 0 : separator + 1;
}

void copy_path(char (&buffer)[kPathSize], const std::string& path)
{
    std::snprintf(buffer, sizeof buffer, "%s", path.c_str());
}

void tell_path_too_long(const PathNames& names)
{
    // beside_program is also empty when the module path itself was refused, where only a shorter
    // program folder helps.
    const char* remedy = names.beside_program.empty()
        ? "Install Korvalen in a folder with a shorter path (cmake --install with --prefix)."
        : "Set XDG_DATA_HOME to a folder with a shorter path.";
    std::snprintf(szString, sizeof szString,
        "The schedule file's path is longer than %d characters, so Korvalen cannot keep its "
        "schedule there:\n%s\n%s",
        kPathSize - 1, names.schedule_file.c_str(), remedy);
    MessageBox(0, szString, nullptr, MB_ICONEXCLAMATION);
}

} // namespace

PathNames compose_path_names(
    std::string_view module_path, std::string_view app_name, std::string_view schedule_folder)
{
    PathNames names;
    // A buffer of kModulePathSize holds one character less plus the terminating null, so a path of
    // that length may be cut. The early return leaves fits false and help_file empty.
    if (module_path.size() >= kModulePathSize - 1) {
        names.schedule_file = std::string(module_path) + "...";
        return names;
    }
    const std::string directory(module_path.substr(0, directory_length(module_path)));
    const std::string file_name = std::string(app_name) + ".INI";
    if (schedule_folder.empty()) {
        names.schedule_file = directory + file_name;
    } else {
        names.schedule_file = std::string(schedule_folder) + file_name;
        names.beside_program = directory + file_name;
    }
    // Both candidates must fit, because move_in_schedule_file may return either one. The strict
    // comparison leaves room for the terminating null.
    names.fits = names.schedule_file.size() < kPathSize && names.beside_program.size() < kPathSize;
    // The help file's name is added only to a directory of at most 137 characters, one less
    // than the schedule file's name allows.
    names.help_file = directory;
    if (directory.size() + kHelpFileName.size() < kPathSize - 1)
        names.help_file += kHelpFileName;
    return names;
}

PathNames path_names_for(std::string_view module_path, std::string_view app_name)
{
    const std::string directory(module_path.substr(0, directory_length(module_path)));
    if (IsUsersFolder(directory.c_str()))
        return compose_path_names(module_path, app_name);
    return compose_path_names(module_path, app_name, GetUserDataFolder());
}

BOOL make_path_names(std::string_view module_path)
{
    const PathNames names = path_names_for(module_path, szAppName);
    if (!names.fits) {
        // Both buffers are emptied so that no half-made path stays behind for later code.
        szIniFile[0] = '\0';
        szHelpFileName[0] = '\0';
        tell_path_too_long(names);
        return FALSE;
    }
    std::string schedule_file = names.schedule_file;
    // An empty beside_program means the schedule file already belongs in the program's directory,
    // so there is nothing to move.
    if (!names.beside_program.empty())
        schedule_file = move_in_schedule_file(names.beside_program, names.schedule_file);
    copy_path(szIniFile, schedule_file);
    copy_path(szHelpFileName, names.help_file);
    return TRUE;
}

BOOL MakePathNames()
{
    char szDirectoryName[kPathSize] = {};
    const int length = GetModuleFileName(hInst, szDirectoryName, kModulePathSize);
    return make_path_names(std::string_view(szDirectoryName, static_cast<std::size_t>(length)));
}
