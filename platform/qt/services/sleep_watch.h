// Hands logind's sleep and wake to the layer on Qt's event dispatcher: before a sleep the
// top-level windows get WM_POWERBROADCAST with PBT_APMSUSPEND, after the wake with
// PBT_APMRESUMESUSPEND. The system bus is watched without ever being waited for.
#pragma once

#include "platform/system/sleep_signal.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace qt {

class SleepWatch final : public QObject {
public:
    SleepWatch();

private:
    // Lets the connection read and write, then waits again for what it needs next.
    void serve();
    void wait_for_bus();

    sys::SleepSignal m_signal;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::unique_ptr<QSocketNotifier> m_writable;
    QTimer m_timeout;
};

} // namespace qt
