// Waits for native input on Qt's event dispatcher, never in exec(): the layer's own loop calls
// this when its queue is empty, up to the next timer deadline.
#pragma once

#include <QTimer>

#include <cstdint>

namespace qt {

class EventWait {
public:
    EventWait();
    // Handles pending Qt events, blocking until some arrive or deadline_ms on the monotonic
    // clock has come (-1: no deadline).
    void wait(std::int64_t deadline_ms, std::int64_t now_ms);

private:
    QTimer m_deadline;
};

} // namespace qt
