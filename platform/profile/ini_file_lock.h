// The exclusive lock every writer of an INI file takes: flock on "<file>.lock" beside it, named
// after the file's path as given, also where that path is a link. The lock file is never renamed
// or removed, so all writers lock the same inode while the INI file itself is replaced under them.
//
// Reading the lock file is all it takes to hold the lock, so it is created readable only by those
// who may write the INI file, and a lock file that someone else could have planted is refused: a
// symbolic link, anything but a regular file, or a file owned by neither this user nor the INI
// file's owner. A writer waits for a lock held elsewhere in the kernel's queue, where it is served
// in its turn, at most kLockWaitLimit, and then gives up, so no other process can stop the caller
// for longer.
#pragma once

#include <chrono>
#include <string>
#include <sys/stat.h>

namespace profile {

inline constexpr std::chrono::milliseconds kLockWaitLimit { 2000 };

class IniFileLock {
public:
    // ini_path is the INI file's path as the caller gives it; ini_status is the status of the
    // file it leads to, or null when that does not exist yet. Returns with the
    // lock held or with error() set: EWOULDBLOCK when another holder kept it past the limit,
    // ENOLCK for a refused lock file, else the errno of the failed call.
    IniFileLock(const std::string& ini_path, const struct stat* ini_status);
    ~IniFileLock();
    IniFileLock(const IniFileLock&) = delete;
    IniFileLock& operator=(const IniFileLock&) = delete;

    int error() const { return m_error; } // 0 while the lock is held

private:
    int open_lock_file(const std::string& lock_path, const struct stat* ini_status);
    int wait_for_lock();

    int m_fd = -1;
    int m_error = 0;
};

} // namespace profile
