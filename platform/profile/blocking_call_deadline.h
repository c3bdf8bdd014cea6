// A time limit for a blocking system call of the calling thread, such as a wait for a lock. Once
// the limit has passed, a timer interrupts the thread with a signal, and again every few
// milliseconds, so that a call made just after one signal ends too. The interrupted call fails
// with EINTR; passed() tells the deadline from any other signal.
#pragma once

#include <chrono>
#include <ctime>

namespace profile {

class BlockingCallDeadline {
public:
    explicit BlockingCallDeadline(std::chrono::milliseconds limit);
    ~BlockingCallDeadline();
    BlockingCallDeadline(const BlockingCallDeadline&) = delete;
    BlockingCallDeadline& operator=(const BlockingCallDeadline&) = delete;

    int error() const { return m_error; } // errno when no timer could be set; 0 when it runs
    bool passed() const { return std::chrono::steady_clock::now() >= m_deadline; }

private:
    std::chrono::steady_clock::time_point m_deadline;
    timer_t m_timer {};
    bool m_timer_made = false;
    int m_error = 0;
};

} // namespace profile
