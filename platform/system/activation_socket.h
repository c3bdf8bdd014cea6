// The socket on which the copy that holds a schedule set hears of other launches of that set, so
// that a second launch brings the open window forward instead of starting. It lives in the user's
// runtime folder, in a folder only the user may enter; both ends check that the other is a
// process of the same user, and a request carries nothing: it can only bring the window forward.
#pragma once

#include <chrono>
#include <string>

namespace sys {

// The socket's path for a set of the schedule file: named after the set's lock file, which every
// copy of the schedule file reaches by the same path or a link. Empty when there is none: no
// runtime folder ($XDG_RUNTIME_DIR), no lock file, or a path too long for a socket.
std::string activation_socket_path(const std::string& ini_path, int set);

class ActivationListener {
public:
    // Listens at `path`, in place of a socket a crashed copy left there. Not listening (descriptor
    // -1) when the folder is not the user's own or the socket cannot be made.
    explicit ActivationListener(const std::string& path);
    ~ActivationListener();
    ActivationListener(const ActivationListener&) = delete;
    ActivationListener& operator=(const ActivationListener&) = delete;

    // Readable when requests wait; -1 when not listening.
    int descriptor() const { return m_fd; }
    // Answers the requests that wait, without blocking; true when one came from this user.
    // Requests of other users are closed unanswered.
    bool take_requests();

private:
    std::string m_path;
    int m_fd = -1;
};

// Asks the copy listening at `path` to bring its window forward; true once it has said it will.
// False when nothing listens there, the listener is not this user's, or no answer comes in time.
bool ask_to_come_forward(const std::string& path, std::chrono::milliseconds timeout);

} // namespace sys
