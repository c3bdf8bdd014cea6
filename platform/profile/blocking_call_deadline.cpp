#include "platform/profile/blocking_call_deadline.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <unistd.h>

namespace profile {

namespace {

    // After the deadline, the pause between two signals.
    constexpr std::chrono::milliseconds kRepeat { 5 };

    // The real-time signal that the layer keeps for its deadlines. Nothing else in the program
    // handles it.
    int deadline_signal() { return SIGRTMIN; }

    void on_deadline_signal(int) { }

    // A handler without SA_RESTART, so that the signal ends a blocking call instead of resuming it.
    int install_handler()
    {
        static int error = 0;
        static std::once_flag installed;
        std::call_once(installed, [] {
            struct sigaction action { };
            action.sa_handler = on_deadline_signal;
            sigemptyset(&action.sa_mask);
            if (::sigaction(deadline_signal(), &action, nullptr) != 0)
                error = errno;
        });
        return error;
    }

    timespec to_timespec(std::chrono::nanoseconds duration)
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
        return { static_cast<time_t>(seconds.count()),
            static_cast<long>((duration - seconds).count()) };
    }

} // namespace

BlockingCallDeadline::BlockingCallDeadline(std::chrono::milliseconds limit)
    : m_deadline(std::chrono::steady_clock::now() + limit)
{
    m_error = install_handler();
    if (m_error != 0)
        return;
    sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = deadline_signal();
    event._sigev_un._tid = ::gettid();
    if (::timer_create(CLOCK_MONOTONIC, &event, &m_timer) != 0) {
        m_error = errno;
        return;
    }
    m_timer_made = true;
    // The timer's clock is the steady clock's, so passed() holds whenever the timer has fired.
    // A first expiry of zero would disarm the timer.
    const std::chrono::nanoseconds first = std::max<std::chrono::nanoseconds>(limit, kRepeat);
    const itimerspec schedule { to_timespec(kRepeat), to_timespec(first) };
    if (::timer_settime(m_timer, 0, &schedule, nullptr) != 0)
        m_error = errno;
}

BlockingCallDeadline::~BlockingCallDeadline()
{
    if (m_timer_made)
        ::timer_delete(m_timer);
}

} // namespace profile
