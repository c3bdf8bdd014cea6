// A copy of the built program in a fresh directory, with its schedule file beside it, as a user
// would install it, and a state folder of its own there (XDG_STATE_HOME, for the programs the
// test starts while the copy lives). The directory goes away with the copy.
#pragma once

#include "tests/desktop/support/child_process.h"
#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

class ProgramCopy {
public:
    ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    const std::filesystem::path& directory() const { return m_directory; }
    std::string schedule_file() const { return (m_directory / "KORVALEN.INI").string(); }
    void write_schedule(const std::string& text) const;
    // A directory in the schedule file's place: nothing can be saved.
    void block_schedule() const;
    bool has_schedule() const;
    std::string schedule() const;
    std::string error_output() const;

    std::unique_ptr<ChildProcess> start(const std::vector<std::string>& arguments,
        const std::vector<std::string>& unset_variables = {}) const;
    // The program started by a launcher, such as faketime and its options.
    std::unique_ptr<ChildProcess> start_through(
        const std::vector<std::string>& launcher, const std::vector<std::string>& arguments) const;

private:
    TempDir m_dir;
    std::filesystem::path m_directory;
    EnvironmentGuard m_state_home { "XDG_STATE_HOME", m_dir.file("state").c_str() };
};

// The value of key in [section] of an INI text, or "" when there is none.
std::string ini_value(const std::string& ini, const std::string& section, const std::string& key);

} // namespace desktop
