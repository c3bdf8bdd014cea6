// Another process holding the flock of a file, as another running copy of the program would,
// until the test releases it.
#pragma once

#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

class LockHolder {
public:
    // Returns once the child holds the lock; the file is created when missing.
    explicit LockHolder(const std::string& path)
    {
        int ready_pipe[2];
        int release_pipe[2];
        if (::pipe(ready_pipe) != 0 || ::pipe(release_pipe) != 0)
            throw std::runtime_error("pipe failed");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready_pipe[0]);
            ::close(release_pipe[1]);
            int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK, 0600);
            char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
            if (::write(ready_pipe[1], &held, 1) != 1)
                ::_exit(1);
            char ignored;
            while (::read(release_pipe[0], &ignored, 1) > 0) { }
            ::_exit(0);
        }
        ::close(ready_pipe[1]);
        ::close(release_pipe[0]);
        m_release_fd = release_pipe[1];
        char held = '0';
        bool answered = ::read(ready_pipe[0], &held, 1) == 1;
        ::close(ready_pipe[0]);
        if (m_pid < 0 || !answered || held != '1') {
            release();
            throw std::runtime_error("the child could not lock " + path);
        }
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    void release()
    {
        if (m_release_fd < 0)
            return;
        ::close(m_release_fd);
        m_release_fd = -1;
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid = -1;
    int m_release_fd = -1;
};
