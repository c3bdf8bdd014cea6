/*
 * Writes a bus configuration, starts dbus-daemon on it and waits for the socket before the address
 * variable is set, so that a failed start leaves the variable untouched. Members are destroyed in
 * reverse order of declaration: the variable's guard first, then the daemon, and last the folder
 * that holds its socket and log.
 */
#include "tests/desktop/support/private_bus.h"

#include <filesystem>
#include <stdexcept>

namespace desktop {

using namespace std::chrono_literals;

PrivateBus::PrivateBus(Kind kind)
{
    const bool system = kind == Kind::System;
    const std::string socket = m_folder.file("bus");
    const std::string config = m_folder.file("bus.conf");
    m_address = "unix:path=" + socket;
    write_bytes(config,
        "<busconfig>\n"
        "  <type>"
            + std::string(system ? "system" : "session")
            + "</type>\n"
              "  <listen>"
            + m_address
            + "</listen>\n"
              "  <auth>EXTERNAL</auth>\n"
              "  <policy context=\"default\">\n"
              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
              "    <allow eavesdrop=\"true\"/>\n"
              "    <allow own=\"*\"/>\n"
              "  </policy>\n"
              "</busconfig>\n");
    // With --nofork the daemon stays the process that ChildProcess started, so its lifetime is
    // tied to m_daemon.
    m_daemon
        = std::make_unique<ChildProcess>(std::vector<std::string> { "/usr/bin/env", "dbus-daemon",
                                             "--nofork", "--config-file=" + config },
            m_folder.path(), m_folder.file("dbus-daemon.log"));
    if (!wait_until([&] { return std::filesystem::exists(socket); }, 10s))
        throw std::runtime_error(
            "the private bus did not come up: " + read_bytes(m_folder.file("dbus-daemon.log")));
    m_variable = std::make_unique<ScopedVariable>(
        system ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS", m_address);
}

PrivateBus::~PrivateBus() = default;

} // namespace desktop
