#include "platform/system/child_reaper.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sys {

namespace {

    // glibc 2.36 declares pidfd_open() without C linkage for C++, so call the kernel directly.
    int open_pidfd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

    // One thread sleeps in poll() on a pidfd per child, which becomes readable when that child
    // ends, and on an eventfd that announces new children and the end of the process.
    class ChildReaper {
    public:
        ChildReaper()
            : m_wake_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
            , m_thread([this] { run(); })
        {
        }

        ~ChildReaper()
        {
            {
                std::lock_guard lock(m_mutex);
                m_quit = true;
            }
            wake();
            m_thread.join();
            for (const Child& child : m_children)
                close(child.pidfd);
            close(m_wake_fd);
        }

        ChildReaper(const ChildReaper&) = delete;
        ChildReaper& operator=(const ChildReaper&) = delete;

        void add(pid_t pid, std::function<void(int)> on_end)
        {
            const int pidfd = open_pidfd(pid);
            if (pidfd < 0) {
                // The kernel has no pidfds: reap whatever of ours has ended by now, this child
                // included once it has, at the next start.
                std::lock_guard lock(m_mutex);
                m_unwatched.push_back(pid);
                std::erase_if(
                    m_unwatched, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
                return;
            }
            {
                std::lock_guard lock(m_mutex);
                m_children.push_back({ pid, pidfd, std::move(on_end) });
            }
            wake();
        }

        std::vector<pid_t> running()
        {
            std::lock_guard lock(m_mutex);
            std::erase_if(m_unwatched, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
            std::vector<pid_t> pids = m_unwatched;
            for (const Child& child : m_children)
                pids.push_back(child.pid);
            return pids;
        }

    private:
        struct Child {
            pid_t pid;
            int pidfd;
            std::function<void(int)> on_end;
        };

        struct Ended {
            int wait_status;
            std::function<void(int)> on_end;
        };

        void wake()
        {
            const eventfd_t one = 1;
            eventfd_write(m_wake_fd, one);
        }

        void run()
        {
            std::vector<pollfd> watched;
            for (;;) {
                {
                    std::lock_guard lock(m_mutex);
                    if (m_quit)
                        return;
                    watched.assign(1, { m_wake_fd, POLLIN, 0 });
                    for (const Child& child : m_children)
                        watched.push_back({ child.pidfd, POLLIN, 0 });
                }
                if (poll(watched.data(), watched.size(), -1) < 0)
                    continue; // EINTR
                eventfd_t ignored;
                eventfd_read(m_wake_fd, &ignored);
                for (const Ended& ended : reap(watched)) {
                    if (ended.on_end)
                        ended.on_end(ended.wait_status);
                }
            }
        }

        // The children whose pidfd has fired, reaped and let go of.
        std::vector<Ended> reap(const std::vector<pollfd>& watched)
        {
            std::vector<Ended> reaped;
            std::lock_guard lock(m_mutex);
            for (std::size_t i = 1; i < watched.size(); ++i) {
                if (watched[i].revents == 0)
                    continue;
                auto ended = std::find_if(m_children.begin(), m_children.end(),
                    [&](const Child& child) { return child.pidfd == watched[i].fd; });
                int status = 0;
                // Fails only when something else reaped it first (SIGCHLD set to SIG_IGN); how
                // it ended is then unknown and nothing is reported.
                if (waitpid(ended->pid, &status, WNOHANG) == ended->pid)
                    reaped.push_back({ status, std::move(ended->on_end) });
                close(ended->pidfd);
                m_children.erase(ended);
            }
            return reaped;
        }

        int m_wake_fd;
        std::mutex m_mutex;
        bool m_quit = false;
        std::vector<Child> m_children;
        std::vector<pid_t> m_unwatched;
        std::thread m_thread;
    };

    ChildReaper& reaper()
    {
        static ChildReaper instance;
        return instance;
    }

} // namespace

void reap_when_done(pid_t child, std::function<void(int)> on_end)
{
    reaper().add(child, std::move(on_end));
}

std::vector<pid_t> running_children() { return reaper().running(); }

} // namespace sys
