// XDG_DATA_HOME pointed at a temporary folder for a test program's life, so that a program whose
// folder is not the user's never keeps its schedule in the user's own data folder.
#pragma once

#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

class PrivateDataHome {
public:
    const std::string& path() const { return m_dir.path(); }

private:
    TempDir m_dir;
    EnvironmentGuard m_variable { "XDG_DATA_HOME", m_dir.path().c_str() };
};
