// Real copies of the program side by side under the window manager: one per set, a launch of an
// open set brings that set's window forward and ends, copies on other sets open cascaded, and a
// killed copy's set is free again.
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/scoped_variable.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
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

// The copies' runtime folder, where they listen for launches of their sets: the test's own.
class OneCopyPerSet : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ASSERT_EQ(::chmod(m_runtime.path().c_str(), 0700), 0);
    }

    TempDir m_runtime;
    ScopedVariable m_runtime_dir { "XDG_RUNTIME_DIR", m_runtime.path() };
};

TEST_F(OneCopyPerSet, ALaunchOfAnOpenSetBringsItsWindowForwardAndEnds)
{
    if (!has_window_manager())
        GTEST_SKIP() << "no window manager on the display (./test.sh runs openbox)";
    m_copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Backup\r\nEnabled=0\r\n");
    const std::string before = m_copy.schedule();
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));
    // The user has put the window out of sight and works in another program, from which the
    // window manager does not let a window take the keyboard without a fresh time stamp.
    minimize(m_window);
    ASSERT_TRUE(wait_until([&] { return !is_viewable(m_window); }, kProgramTimeout))
        << "the window manager did not minimise the window";
    ChildProcess other_client(
        { "/usr/bin/env", "xmessage", "-title", "Other client", "Typing a letter here" }, "/",
        "/dev/null");
    std::optional<WindowId> other = wait_for_window("Other client", kProgramTimeout);
    ASSERT_TRUE(other) << "xmessage did not show";
    activate(*other);
    ASSERT_TRUE(wait_until([&] { return active_window() == *other; }, kProgramTimeout));
    press_keys(*other, { "shift" });

    auto second = m_copy.start({ "abc" }); // no digits: set 1 as well
    std::optional<int> status = second->wait_for_exit(kProgramTimeout);
    ASSERT_TRUE(status) << "the second launch did not end";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0) << m_copy.error_output();
    EXPECT_TRUE(wait_until(
        [&] { return is_viewable(m_window) && active_window() == m_window; }, kProgramTimeout))
        << "the open window did not come forward with the keyboard";
    EXPECT_EQ(visible_windows_of(m_program->pid()), std::vector<WindowId> { m_window });
    EXPECT_EQ(m_copy.schedule(), before);
    expect_clean_exit();
}

TEST_F(OneCopyPerSet, AnOpenCopyThatCannotBeReachedIsToldOfAndOtherSetsOpenCascaded)
{
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    // Without a runtime folder the launch finds no listener: it says so and ends with code 5.
    auto unreachable = m_copy.start({ "1" }, { "XDG_RUNTIME_DIR" });
    std::optional<WindowId> box = only_window_of(*unreachable);
    ASSERT_TRUE(box) << "the second copy showed no message box";
    press_keys(*box, { "Return" });
    std::optional<int> status = unreachable->wait_for_exit(kProgramTimeout);
    ASSERT_TRUE(status) << "the second copy did not end";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 5);

    // A copy on another set opens a step down and right of the first one's window.
    auto other_set = m_copy.start({ "2" });
    std::optional<WindowId> second_window = wait_for_window("Korvalen 2", kProgramTimeout);
    ASSERT_TRUE(second_window) << m_copy.error_output();
    const ScreenRect first = window_geometry(m_window);
    const ScreenRect second = window_geometry(*second_window);
    EXPECT_GT(second.x, first.x);
    EXPECT_GT(second.y, first.y);
    EXPECT_EQ(second.width, first.width);
    EXPECT_EQ(second.height, first.height);

    ::kill(m_program->pid(), SIGKILL);
    ASSERT_TRUE(m_program->wait_for_exit(kProgramTimeout));
    auto after_crash = m_copy.start({ "1" });
    std::optional<WindowId> window = only_window_of(*after_crash);
    ASSERT_TRUE(window) << m_copy.error_output();
    EXPECT_EQ(window_title(*window), "Korvalen 1");
}

} // namespace
