// The real program prints its report through Qt to the PDF file printer that WIN.INI names; the
// page is read back with pdftotext. Qt PrintSupport is loaded with the first print, and the
// sound library not at all until a sound plays; without its print module the user is told why
// printing fails.
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/program_copy.h"
#include "tests/desktop/support/schedule_report.h"
#include "tests/desktop/support/x_desktop.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kStartTimeout = 15s;
constexpr auto kPrintTimeout = 20s;

bool maps_library(int pid, const std::string& name)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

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

    EXPECT_FALSE(maps_library(program->pid(), "libQt6PrintSupport"));
    EXPECT_FALSE(maps_library(program->pid(), "libcanberra"));

    print_schedules(*window);
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(pdf); }, kPrintTimeout))
        << "no PDF written; stderr: " << copy.error_output();
    EXPECT_TRUE(maps_library(program->pid(), "libQt6PrintSupport"));
    EXPECT_FALSE(maps_library(program->pid(), "libcanberra"));

    expect_report(pdf, schedule);
    // Nothing but the PDF itself is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                  std::filesystem::directory_iterator()),
        2); // report.pdf and the korvalen folder

    request_close(*window);
    const std::optional<int> status = program->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
}

TEST(PrintPdf, WithoutItsPrintModuleABoxSaysPrintingIsNotAvailableAndTheProgramGoesOn)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    const TempDir dir;
    const WinIniPrinter printer(dir.path(), "PDF file,PDF," + dir.file("report.pdf"));
    const ProgramCopy copy;
    std::filesystem::remove(copy.directory() / "korvalen-print.so");
    const std::unique_ptr<ChildProcess> program = copy.start({ "1" });
    const std::optional<WindowId> window = wait_for_window("Korvalen 1", kStartTimeout);
    ASSERT_TRUE(window) << "no window captioned \"Korvalen 1\"; stderr: " << copy.error_output();

    print_schedules(*window);
    const std::optional<WindowId> box = wait_for_window("Korvalen", kPrintTimeout);
    ASSERT_TRUE(box) << "no box says why nothing prints; stderr: " << copy.error_output();
    // The report's own box about the printer follows, application-modal: it is answered first.
    const std::optional<WindowId> report_box = wait_for_window("Error", kPrintTimeout);
    ASSERT_TRUE(report_box);
    press_keys(*report_box, { "Escape" });
    ASSERT_TRUE(wait_until([&] { return !window_exists(*report_box); }, kPrintTimeout));
    press_keys(*box, { "Return" });
    EXPECT_TRUE(wait_until([&] { return !window_exists(*box); }, kPrintTimeout));
    EXPECT_FALSE(std::filesystem::exists(dir.file("report.pdf")));

    request_close(*window);
    const std::optional<int> status = program->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    EXPECT_EQ(*status, 0);
}

} // namespace
