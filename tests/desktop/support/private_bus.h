// A message bus of the test's own: dbus-daemon on a socket in a temporary folder, with no
// services it could start, and the address variable of its kind (DBUS_SESSION_BUS_ADDRESS or
// DBUS_SYSTEM_BUS_ADDRESS) pointing at it while it lives, so that the program and the services
// started meanwhile meet there and nowhere else.
#pragma once

#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/scoped_variable.h"
#include "tests/support/temp_dir.h"

#include <memory>
#include <string>

namespace desktop {

class PrivateBus {
public:
    enum class Kind { Session, System };

    // Throws when the bus does not come up.
    explicit PrivateBus(Kind kind);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // A folder that lives as long as the bus, for the files of the services on it.
    const std::string& folder() const { return m_folder.path(); }
    const std::string& address() const { return m_address; }

private:
    TempDir m_folder;
    std::string m_address;
    std::unique_ptr<ChildProcess> m_daemon;
    std::unique_ptr<ScopedVariable> m_variable;
};

} // namespace desktop
