#include "platform/qt/widgets/wheel_notches.h"

#include <QWheelEvent>

namespace qt {

namespace {
    constexpr int kNotch = 120; // eighths of a degree
} // namespace

int WheelNotches::add(const QWheelEvent& event)
{
    m_rest += event.angleDelta().y();
    const int notches = m_rest / kNotch;
    m_rest -= notches * kNotch;
    return notches;
}

} // namespace qt
