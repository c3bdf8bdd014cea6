#include "platform/profile/ini_file_lock.h"

#include "platform/profile/blocking_call_deadline.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <tuple>
#include <unistd.h>

namespace profile {

namespace {

    // The owner reads and writes; group and others get the INI file's bits only where they may
    // write it, since a reader has no use for the lock but could hold it. A new INI file's lock is
    // private: whoever later shares the file can widen both.
    mode_t lock_mode(const struct stat* ini_status)
    {
        mode_t mode = S_IRUSR | S_IWUSR;
        if (!ini_status)
            return mode;
        if (ini_status->st_mode & S_IWGRP)
            mode |= ini_status->st_mode & (S_IRGRP | S_IWGRP);
        if (ini_status->st_mode & S_IWOTH)
            mode |= ini_status->st_mode & (S_IROTH | S_IWOTH);
        return mode;
    }

    bool trusted(const struct stat& lock, const struct stat* ini_status)
    {
        if (!S_ISREG(lock.st_mode))
            return false;
        return lock.st_uid == ::geteuid() || (ini_status && lock.st_uid == ini_status->st_uid);
    }

    // A lock file of ours with no other name (other names may be files of their own) goes to the
    // INI file's owner where we may give it away, as the INI file itself does, and loses the bits
    // that an older version gave to everyone.
    void mend_own_lock(int fd, const struct stat& lock, const struct stat* ini_status, mode_t mode)
    {
        if (lock.st_uid != ::geteuid() || lock.st_nlink != 1)
            return;
        if (ini_status && ini_status->st_uid != lock.st_uid)
            std::ignore = ::fchown(fd, ini_status->st_uid, ini_status->st_gid);
        const mode_t permissions = lock.st_mode & 07777;
        if ((permissions & ~mode) != 0)
            std::ignore = ::fchmod(fd, permissions & mode);
    }

} // namespace

IniFileLock::IniFileLock(const std::string& ini_path, const struct stat* ini_status)
{
    m_error = open_lock_file(ini_path + ".lock", ini_status);
    if (m_error == 0)
        m_error = wait_for_lock();
}

IniFileLock::~IniFileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int IniFileLock::open_lock_file(const std::string& lock_path, const struct stat* ini_status)
{
    const mode_t mode = lock_mode(ini_status);
    // Non-blocking, so that a FIFO in the lock's place cannot hang the open.
    m_fd = ::open(lock_path.c_str(),
        O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
    if (m_fd < 0) {
        // A link, a folder or a socket in the lock's place.
        return (errno == ELOOP || errno == EISDIR || errno == ENXIO) ? ENOLCK : errno;
    }
    struct stat status { };
    if (::fstat(m_fd, &status) != 0)
        return errno;
    if (!trusted(status, ini_status))
        return ENOLCK;
    mend_own_lock(m_fd, status, ini_status, mode);
    return 0;
}

// A waiter blocked in the kernel is woken as the holder lets go, so it gets its turn however
// many writers come after it; a waiter that polled would keep losing the free lock to them.
int IniFileLock::wait_for_lock()
{
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return 0;
    if (errno != EWOULDBLOCK)
        return errno;
    const BlockingCallDeadline deadline(kLockWaitLimit);
    if (deadline.error() != 0)
        return deadline.error();
    for (;;) {
        if (::flock(m_fd, LOCK_EX) == 0)
            return 0;
        if (errno != EINTR)
            return errno;
        if (deadline.passed())
            return EWOULDBLOCK;
    }
}

} // namespace profile
