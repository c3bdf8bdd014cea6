// The real program prints its report through Qt to the PDF file printer that WIN.INI names; the
// page is read back with pdftotext.
#include "child_process.h"
#include "program_copy.h"
#include "schedule_report.h"
#include "tests/support/temp_dir.h"
#include "x_desktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kStartTimeout = 15s;
constexpr auto kPrintTimeout = 20s;

TEST(PrintPdf, TheReportIsOnePageWithTheDateLineAndTheFiveEntries)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    const TempDir dir;
    const std::string pdf = dir.file("report.pdf");
    const WinIniPrinter printer(dir.path(), "PDF file,PDF," + pdf);
    const ProgramCopy copy;
    const DailySchedule schedule = five_daily_entries();
    copy.write_schedule(schedule.text);
    const std::unique_ptr<ChildProcess> program = copy.start({ "1" });
    const std::optional<WindowId> window = wait_for_window("Korvalen 1", kStartTimeout);
    ASSERT_TRUE(window) << "no window captioned \"Korvalen 1\"; stderr: " << copy.error_output();

    print_schedules(*window);
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(pdf); }, kPrintTimeout))
        << "no PDF written; stderr: " << copy.error_output();

    expect_report(pdf, schedule);
    // Nothing but the PDF itself is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                  std::filesystem::directory_iterator()),
        2); // report.pdf and the korvalen folder

    request_close(*window);
    const std::optional<int> status = program->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
}

} // namespace
