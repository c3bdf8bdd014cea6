/*
 * Starts a dbus-daemon on a socket in m_folder and, once the socket exists, names it in
 * DBUS_SESSION_BUS_ADDRESS for programs started afterwards. The constructor returns with the bus
 * up or throws with the daemon's log.
 */
#include "tests/desktop/support/session_bus.h"

#include <filesystem>
#include <stdexcept>

namespace desktop {

using namespace std::chrono_literals;

PrivateSessionBus::PrivateSessionBus()
{
    const std::string socket = m_folder.file("bus");
    const std::string config = m_folder.file("bus.conf");
    // The default policy lets clients own any name and send or overhear any message, so a test's
    // server needs no rule of its own.
    write_bytes(config,
        "<busconfig>\n"
        "  <type>session</type>\n"
        "  <listen>unix:path="
            + socket
            + "</listen>\n"
              "  <auth>EXTERNAL</auth>\n"
              "  <policy context=\"default\">\n"
              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
              "    <allow eavesdrop=\"true\"/>\n"
              "    <allow own=\"*\"/>\n"
              "  </policy>\n"
              "</busconfig>\n");
    // With --nofork the daemon stays the process that was started, so m_daemon holds the bus
    // itself.
    m_daemon
        = std::make_unique<ChildProcess>(std::vector<std::string> { "/usr/bin/env", "dbus-daemon",
                                             "--nofork", "--config-file=" + config },
            m_folder.path(), m_folder.file("dbus-daemon.log"));
    if (!wait_until([&] { return std::filesystem::exists(socket); }, 10s))
        throw std::runtime_error("the private session bus did not come up: "
            + read_bytes(m_folder.file("dbus-daemon.log")));
    // Set last, so a failed start leaves the environment as it was.
    m_address = std::make_unique<ScopedVariable>("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket);
}

PrivateSessionBus::~PrivateSessionBus() = default;

} // namespace desktop
