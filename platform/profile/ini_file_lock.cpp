#include "platform/profile/ini_file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace profile {

IniFileLock::IniFileLock(const std::string& ini_path)
{
    std::string lock_path = ini_path + ".lock";
    m_fd = ::open(lock_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            m_error = errno;
            return;
        }
    }
}

IniFileLock::~IniFileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace profile
