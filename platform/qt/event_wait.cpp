#include "platform/qt/event_wait.h"

#include <QCoreApplication>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace qt {

EventWait::EventWait()
    : m_deadline_fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
    // Neither needs a handler: its expiry alone ends the wait below.
    if (m_deadline_fd >= 0)
        m_deadline_come = std::make_unique<QSocketNotifier>(m_deadline_fd, QSocketNotifier::Read);
}

EventWait::~EventWait()
{
    m_deadline_come.reset();
    if (m_deadline_fd >= 0)
        close(m_deadline_fd);
}

void EventWait::wait(std::int64_t deadline_ms, std::int64_t now_ms)
{
    // No Qt event loop ever runs, so objects that Qt deletes later would wait for ever.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (deadline_ms < 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    const std::int64_t remaining_ms = deadline_ms - now_ms;
    if (remaining_ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    if (m_deadline_come) {
        // Relative, so that a clock faked for the program (faketime) moves it as it moves ours.
        itimerspec due {};
        due.it_value.tv_sec = static_cast<time_t>(remaining_ms / 1000);
        due.it_value.tv_nsec = static_cast<long>(remaining_ms % 1000) * 1000000;
        timerfd_settime(m_deadline_fd, 0, &due, nullptr);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Disarming also clears an expiry not read yet, so the descriptor is quiet again.
        const itimerspec off {};
        timerfd_settime(m_deadline_fd, 0, &off, nullptr);
        return;
    }
    m_deadline.start(
        static_cast<int>(std::min<std::int64_t>(remaining_ms, std::numeric_limits<int>::max())));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_deadline.stop();
}

} // namespace qt
