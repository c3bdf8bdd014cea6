/*
 * Starts other programs through posix_spawn and collects how they end. run_command stays with its
 * command until the output is closed and the process has exited, while ChildProcess leaves its
 * program running and keeps the pid for later. A child can be reaped just once, so wait_for_exit
 * saves the status it gets in m_status, and the destructor looks there before it waits. Both ways
 * of starting turn their words into the null-terminated arrays that the spawn calls take, and a
 * failed start is thrown as std::runtime_error.
 */
#include "tests/desktop/support/child_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace desktop {

namespace {

    // The pointers lead into the caller's strings, so `words` must stay alive and unchanged until
    // the spawn call has returned.
    std::vector<char*> argument_vector(const std::vector<std::string>& words)
    {
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (const std::string& word : words)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        return argv;
    }

    std::vector<char*> environment_without(const std::vector<std::string>& names)
    {
        std::vector<char*> envp;
        for (char** entry = environ; *entry; ++entry) {
            std::string_view variable(*entry);
            bool dropped = false;
            // The character after the name must be '=', so that a longer name with the same
            // beginning stays: dropping "LANG" removes "LANG=C" and keeps "LANGUAGE=de".
            for (const std::string& name : names)
                dropped = dropped
                    || (variable.starts_with(name) && variable.size() > name.size()
                        && variable[name.size()] == '=');
            if (!dropped)
                envp.push_back(*entry);
        }
        envp.push_back(nullptr);
        return envp;
    }

    [[noreturn]] void fail(const std::string& what)
    {
        throw std::runtime_error(what + ": " + std::strerror(errno));
    }

} // namespace

bool on_path(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        // Without a colon find gives npos, cut here to the length that is left, so the last folder
        // needs no case of its own. For "/usr/bin:/bin" the first colon is at 8; then "/bin" gives
        // 4, and removing min(5, 4) characters ends the loop.
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const std::string folder(folders.substr(0, colon));
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return false;
}

CommandResult run_command(const std::vector<std::string>& words)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    std::vector<char*> argv = argument_vector(words);
    pid_t pid = -1;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go before the reading starts: while it is open,
    // read would never report the end of the output.
    close(pipe_ends[1]);
    CommandResult result;
    if (spawned != 0) {
        close(pipe_ends[0]);
        // posix_spawnp returns its error instead of setting errno, which is where fail() looks for
        // it.
        errno = spawned;
        fail("cannot start " + words.front());
    }
    char buffer[4096];
    // The output is read to its end before waitpid, since a command that fills the pipe would
    // block in its write and never exit.
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    // A command ended by a signal has no exit code and counts as -1.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ChildProcess::ChildProcess(const std::vector<std::string>& words,
    const std::string& working_directory, const std::string& stderr_path,
    const std::vector<std::string>& unset_variables)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(
        &actions, STDERR_FILENO, stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so a relative stderr_path is still resolved
    // against the test's own directory, before this change of folder.
    posix_spawn_file_actions_addchdir_np(&actions, working_directory.c_str());
    std::vector<char*> argv = argument_vector(words);
    std::vector<char*> envp = environment_without(unset_variables);
    // A process group of its own, so that what a launcher (faketime) starts goes with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose number is the child's own pid; the destructor relies on that
    // when it signals -m_pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    int spawned = posix_spawn(&m_pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        errno = spawned;
        fail("cannot start " + words.front());
    }
}

// The whole group goes: a launcher's child left behind would hold the test's output open, and
// the test runner would wait for it for ever.
ChildProcess::~ChildProcess()
{
    if (m_pid <= 0)
        return;
    kill(-m_pid, SIGKILL);
    // wait_for_exit has already reaped the child, so there is nothing left to wait for; the group
    // was signalled all the same, for members that outlived it.
    if (m_status)
        return;
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
}

std::optional<int> ChildProcess::wait_for_exit(std::chrono::milliseconds timeout)
{
    wait_until(
        [this] {
            int status = 0;
            // WNOHANG makes waitpid return 0 while the program runs, which keeps the polling
            // going. The value stored is the raw wait status, not the exit code: on Linux, exit(1)
            // shows up as 256.
            if (!m_status && waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = status;
            return m_status.has_value();
        },
        timeout);
    return m_status;
}

} // namespace desktop
