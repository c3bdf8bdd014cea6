// The user's state, data and configuration folders (XDG_STATE_HOME, XDG_DATA_HOME,
// XDG_CONFIG_HOME) pointed at temporary folders for a test program's life, so that what Korvalen
// keeps of its runs, a schedule kept in the data folder and the settings in win.ini never land in
// the user's own folders.
#pragma once

#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

class PrivateUserFolders {
private:
    TempDir m_state;
    TempDir m_data;
    TempDir m_config;
    EnvironmentGuard m_state_variable { "XDG_STATE_HOME", m_state.path().c_str() };
    EnvironmentGuard m_data_variable { "XDG_DATA_HOME", m_data.path().c_str() };
    EnvironmentGuard m_config_variable { "XDG_CONFIG_HOME", m_config.path().c_str() };
};
