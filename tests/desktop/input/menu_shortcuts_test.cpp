// The desktop shortcuts with real keys: F1 opens the help file's contents, Ctrl+P prints the
// schedule report, Ctrl+Q ends the program, each as its menu item does.
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/schedule_report.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

// Only a failing wait lasts this long; wait_until returns as soon as its condition holds.
constexpr auto kEffectTimeout = 20s;

using DesktopShortcuts = ProgramFixture;

TEST_F(DesktopShortcuts, F1ShowsTheHelpCtrlPPrintsAndCtrlQExits)
{
    const TempDir dir;
    const std::string pdf = dir.file("report.pdf");
    // The last field of the device text is the path that the wait after Ctrl+P looks for.
    const WinIniPrinter printer(dir.path(), "PDF file,PDF," + pdf);
    // The help file has to lie beside the copied program before F1 is pressed.
    std::filesystem::copy_file(std::filesystem::path(KORVALEN_EXE).parent_path() / "korvalen.hlp",
        m_copy.directory() / "korvalen.hlp");
    ASSERT_NO_FATAL_FAILURE(start({ "2" }, "Korvalen 2"));

    press_keys(m_window, { "ctrl+p" });
    EXPECT_TRUE(wait_until([&] { return std::filesystem::exists(pdf); }, kEffectTimeout))
        << "no PDF written; stderr: " << m_copy.error_output();

    press_keys(m_window, { "F1" });
    // Counts the process's visible windows, so exactly the main window and one more must be up.
    EXPECT_TRUE(wait_until(
        [&] { return visible_windows_of(m_program->pid()).size() == 2; }, kEffectTimeout))
        << "no help window beside the main window";

    // The second window is still open here, so Ctrl+Q has to end the program despite it.
    press_keys(m_window, { "ctrl+q" });
    const std::optional<int> status = m_program->wait_for_exit(kProgramTimeout);
    ASSERT_TRUE(status) << "Ctrl+Q did not end the program";
    // The status is a raw wait status: WEXITSTATUS means something only after a normal exit, hence
    // this check first.
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

} // namespace
