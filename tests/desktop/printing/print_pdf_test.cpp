// The real program prints its report through Qt to the PDF file printer that WIN.INI names; the
// page is read back with pdftotext. Qt PrintSupport is loaded with the first print, and the
// sound library not at all until a sound plays; a notification tells where the report went.
// Without its print module, or with a PDF file in a folder that is missing, the user is told
// why printing fails.
#include "tests/desktop/support/notification_server.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/desktop/support/schedule_report.h"
#include "tests/desktop/support/session_bus.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kPrintTimeout = 20s;

bool maps_library(int pid, const std::string& name)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

using PrintPdf = ProgramFixture;

TEST_F(PrintPdf, TheReportIsOnePageWithTheDateLineAndTheFiveEntries)
{
    const TempDir dir;
    const std::string pdf = dir.file("report.pdf");
    const WinIniPrinter printer(dir.path(), "PDF file,PDF," + pdf);
    const DailySchedule schedule = five_daily_entries();
    m_copy.write_schedule(schedule.text);
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    EXPECT_FALSE(maps_library(m_program->pid(), "libQt6PrintSupport"));
    EXPECT_FALSE(maps_library(m_program->pid(), "libcanberra"));

    print_schedules(m_window);
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(pdf); }, kPrintTimeout))
        << "no PDF written; stderr: " << m_copy.error_output();
    EXPECT_TRUE(maps_library(m_program->pid(), "libQt6PrintSupport"));
    EXPECT_FALSE(maps_library(m_program->pid(), "libcanberra"));

    expect_report(pdf, schedule);
    // Nothing but the PDF itself is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                  std::filesystem::directory_iterator()),
        2); // report.pdf and the korvalen folder

    ASSERT_TRUE(close_window()) << "the program did not end after its window was closed";
}

TEST_F(PrintPdf, WithoutItsPrintModuleABoxSaysPrintingIsNotAvailableAndTheProgramGoesOn)
{
    const TempDir dir;
    const WinIniPrinter printer(dir.path(), "PDF file,PDF," + dir.file("report.pdf"));
    std::filesystem::remove(m_copy.directory() / "korvalen-print.so");
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    print_schedules(m_window);
    const std::optional<WindowId> box = wait_for_window("Korvalen", kPrintTimeout);
    ASSERT_TRUE(box) << "no box says why nothing prints; stderr: " << m_copy.error_output();
    // The report's own box about the printer follows, application-modal: it is answered first.
    const std::optional<WindowId> report_box = wait_for_window("Error", kPrintTimeout);
    ASSERT_TRUE(report_box);
    press_keys(*report_box, { "Escape" });
    ASSERT_TRUE(wait_until([&] { return !window_exists(*report_box); }, kPrintTimeout));
    press_keys(*box, { "Return" });
    EXPECT_TRUE(wait_until([&] { return !window_exists(*box); }, kPrintTimeout));
    EXPECT_FALSE(std::filesystem::exists(dir.file("report.pdf")));

    expect_clean_exit();
}

TEST_F(PrintPdf, ASavedReportIsToldInANotification)
{
    if (const std::string tool = missing_tool({ "dbus-daemon", "dunst", "dunstctl" });
        !tool.empty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh test installs it)";
    const PrivateSessionBus bus;
    const NotificationServer server(bus.folder());
    const TempDir dir;
    const std::string pdf = dir.file("report.pdf");
    const WinIniPrinter printer(dir.path(), "PDF file,PDF," + pdf);
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    print_schedules(m_window);
    ASSERT_TRUE(wait_until([&] { return !server.received().empty(); }, kPrintTimeout))
        << "no notification; stderr: " << m_copy.error_output();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    const ReceivedNotification told = server.received().front();
    EXPECT_EQ(told.summary, "Schedule 1 printed");
    EXPECT_EQ(told.body, "Saved to " + pdf);
    EXPECT_EQ(told.urgency, "NORMAL");

    expect_clean_exit();
}

// The layer finds the folder missing when the job starts; the box about it is answered and the
// program goes on.
TEST_F(PrintPdf, AFileInAMissingFolderIsNotWrittenAndABoxSaysSo)
{
    const TempDir dir;
    const std::string pdf = dir.file("missing/report.pdf");
    const WinIniPrinter printer(dir.path(), "PDF file,PDF," + pdf);
    ASSERT_NO_FATAL_FAILURE(start({ "1" }, "Korvalen 1"));

    print_schedules(m_window);
    const std::optional<WindowId> box = wait_for_window("Error", kPrintTimeout);
    ASSERT_TRUE(box) << "no box says why nothing prints; stderr: " << m_copy.error_output();
    press_keys(*box, { "Return" });
    EXPECT_TRUE(wait_until([&] { return !window_exists(*box); }, kPrintTimeout));
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));

    expect_clean_exit();
}

} // namespace
