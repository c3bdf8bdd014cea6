/*
 * Runs the bus connection inside m_signal from Qt's event loop and posts a power broadcast for
 * each sleep or wake it reports. Two socket notifiers and a single-shot timer all lead to serve(),
 * which processes the connection and then arms them again through wait_for_bus(). Without a
 * descriptor nothing is armed and the object stays idle.
 */
#include "platform/qt/services/sleep_watch.h"

#include "platform/api/messages.h"
#include "platform/core/backend/native_input.h"

#include <poll.h>

#include <algorithm>
#include <limits>

namespace qt {

SleepWatch::SleepWatch()
    : m_signal([](bool going_to_sleep) {
        core::post_power_broadcast(going_to_sleep ? PBT_APMSUSPEND : PBT_APMRESUMESUSPEND);
    })
{
    const int descriptor = m_signal.descriptor();
    if (descriptor < 0)
        return;
    m_readable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    m_writable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Write);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &SleepWatch::serve);
    connect(m_writable.get(), &QSocketNotifier::activated, this, &SleepWatch::serve);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &SleepWatch::serve);
    wait_for_bus();
}

void SleepWatch::serve()
{
    // The connection may close while it is served; a notifier must not watch a closed descriptor.
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    m_timeout.stop();
    m_signal.process();
    if (m_signal.descriptor() < 0)
        return;
    wait_for_bus();
}

void SleepWatch::wait_for_bus()
{
    m_readable->setEnabled(true);
    // A socket is writable nearly all the time, so watching for that with nothing to send would
    // keep the event loop spinning.
    m_writable->setEnabled((m_signal.events() & POLLOUT) != 0);
    if (const std::optional<std::int64_t> timeout_ms = m_signal.timeout_ms())
        m_timeout.start(
            static_cast<int>(std::min<std::int64_t>(*timeout_ms, std::numeric_limits<int>::max())));
}

} // namespace qt
