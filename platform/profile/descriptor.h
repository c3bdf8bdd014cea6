// An open file descriptor, closed when it goes.
#pragma once

#include <unistd.h>
#include <utility>

namespace profile {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // The source is left with -1, which its destructor passes over, so the descriptor is closed
    // once.
    Descriptor(Descriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // The old descriptor moves into other and is closed when other goes, for a temporary at
        // the end of the statement.
        std::swap(m_fd, other.m_fd);
        return *this;
    }

    int get() const { return m_fd; }

private:
    int m_fd = -1;
};

} // namespace profile
