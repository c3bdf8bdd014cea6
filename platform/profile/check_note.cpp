#include "platform/api/check_note.h"

#include "platform/core/kernel/user_folders.h"
#include "platform/profile/ini_file_io.h"
#include "platform/profile/path_parts.h"
#include "platform/profile/run_record_name.h"

#include <charconv>
#include <string>
#include <sys/stat.h>

namespace {

// The note is one line: the moment in seconds since the epoch.
std::string note_path(LPCSTR lpszIniFile, int nSet)
{
    return kernel::state_directory() + "/"
        + profile::set_state_file_name(lpszIniFile, nSet, ".checked");
}

} // namespace

BOOL ReadCheckNote(LPCSTR lpszIniFile, int nSet, std::time_t* when)
{
    const profile::FileRead read = profile::read_file(note_path(lpszIniFile, nSet));
    if (!read.exists || read.error != 0)
        return FALSE;
    std::string_view text = read.bytes.view();
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return FALSE;
    *when = static_cast<std::time_t>(seconds);
    return TRUE;
}

BOOL WriteCheckNote(LPCSTR lpszIniFile, int nSet, std::time_t when)
{
    const std::string path = note_path(lpszIniFile, nSet);
    if (!kernel::make_private_directory(profile::directory_of(path)))
        return FALSE;
    const std::string text = std::to_string(static_cast<long long>(when)) + "\n";
    struct stat previous { };
    const bool exists = ::stat(path.c_str(), &previous) == 0;
    return profile::replace_file(path, { text }, exists ? &previous : nullptr).error == 0 ? TRUE
                                                                                          : FALSE;
}
