#include "platform/qt/services/silent_bus_fence.h"

#include "platform/system/silent_bus.h"

#include <QDBusConnection>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace qt {

namespace {

    // A bus answers within a millisecond or two; this leaves room for one that is busy.
    constexpr std::chrono::milliseconds kAnswerLimit { 2000 };

    constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
    // An address of no known kind: a connection to it fails before any input or output.
    constexpr const char* kNoBus = "disabled:";

} // namespace

SilentBusFence::SilentBusFence()
{
    const std::string address = sys::session_bus_address();
    if (!sys::bus_is_silent(address, kAnswerLimit))
        return;
    std::fprintf(stderr,
        "korvalen: the session bus (%s) does not answer; Korvalen goes on without it: no desktop "
        "notifications, no screen saver state, no accessibility bus\n",
        address.c_str());
    m_silent = true;
    if (const char* value = std::getenv(kAddressVariable))
        m_address = value;
    ::setenv(kAddressVariable, kNoBus, 1);
}

void SilentBusFence::close()
{
    if (!m_silent)
        return;
    QDBusConnection::sessionBus();
    if (m_address)
        ::setenv(kAddressVariable, m_address->c_str(), 1);
    else
        ::unsetenv(kAddressVariable);
    m_silent = false;
}

} // namespace qt
