// Programs that the desktop tests start: the program under test and xdotool.
#pragma once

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

// A program started in the background; killed when the test lets go of it while it still runs.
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

// A short pause between two looks at a condition.
void poll_pause();

// Polls the condition until it holds or the timeout passes; returns whether it held.
template <typename Condition>
bool wait_until(Condition condition, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        poll_pause();
    }
    return true;
}

} // namespace desktop
