/*
 * Judges by the execute bits first and reads the first two bytes only when none is set; whatever
 * cannot be examined counts as no program.
 */
#include "platform/core/common_dialogs/program_file.h"

#include <filesystem>
#include <fstream>

namespace core {

bool is_program_file(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status))
        return false;
    constexpr fs::perms any_execute
        = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((status.permissions() & any_execute) != fs::perms::none)
        return true;
    // A file that cannot be opened or is shorter than two bytes fails the read and gives false.
    std::ifstream file(path, std::ios::binary);
    char start[2] = {};
    return file.read(start, sizeof start) && start[0] == '#' && start[1] == '!';
}

} // namespace core
