// A unix socket that takes every connection and never says a word, as a bus does whose daemon
// hangs: a client's connect succeeds and its first words go unanswered. The connections stay
// open until the socket goes.
#pragma once

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

class SilentSocket {
public:
    // name is a file path, or an abstract socket's name.
    explicit SilentSocket(std::string name, bool abstract = false)
        : m_name(std::move(name))
        , m_abstract(abstract)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const std::size_t first = abstract ? 1 : 0;
        if (first + m_name.size() >= sizeof address.sun_path)
            throw std::runtime_error("socket name too long: " + m_name);
        std::memcpy(address.sun_path + first, m_name.data(), m_name.size());
        const auto length
            = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + first + m_name.size());
        m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listening < 0 || ::pipe2(m_stop, O_CLOEXEC) != 0
            || ::bind(m_listening, reinterpret_cast<const sockaddr*>(&address), length) != 0
            || ::listen(m_listening, 16) != 0) {
            close_all();
            throw std::runtime_error("cannot listen on " + m_name);
        }
        m_thread = std::thread([this] { take_connections(); });
    }
    ~SilentSocket()
    {
        const char stop = 0;
        if (::write(m_stop[1], &stop, 1) == 1)
            m_thread.join();
        else
            m_thread.detach();
        close_all();
        if (!m_abstract)
            ::unlink(m_name.c_str());
    }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    // A bus address for it, as DBUS_SESSION_BUS_ADDRESS holds one.
    std::string address() const { return (m_abstract ? "unix:abstract=" : "unix:path=") + m_name; }
    int connections() const { return m_connections; }

private:
    void take_connections()
    {
        for (;;) {
            pollfd ready[2] = { { m_stop[0], POLLIN, 0 }, { m_listening, POLLIN, 0 } };
            const int count = ::poll(ready, 2, -1);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 || ready[0].revents != 0)
                return;
            const int taken = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (taken >= 0) {
                m_taken.push_back(taken);
                ++m_connections;
            }
        }
    }

    void close_all()
    {
        for (int fd : m_taken)
            ::close(fd);
        for (int fd : { m_listening, m_stop[0], m_stop[1] })
            if (fd >= 0)
                ::close(fd);
    }

    std::string m_name;
    bool m_abstract;
    int m_listening = -1;
    int m_stop[2] = { -1, -1 };
    std::vector<int> m_taken; // only the thread touches it until it has ended
    std::atomic<int> m_connections = 0;
    std::thread m_thread;
};
