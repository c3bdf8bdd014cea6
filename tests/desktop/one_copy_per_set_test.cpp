// Real copies of the program side by side: one per set, and a killed copy's set is free again.
#include "tests/desktop/support/program_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

using namespace desktop;

namespace {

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
        kProgramTimeout);
    return found;
}

using OneCopyPerSet = ProgramFixture;

TEST_F(OneCopyPerSet, ASecondCopyOnAnOpenSetSaysSoAndEndsWhileOtherSetsStart)
{
    m_copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Backup\r\nEnabled=0\r\n");
    const std::string before = m_copy.schedule();
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    auto second = m_copy.start({ "abc" }); // no digits: set 1 as well
    std::optional<WindowId> box = only_window_of(*second);
    ASSERT_TRUE(box) << "the second copy showed no message box";
    press_keys(*box, { "Return" });
    std::optional<int> status = second->wait_for_exit(kProgramTimeout);
    ASSERT_TRUE(status) << "the second copy did not end";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);
    EXPECT_EQ(m_copy.schedule(), before);

    auto other_set = m_copy.start({ "2" });
    EXPECT_TRUE(wait_for_window("Korvalen 2", kProgramTimeout)) << m_copy.error_output();

    ::kill(m_program->pid(), SIGKILL);
    ASSERT_TRUE(m_program->wait_for_exit(kProgramTimeout));
    auto after_crash = m_copy.start({ "1" });
    std::optional<WindowId> window = only_window_of(*after_crash);
    ASSERT_TRUE(window) << m_copy.error_output();
    EXPECT_EQ(window_title(*window), "Korvalen 1");
}

} // namespace
