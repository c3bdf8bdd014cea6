#include "platform/qt/event_wait.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace qt {

EventWait::EventWait()
{
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
}

void EventWait::wait(std::int64_t deadline_ms, std::int64_t now_ms)
{
    // No Qt event loop ever runs, so objects that Qt deletes later would wait for ever.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (deadline_ms >= 0) {
        std::int64_t remaining_ms = deadline_ms - now_ms;
        if (remaining_ms <= 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return;
        }
        // The timer needs no handler: its expiry alone ends the wait below.
        m_deadline.start(static_cast<int>(
            std::min<std::int64_t>(remaining_ms, std::numeric_limits<int>::max())));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_deadline.stop();
}

} // namespace qt
