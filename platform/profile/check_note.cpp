#include "platform/api/check_note.h"

#include "platform/core/kernel/user_folders.h"
#include "platform/profile/descriptor.h"
#include "platform/profile/ini_file_io.h"
#include "platform/profile/path_parts.h"
#include "platform/profile/run_record_name.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The note is one line: the moment in seconds since the epoch, in twenty digits.
constexpr ssize_t kNoteSize = 21;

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

// The note changes at every check, every 30 seconds all day, so it is rewritten in place with
// one write of a fixed length, not replaced through a synced temporary file: a note that a power
// loss sets back only offers runs again that the run records already hold, which the offer
// passes over.
BOOL WriteCheckNote(LPCSTR lpszIniFile, int nSet, std::time_t when)
{
    const std::string path = note_path(lpszIniFile, nSet);
    constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    profile::Descriptor note(::open(path.c_str(), kFlags, 0600));
    if (note.get() < 0 && errno == ENOENT
        && kernel::make_private_directory(profile::directory_of(path)))
        note = profile::Descriptor(::open(path.c_str(), kFlags, 0600));
    if (note.get() < 0)
        return FALSE;
    char line[kNoteSize + 1];
    std::snprintf(line, sizeof line, "%020lld\n", static_cast<long long>(when));
    struct stat status { };
    const bool written = ::pwrite(note.get(), line, kNoteSize, 0) == kNoteSize
        && ::fstat(note.get(), &status) == 0
        && (status.st_size == kNoteSize || ::ftruncate(note.get(), kNoteSize) == 0);
    return written ? TRUE : FALSE;
}
