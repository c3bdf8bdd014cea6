// WinExec on Linux: the command line is split into words and started with posix_spawnp, with no
// shell in between.
#include "platform/api/exec.h"
#include "platform/core/kernel/program_ends.h"
#include "platform/system/child_reaper.h"
#include "platform/system/command_line_words.h"
#include "platform/system/program_end.h"
#include "platform/system/program_output.h"
#include "platform/system/spawn_error.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>

#if !__GLIBC_PREREQ(2, 34)
#error "WinExec needs posix_spawn_file_actions_addclosefrom_np (glibc 2.34 or later)"
#endif

extern char** environ;

namespace {

constexpr UINT started = 33;
constexpr UINT file_not_found = 2;

// The child gets a session of its own (it outlives us and our terminal), standard input from
// /dev/null, `output` (or /dev/null when it is -1) as its standard output and error, no other
// descriptor of ours, default signal handling and an empty signal mask whatever this process
// has set up. The output goes in place first, so that it may even be descriptor 0.
class SpawnSetup {
public:
    explicit SpawnSetup(int output)
    {
        posix_spawn_file_actions_init(&m_actions);
        for (const int target : { 1, 2 }) {
            if (output >= 0)
                posix_spawn_file_actions_adddup2(&m_actions, output, target);
            else
                posix_spawn_file_actions_addopen(&m_actions, target, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&m_actions, 3);

        posix_spawnattr_init(&m_attributes);
        posix_spawnattr_setflags(
            &m_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&m_attributes, &none);
        sigset_t all;
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        posix_spawnattr_setsigdefault(&m_attributes, &all);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&m_attributes);
        posix_spawn_file_actions_destroy(&m_actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attributes() const { return &m_attributes; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// Runs on the reaper's thread when a watched program has ended.
std::function<void(int)> report_end(pid_t child, std::chrono::steady_clock::time_point start)
{
    return [child, start](int wait_status) {
        const auto run = std::chrono::steady_clock::now() - start;
        core::program_ended(sys::program_end(child, wait_status,
            static_cast<DWORD>(
                std::chrono::duration_cast<std::chrono::milliseconds>(run).count())));
    };
}

} // namespace

// The show command has no meaning here: a started program shows its own windows.
UINT WinExecEx(
    LPCSTR commandLine, UINT /*showCommand*/, LPCSTR title, HWND notify, DWORD* processId)
{
    const std::string line = commandLine ? commandLine : "";
    std::vector<std::string> words = sys::split_command_line(line.c_str());
    if (words.empty())
        return file_not_found;
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const sys::ProgramOutput output;
    const SpawnSetup setup(output.descriptor());
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // glibc starts the child with CLONE_VFORK, so a failed exec comes back as the result here.
    const int error
        = posix_spawnp(&child, argv[0], setup.actions(), setup.attributes(), argv.data(), environ);
    if (error != 0)
        return sys::start_error_code(error, words[0]);
    output.announce(title && *title ? title : words[0], child, line);
    // Watched before the reaper can see it end.
    if (notify != 0)
        core::watch_program_end(static_cast<DWORD>(child), notify);
    sys::reap_when_done(child, notify != 0 ? report_end(child, start) : nullptr);
    if (processId)
        *processId = static_cast<DWORD>(child);
    return started;
}

UINT WinExec(LPCSTR commandLine, UINT showCommand)
{
    return WinExecEx(commandLine, showCommand, nullptr, 0, nullptr);
}
