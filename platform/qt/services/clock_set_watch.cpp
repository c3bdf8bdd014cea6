#include "platform/qt/services/clock_set_watch.h"

#include "platform/core/backend/native_input.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace qt {

ClockSetWatch::ClockSetWatch()
    : m_fd(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0)
        return;
    if (!arm()) {
        close(m_fd);
        m_fd = -1;
        return;
    }
    m_readable = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &ClockSetWatch::told);
}

ClockSetWatch::~ClockSetWatch()
{
    m_readable.reset();
    if (m_fd >= 0)
        close(m_fd);
}

// Far enough ahead never to come, near enough for any clock to hold.
bool ClockSetWatch::arm()
{
    itimerspec never {};
    never.it_value.tv_sec = static_cast<time_t>(std::int64_t { 1 } << 40);
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr) == 0;
}

void ClockSetWatch::told()
{
    std::uint64_t expiries = 0;
    const int error = read(m_fd, &expiries, sizeof expiries) < 0 ? errno : 0;
    if (error == EAGAIN)
        return;
    // Anything but a cancel means the moment came after all, as on a clock faked for the program:
    // the watch stops rather than wake the program again and again.
    if (error != ECANCELED) {
        m_readable->setEnabled(false);
        return;
    }
    if (!arm())
        m_readable->setEnabled(false);
    core::post_time_change();
}

} // namespace qt
