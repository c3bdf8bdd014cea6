/*
 * Runs a copy of the program for one test. start() launches it and keeps the window it finds,
 * close_window() sends that window the close request and waits for the process, and
 * expect_clean_exit() judges the status that comes back. The last two use m_window and m_program
 * unchecked, so start() must have succeeded first.
 */
#include "tests/desktop/support/program_fixture.h"

#include <sys/wait.h>

namespace desktop {

void ProgramFixture::SetUp() { SKIP_WITHOUT_X_DISPLAY(); }

void ProgramFixture::start(const std::vector<std::string>& arguments, const std::string& caption,
    const std::vector<std::string>& launcher)
{
    m_program = m_copy.start_through(launcher, arguments);
    const std::optional<WindowId> window = wait_for_window(caption, kProgramTimeout);
    ASSERT_TRUE(window) << "no window captioned \"" << caption << "\" within "
                        << kProgramTimeout.count() << " s; stderr: " << m_copy.error_output();
    m_window = *window;
}

std::optional<int> ProgramFixture::close_window()
{
    request_close(m_window);
    return m_program->wait_for_exit(kProgramTimeout);
}

void ProgramFixture::expect_clean_exit()
{
    const std::optional<int> status = close_window();
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    // The status is the raw one of wait(), so WEXITSTATUS means something only after WIFEXITED has
    // held.
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

} // namespace desktop
