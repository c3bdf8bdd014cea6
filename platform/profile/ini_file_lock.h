// The exclusive lock every writer of an INI file takes: flock on "<file>.lock" beside it. The
// lock file is never renamed or removed, so all writers lock the same inode while the INI file
// itself is replaced under them.
#pragma once

#include <string>

namespace profile {

class IniFileLock {
public:
    // Blocks until the lock is held or cannot be taken.
    explicit IniFileLock(const std::string& ini_path);
    ~IniFileLock();
    IniFileLock(const IniFileLock&) = delete;
    IniFileLock& operator=(const IniFileLock&) = delete;

    int error() const { return m_error; } // errno; 0 while the lock is held

private:
    int m_fd = -1;
    int m_error = 0;
};

} // namespace profile
