#include "platform/api/run_records.h"

#include "platform/core/kernel/user_folders.h"
#include "platform/profile/descriptor.h"
#include "platform/profile/ini_file_io.h"
#include "platform/profile/line_tail.h"
#include "platform/profile/path_parts.h"
#include "platform/profile/run_record_name.h"
#include "platform/profile/temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file is the user's own, like the folder it is in.
constexpr mode_t kRecordFileMode = 0600;

// Non-blocking, so that a FIFO in the file's place can neither hang the program nor pass for
// the file.
profile::Descriptor open_regular(const std::string& path, int flags, int& error)
{
    profile::Descriptor fd(
        ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, kRecordFileMode));
    if (fd.get() < 0) {
        error = errno;
        return fd;
    }
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0) {
        error = errno;
        return profile::Descriptor();
    }
    if (!S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return profile::Descriptor();
    }
    return fd;
}

profile::Descriptor open_for_append(const std::string& path, int& error)
{
    // Read as well, to look at the last byte.
    constexpr int kFlags = O_RDWR | O_APPEND | O_CREAT;
    profile::Descriptor fd = open_regular(path, kFlags, error);
    if (fd.get() < 0 && error == ENOENT) {
        if (!kernel::make_private_directory(profile::directory_of(path))) {
            error = errno;
            return fd;
        }
        fd = open_regular(path, kFlags, error);
    }
    return fd;
}

// Whether the file's last byte is a line break, as every whole line ends; an empty file counts
// as ending well.
bool ends_with_line_break(int fd)
{
    struct stat status { };
    if (::fstat(fd, &status) != 0 || status.st_size == 0)
        return true;
    char last = '\n';
    return ::pread(fd, &last, 1, status.st_size - 1) != 1 || last == '\n';
}

int write_whole(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

RunRecordFile::RunRecordFile(LPCSTR lpszIniFile, int nSet)
    : m_path(kernel::state_directory() + "/" + profile::run_record_file_name(lpszIniFile, nSet))
{
}

BOOL RunRecordFile::prepare() { return open_for_append(m_path, m_error).get() >= 0 ? TRUE : FALSE; }

BOOL RunRecordFile::append(const std::string& line)
{
    const profile::Descriptor fd = open_for_append(m_path, m_error);
    if (fd.get() < 0)
        return FALSE;
    std::string bytes;
    bytes.reserve(line.size() + 2);
    if (!ends_with_line_break(fd.get()))
        bytes += '\n';
    bytes += line;
    bytes += '\n';
    // One write takes the whole line; the loop only finishes one that the disk cut short.
    if (const int error = write_whole(fd.get(), bytes)) {
        m_error = error;
        return FALSE;
    }
    return TRUE;
}

RunRecordFile::Tail RunRecordFile::newest(std::size_t count) const
{
    Tail tail;
    int error = 0;
    const profile::Descriptor fd = open_regular(m_path, O_RDONLY, error);
    if (fd.get() < 0) {
        if (error != ENOENT) {
            m_error = error;
            tail.read = FALSE;
        }
        return tail;
    }
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0) {
        m_error = errno;
        tail.read = FALSE;
        return tail;
    }
    profile::LineTail lines
        = profile::read_line_tail(fd.get(), status.st_size, count, kRunRecordLineMax);
    if (lines.error != 0) {
        m_error = lines.error;
        tail.read = FALSE;
    }
    tail.lines = std::move(lines.lines);
    tail.all_lines = lines.all_lines;
    return tail;
}

BOOL RunRecordFile::replace(const std::vector<std::string>& lines)
{
    // What a replace killed halfway left behind.
    profile::remove_abandoned_temporary_files(m_path);
    std::vector<std::string_view> pieces;
    pieces.reserve(lines.size() * 2);
    for (const std::string& line : lines) {
        pieces.push_back(line);
        pieces.push_back("\n");
    }
    struct stat previous { };
    const bool exists = ::stat(m_path.c_str(), &previous) == 0;
    const profile::FileReplace replaced
        = profile::replace_file(m_path, pieces, exists ? &previous : nullptr);
    m_error = replaced.error;
    return replaced.error == 0 ? TRUE : FALSE;
}
