// Waits for native input on Qt's event dispatcher, never in exec(): the layer's own loop calls
// this when its queue is empty, up to the next timer deadline.
#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace qt {

class EventWait {
public:
    EventWait();
    ~EventWait();
    EventWait(const EventWait&) = delete;
    EventWait& operator=(const EventWait&) = delete;

    // Handles pending Qt events, blocking until some arrive or deadline_ms on the monotonic
    // clock has come (-1: no deadline).
    void wait(std::int64_t deadline_ms, std::int64_t now_ms);

private:
    // The deadline as a timer descriptor, which the kernel keeps to within its timer slack; the
    // timeout of the dispatcher's poll may come up to a thousandth of the wait late, 30 ms on a
    // 30-second tick. A QTimer stands in when no descriptor can be had.
    int m_deadline_fd = -1;
    std::unique_ptr<QSocketNotifier> m_deadline_come;
    QTimer m_deadline;
};

} // namespace qt
