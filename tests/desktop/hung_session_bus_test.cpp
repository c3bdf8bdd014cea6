// The real program with a session bus that takes connections and never answers, as one whose
// daemon hangs. Qt waits for such a bus without a limit, and the window never came; now the
// window appears and the first tick starts a due program promptly, the program started gets
// the bus's address as it was, and closing the window ends the program.
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/first_tick.h"
#include "tests/desktop/support/program_copy.h"
#include "tests/desktop/support/scoped_variable.h"
#include "tests/desktop/support/x_desktop.h"
#include "tests/support/silent_socket.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

// Generous for a machine busy with other tests, and well under the 25 seconds that one call
// to a bus that does not answer waits for by default.
constexpr auto kPromptly = 10s;
constexpr auto kTickPeriod = 30s;

double seconds(std::chrono::steady_clock::duration time)
{
    return std::chrono::duration<double>(time).count();
}

TEST(HungSessionBus, TheWindowAndTheFirstTickDoNotWaitForIt)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    const TempDir dir;
    const SilentSocket bus(dir.file("bus"));
    const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", bus.address());
    const std::string script = dir.file("fired.sh");
    const std::string fired = dir.file("fired");
    write_bytes(script,
        "#!/bin/sh\necho \"$DBUS_SESSION_BUS_ADDRESS\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const ProgramCopy copy;
    copy.write_schedule("[Schedule1-Entry1]\nTitle=Tick\nProgram=" + script + " " + fired
        + "\nEnabled=1\nIgnoreNext=0\nRunOnce=0\nAlarm=0\nTime=" + first_tick_time()
        + "\nDays=SMTWHFA\n");

    const auto started = std::chrono::steady_clock::now();
    const std::unique_ptr<ChildProcess> program = copy.start({ "1" });
    const std::optional<WindowId> window = wait_for_window("Korvalen 1", kTickPeriod + kPromptly);
    const auto window_after = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(window) << "no window captioned \"Korvalen 1\"; stderr: " << copy.error_output();
    EXPECT_LT(seconds(window_after), seconds(kPromptly));
    const bool ran = wait_until([&] { return std::filesystem::exists(fired); }, kFirstTickTimeout);
    const auto ran_after = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(ran) << "the first tick started nothing; stderr: " << copy.error_output();
    EXPECT_LT(seconds(ran_after), seconds(kTickPeriod + kPromptly));
    EXPECT_EQ(read_bytes(fired), bus.address() + "\n");
    EXPECT_GE(bus.connections(), 1) << "the program never tried the bus";

    request_close(*window);
    const std::optional<int> status = program->wait_for_exit(kPromptly);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

} // namespace
