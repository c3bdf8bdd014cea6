// The base of the tests of the real program: a copy of it in a folder of its own, started with
// the test's arguments and waited for until its window is up, and asked to close as a user
// would. The tests skip without an X display; the copy is killed if it still runs at the end.
#pragma once

#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/program_copy.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// How long a test waits for a program's window to come up and for the program to end: room for
// a machine busy with the parallel headless tests.
constexpr std::chrono::seconds kProgramTimeout { 30 };

class ProgramFixture : public ::testing::Test {
protected:
    // Skips the test without an X display. A fixture that overrides it calls it first and
    // returns when IsSkipped().
    void SetUp() override;

    // Starts the copy with the arguments, through the launcher when there is one (faketime and
    // its options), and waits for its window captioned `caption`; a fatal failure that shows the
    // copy's error output when none comes. Within ASSERT_NO_FATAL_FAILURE.
    void start(const std::vector<std::string>& arguments, const std::string& caption,
        const std::vector<std::string>& launcher = {});
    // Asks the window to close, as the window manager's close button does; the program's wait
    // status once it has ended.
    std::optional<int> close_window();
    // close_window(), and the program ended of itself with exit code 0.
    void expect_clean_exit();

    ProgramCopy m_copy;
    std::unique_ptr<ChildProcess> m_program;
    WindowId m_window = 0;
};

} // namespace desktop
