// Tells the layer when the wall clock was set (by the user, a time server or a wake from sleep):
// every top-level window gets WM_TIMECHANGE. A timer descriptor on the wall clock, set for a
// moment that never comes, is cancelled by the kernel at each set; without one nothing is told.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace qt {

class ClockSetWatch final : public QObject {
public:
    ClockSetWatch();
    ~ClockSetWatch() override;
    ClockSetWatch(const ClockSetWatch&) = delete;
    ClockSetWatch& operator=(const ClockSetWatch&) = delete;

private:
    bool arm();
    void told();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_readable;
};

} // namespace qt
