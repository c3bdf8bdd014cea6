// XDG_STATE_HOME pointed at a temporary folder for a test program's life, so that what Korvalen
// keeps of the programs it starts never lands in the user's own state folder.
#pragma once

#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

class PrivateStateHome {
public:
    const std::string& path() const { return m_dir.path(); }

private:
    TempDir m_dir;
    EnvironmentGuard m_variable { "XDG_STATE_HOME", m_dir.path().c_str() };
};
