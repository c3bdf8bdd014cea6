// A session bus of the test's own: dbus-daemon on a socket in a temporary folder, with no
// services it could start, and DBUS_SESSION_BUS_ADDRESS pointing at it while it lives, so that
// the program and the notification server started meanwhile meet there and nowhere else.
#pragma once

#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/scoped_variable.h"
#include "tests/support/temp_dir.h"

#include <memory>
#include <string>

namespace desktop {

class PrivateSessionBus {
public:
    // Throws when the bus does not come up.
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // A folder that lives as long as the bus, for the files of the services on it.
    const std::string& folder() const { return m_folder.path(); }

private:
    TempDir m_folder;
    std::unique_ptr<ChildProcess> m_daemon;
    std::unique_ptr<ScopedVariable> m_address;
};

} // namespace desktop
