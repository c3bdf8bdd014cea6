// The desktop shortcuts with real keys: F1 opens the help file's contents, Ctrl+P prints the
// schedule report, Ctrl+Q ends the program, each as its menu item does.
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/program_copy.h"
#include "tests/desktop/support/schedule_report.h"
#include "tests/desktop/support/x_desktop.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kStartTimeout = 15s;
constexpr auto kEffectTimeout = 20s;

TEST(DesktopShortcuts, F1ShowsTheHelpCtrlPPrintsAndCtrlQExits)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    const TempDir dir;
    const std::string pdf = dir.file("report.pdf");
    const WinIniPrinter printer(dir.path(), "PDF file,PDF," + pdf);
    const ProgramCopy copy;
    std::filesystem::copy_file(std::filesystem::path(KORVALEN_EXE).parent_path() / "korvalen.hlp",
        copy.directory() / "korvalen.hlp");
    const std::unique_ptr<ChildProcess> program = copy.start({ "2" });
    const std::optional<WindowId> window = wait_for_window("Korvalen 2", kStartTimeout);
    ASSERT_TRUE(window) << "no window captioned \"Korvalen 2\"; stderr: " << copy.error_output();

    press_keys(*window, { "ctrl+p" });
    EXPECT_TRUE(wait_until([&] { return std::filesystem::exists(pdf); }, kEffectTimeout))
        << "no PDF written; stderr: " << copy.error_output();

    press_keys(*window, { "F1" });
    EXPECT_TRUE(
        wait_until([&] { return visible_windows_of(program->pid()).size() == 2; }, kEffectTimeout))
        << "no help window beside the main window";

    press_keys(*window, { "ctrl+q" });
    const std::optional<int> status = program->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status) << "Ctrl+Q did not end the program";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

} // namespace
