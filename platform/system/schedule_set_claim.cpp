#include "platform/api/schedule_set_claim.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The open lock file that holds this process's claim, or -1.
int g_claim_fd = -1;

// Only the owner opens the lock file: anyone who can open it can hold a byte and so keep a
// copy from starting.
constexpr mode_t kLockFileMode = 0600;

bool is_regular_or_missing(const std::string& path, struct stat& status)
{
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

// The lock file, opened without following a link, or -1 when it cannot be trusted: it must be
// a regular file of this user or of the schedule file's owner.
int open_lock_file(const std::string& ini_path)
{
    struct stat ini_status { };
    if (!is_regular_or_missing(ini_path, ini_status))
        return -1;
    const std::string lock_path = ini_path + ".sets.lock";
    const int fd
        = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
    if (fd < 0)
        return -1;
    struct stat lock_status { };
    const bool trusted = ::fstat(fd, &lock_status) == 0 && S_ISREG(lock_status.st_mode)
        && (lock_status.st_uid == ::geteuid() || lock_status.st_uid == ini_status.st_uid);
    if (!trusted) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A lock of the open file description, not of the process, so it never conflicts with this
// process's other descriptors and ends with the last descriptor of it.
bool lock_set_byte(int fd, int set)
{
    struct flock byte { };
    byte.l_type = F_WRLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = set;
    byte.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &byte) == 0;
}

} // namespace

BOOL ClaimScheduleSet(LPCSTR lpszIniFile, int nSet)
{
    ReleaseScheduleSet();
    const int fd = open_lock_file(lpszIniFile);
    if (fd < 0)
        return TRUE;
    if (!lock_set_byte(fd, nSet)) {
        const bool held_elsewhere = errno == EAGAIN || errno == EACCES;
        ::close(fd);
        return held_elsewhere ? FALSE : TRUE;
    }
    g_claim_fd = fd;
    return TRUE;
}

void ReleaseScheduleSet()
{
    if (g_claim_fd >= 0)
        ::close(g_claim_fd);
    g_claim_fd = -1;
}
