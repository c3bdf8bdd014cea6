/*
 * Lets one process ask another of the same user to come forward, over a Unix stream socket. Both
 * sides get the path from activation_socket_path. The listener binds it and, when descriptor()
 * turns readable, take_requests() accepts what waits and sends one byte to each peer it accepts as
 * this user. ask_to_come_forward connects, checks the peer and waits a limited time for that byte.
 */
#include "platform/system/activation_socket.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <tuple>
#include <unistd.h>

namespace sys {

namespace {

    constexpr char kAnswer = '1';

    std::string socket_folder()
    {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || runtime[0] != '/')
            return {};
        return std::string(runtime) + "/korvalen";
    }

    bool fill_address(const std::string& path, sockaddr_un& address)
    {
        address = {};
        address.sun_family = AF_UNIX;
        // The terminating zero must fit too: with Linux's 108-byte sun_path, 107 characters pass
        // and 108 fail.
        if (path.empty() || path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        return true;
    }

    // The folder of the sockets, made when missing; false unless it is a folder of this user
    // that only this user may enter. One that the user's umask left wider is narrowed.
    bool own_private_folder(const std::string& folder)
    {
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        // The owner check and the mode change work on this descriptor, so they concern the same
        // folder even if the name is changed meanwhile. O_NOFOLLOW refuses a symbolic link in its
        // place.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat status { };
        bool own = ::fstat(fd, &status) == 0 && status.st_uid == ::geteuid();
        // Mode 0750 has 050 in the mask and becomes 0700.
        if (own && (status.st_mode & 077) != 0)
            own = ::fchmod(fd, status.st_mode & 0700) == 0;
        ::close(fd);
        return own;
    }

    bool peer_is_this_user(int fd)
    {
        struct ucred peer { };
        socklen_t size = sizeof peer;
        return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
            && peer.uid == ::geteuid();
    }

    // A signal that interrupts the wait does not shorten it.
    bool wait_for_input(int fd, std::chrono::milliseconds timeout)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + timeout;
        for (;;) {
            // Computed anew each round: with a 500 ms timeout and a signal after 200 ms, the next
            // poll gets at most 300. Clamping to zero matters because poll takes a negative
            // timeout as endless.
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd wait { fd, POLLIN, 0 };
            const int ready
                = ::poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
            // A hang-up counts as ready too, so the caller must still check what recv returns.
            if (ready >= 0 || errno != EINTR)
                return ready == 1;
        }
    }

    // The folder part of the path a socket of this module has.
    std::string folder_of(const std::string& path)
    {
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }

} // namespace

std::string activation_socket_path(const std::string& ini_path, int set)
{
    const std::string folder = socket_folder();
    struct stat lock { };
    if (folder.empty() || ::lstat((ini_path + ".sets.lock").c_str(), &lock) != 0
        || !S_ISREG(lock.st_mode))
        return {};
    char name[96];
    // Device and inode identify the lock file however its folder is spelled. Device 0x801, inode
    // 0xff and set 2 give "/set-801-ff-2".
    std::snprintf(name, sizeof name, "/set-%llx-%llx-%d",
        static_cast<unsigned long long>(lock.st_dev), static_cast<unsigned long long>(lock.st_ino),
        set);
    std::string path = folder + name;
    sockaddr_un address;
    return fill_address(path, address) ? path : std::string();
}

ActivationListener::ActivationListener(const std::string& path)
    : m_path(path)
{
    sockaddr_un address;
    if (!fill_address(path, address) || !own_private_folder(folder_of(path)))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    // Only the copy that holds the set listens for it, so a socket at this name is a crashed
    // copy's.
    struct stat old { };
    // bind fails on a name that exists, so the old socket must go first. Something other than a
    // socket is left alone, and bind then fails.
    if (::lstat(path.c_str(), &old) == 0 && S_ISSOCK(old.st_mode))
        ::unlink(path.c_str());
    // Connections are refused until listen, so the mode is narrowed before a peer can get in.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    // Set last, so the other members see either a listening socket or -1.
    m_fd = fd;
}

ActivationListener::~ActivationListener()
{
    // Without a socket of its own, the object must not remove what lies at the path.
    if (m_fd < 0)
        return;
    ::close(m_fd);
    ::unlink(m_path.c_str());
}

bool ActivationListener::take_requests()
{
    bool asked = false;
    // Runs until accept4 finds nothing more, so several waiting requests yield a single true.
    while (m_fd >= 0) {
        const int request = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (request < 0) {
            // An interrupted call or a peer that gave up says nothing about the next request in
            // the queue.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            break;
        }
        if (peer_is_this_user(request)) {
            asked = true;
            // The asker may have left already; MSG_NOSIGNAL keeps that from raising SIGPIPE, and
            // the request still counts.
            std::ignore = ::send(request, &kAnswer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        ::close(request);
    }
    return asked;
}

bool ask_to_come_forward(const std::string& path, std::chrono::milliseconds timeout)
{
    sockaddr_un address;
    if (!fill_address(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool answered = false;
    // The kernel completes the connection before the listener accepts it, so a hung copy connects
    // too; the answer byte is what proves it responds.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && peer_is_this_user(fd)) {
        char answer = 0;
        answered = wait_for_input(fd, timeout) && ::recv(fd, &answer, 1, MSG_DONTWAIT) == 1
            && answer == kAnswer;
    }
    ::close(fd);
    return answered;
}

} // namespace sys
