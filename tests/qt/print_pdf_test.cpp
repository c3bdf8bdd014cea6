// The real program prints its report through Qt to the PDF file printer that WIN.INI names; the
// page is read back with pdftotext.
#include "child_process.h"
#include "program_copy.h"
#include "tests/platform/profile/temp_dir.h"
#include "x_desktop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr auto kStartTimeout = 15s;
constexpr auto kPrintTimeout = 20s;

// WIN.INI of the program under test lives in a folder of the test's own.
class ConfigHome {
public:
    explicit ConfigHome(const std::string& path)
    {
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_old = old;
        ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    }
    ~ConfigHome()
    {
        if (m_old)
            ::setenv("XDG_CONFIG_HOME", m_old->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

private:
    std::optional<std::string> m_old;
};

// "hh:mmAM" as the schedule file holds it, for the local minute of `when`.
std::string schedule_time(std::time_t when)
{
    std::tm local {};
    localtime_r(&when, &local);
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[16];
    std::snprintf(
        text, sizeof text, "%02d:%02d%s", hour, local.tm_min, local.tm_hour >= 12 ? "PM" : "AM");
    return text;
}

std::string entry(int number, const std::string& title, const std::string& time)
{
    return "[Schedule1-Entry" + std::to_string(number) + "]\nTitle=" + title + "\nProgram=/usr/bin/"
        + title + "\nEnabled=1\nIgnoreNext=0\nRunOnce=0\nAlarm=0\nTime=" + time
        + "\nDays=SMTWHFA\n";
}

// The page's lines without the blank ones, and the number of pages (pdftotext ends each with a
// form feed).
struct PdfText {
    std::vector<std::string> lines;
    int pages = 0;
};

PdfText read_pdf(const std::string& path)
{
    const CommandResult text = run_command({ "pdftotext", "-layout", path, "-" });
    EXPECT_EQ(text.exit_code, 0) << "pdftotext failed on " << path;
    PdfText pdf;
    std::istringstream stream(text.output);
    for (std::string line; std::getline(stream, line);) {
        for (char c : line)
            pdf.pages += c == '\f' ? 1 : 0;
        std::erase(line, '\f');
        if (line.find_first_not_of(' ') != std::string::npos)
            pdf.lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return pdf;
}

TEST(PrintPdf, TheReportIsOnePageWithTheDateLineAndTheFiveEntries)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    const TempDir dir;
    const std::string pdf = dir.file("report.pdf");
    std::filesystem::create_directories(dir.file("korvalen"));
    write_bytes(dir.file("korvalen/win.ini"), "[windows]\r\ndevice=PDF file,PDF," + pdf + "\r\n");
    const ConfigHome config(dir.path());
    const ProgramCopy copy;
    const char* const titles[] = { "alpha", "bravo", "charlie", "delta", "echo" };
    // Entries due every day, hours away from now, so that the program starts none of them.
    std::vector<std::string> times;
    std::string schedule;
    for (int i = 0; i < 5; ++i) {
        times.push_back(schedule_time(std::time(nullptr) + (3 + 4 * i) * 3600));
        schedule += entry(i + 1, titles[i], times.back());
    }
    copy.write_schedule(schedule);
    const std::unique_ptr<ChildProcess> program = copy.start({ "1" });
    const std::optional<WindowId> window = wait_for_window("Korvalen 1", kStartTimeout);
    ASSERT_TRUE(window) << "no window captioned \"Korvalen 1\"; stderr: " << copy.error_output();

    // File, Print Schedules; the menu needs a moment to open before its item's key.
    press_keys(*window, { "alt+f" });
    for (int pause = 0; pause < 10; ++pause)
        poll_pause();
    run_command({ "xdotool", "key", "p" });
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(pdf); }, kPrintTimeout))
        << "no PDF written; stderr: " << copy.error_output();

    const PdfText text = read_pdf(pdf);
    EXPECT_EQ(text.pages, 1);
    ASSERT_EQ(text.lines.size(), 11u);
    EXPECT_TRUE(std::regex_match(text.lines[0], std::regex(R"(Schedule 1 - \d\d/\d\d/\d\d)")))
        << text.lines[0];
    for (int i = 0; i < 5; ++i) {
        const std::string title = titles[i];
        EXPECT_EQ(text.lines[1 + 2 * i], "Title: " + title + ", Program: /usr/bin/" + title);
        // The start-up check marks an entry whose time has passed today as run.
        const std::string details
            = std::regex_replace(text.lines[2 + 2 * i], std::regex("Last: [0-7]"), "Last: ?");
        EXPECT_EQ(details,
            " Enabled: 1, Time:" + times[i]
                + ", Skip next: 0, Run once: 0, Last: ?, Alarm: 0, Days: SMTWHFA");
    }
    // Nothing but the PDF itself is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                  std::filesystem::directory_iterator()),
        2); // report.pdf and the korvalen folder

    request_close(*window);
    const std::optional<int> status = program->wait_for_exit(kStartTimeout);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
}

} // namespace
