// Programs that the desktop tests start: the program under test and xdotool.
#pragma once

#include "tests/support/poll.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace desktop {

struct CommandResult {
    int exit_code = -1;
    std::string output;
};

// Runs a command to its end and returns its exit code and standard output; its error output
// is dropped.
CommandResult run_command(const std::vector<std::string>& words);

// Whether an executable of that name is in one of the folders of PATH.
bool on_path(const std::string& program);

// A program started in the background in a process group of its own; the group is killed when
// the test lets go of it, so nothing it started is left running.
class ChildProcess {
public:
    // unset_variables are removed from the environment the program gets.
    ChildProcess(const std::vector<std::string>& words, const std::string& working_directory,
        const std::string& stderr_path, const std::vector<std::string>& unset_variables = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The wait status once the program has ended within the timeout.
    std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// Polls the condition, at the pace of a desktop, until it holds or the timeout passes.
template <typename Condition>
bool wait_until(Condition condition, std::chrono::milliseconds timeout)
{
    return test_support::poll_until(condition, timeout, std::chrono::milliseconds(50));
}

} // namespace desktop
