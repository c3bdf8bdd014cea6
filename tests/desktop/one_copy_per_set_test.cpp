// Real copies of the program side by side: one per set, and a killed copy's set is free again.
#include "tests/desktop/support/program_copy.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kStartTimeout = 15s;

// The one window of a process, once it shows.
std::optional<WindowId> only_window_of(const ChildProcess& program)
{
    std::optional<WindowId> found;
    wait_until(
        [&] {
            const std::vector<WindowId> windows = visible_windows_of(program.pid());
            if (windows.size() == 1)
                found = windows.front();
            return found.has_value();
        },
        kStartTimeout);
    return found;
}

TEST(OneCopyPerSet, ASecondCopyOnAnOpenSetSaysSoAndEndsWhileOtherSetsStart)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    ProgramCopy copy;
    copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Backup\r\nEnabled=0\r\n");
    const std::string before = copy.schedule();
    auto first = copy.start({ "1" });
    ASSERT_TRUE(wait_for_window("Korvalen 1", kStartTimeout)) << copy.error_output();

    auto second = copy.start({ "abc" }); // no digits: set 1 as well
    std::optional<WindowId> box = only_window_of(*second);
    ASSERT_TRUE(box) << "the second copy showed no message box";
    press_keys(*box, { "Return" });
    std::optional<int> status = second->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status) << "the second copy did not end";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);
    EXPECT_EQ(copy.schedule(), before);

    auto other_set = copy.start({ "2" });
    EXPECT_TRUE(wait_for_window("Korvalen 2", kStartTimeout)) << copy.error_output();

    ::kill(first->pid(), SIGKILL);
    ASSERT_TRUE(first->wait_for_exit(kStartTimeout));
    auto after_crash = copy.start({ "1" });
    std::optional<WindowId> window = only_window_of(*after_crash);
    ASSERT_TRUE(window) << copy.error_output();
    EXPECT_EQ(window_title(*window), "Korvalen 1");
}

} // namespace
