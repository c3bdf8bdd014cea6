/*
 * Prepares a schedule of five daily entries and checks its printed page. five_daily_entries()
 * builds the file's text together with the values the page should show, print_schedules() sends
 * the menu keys, and expect_report() compares the text of the PDF with that same DailySchedule.
 * WinIniPrinter works through the environment of the test process, so it has to be alive when the
 * program is started.
 */
#include "tests/desktop/support/schedule_report.h"

#include "tests/desktop/support/child_process.h"

#include <gtest/gtest.h>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace desktop {

namespace {

    // "hh:mmAM" for the local minute of `when`.
    std::string schedule_time(std::time_t when)
    {
        std::tm local {};
        localtime_r(&when, &local);
        // Hours 0 and 12 both show as 12, and 13 as 1: five past midnight is "12:05AM", five past
        // noon "12:05PM".
        const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d%s", hour, local.tm_min,
            local.tm_hour >= 12 ? "PM" : "AM");
        return text;
    }

    // The title doubles as the program's file name, which lets expect_report() derive the whole
    // title line from the title.
    std::string entry(int number, const std::string& title, const std::string& time)
    {
        return "[Schedule1-Entry" + std::to_string(number) + "]\nTitle=" + title
            + "\nProgram=/usr/bin/" + title
            + "\nEnabled=1\nIgnoreNext=0\nRunOnce=0\nAlarm=0\nTime=" + time + "\nDays=SMTWHFA\n";
    }

    // The page's lines without the blank ones, and the number of pages (pdftotext ends each
    // with a form feed).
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
        // Lines are split at newlines, so a form feed sits at the front of the next page's first
        // line, or alone after the last page. It is counted and then erased; a line that held
        // nothing else is dropped as blank.
        for (std::string line; std::getline(stream, line);) {
            for (char c : line)
                pdf.pages += c == '\f' ? 1 : 0;
            std::erase(line, '\f');
            // Trailing spaces go but leading ones stay, since the details line is compared with
            // its one leading space.
            if (line.find_first_not_of(' ') != std::string::npos)
                pdf.lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        }
        return pdf;
    }

} // namespace

WinIniPrinter::WinIniPrinter(const std::string& folder, const std::string& device)
{
    std::filesystem::create_directories(folder + "/korvalen");
    // The stream is a temporary, so the file is flushed and closed when this statement ends.
    std::ofstream(folder + "/korvalen/win.ini", std::ios::binary)
        << "[windows]\r\ndevice=" << device << "\r\n";
    if (const char* old = std::getenv("XDG_CONFIG_HOME"))
        m_old_config_home = old;
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

WinIniPrinter::~WinIniPrinter()
{
    // A variable that was set but empty comes back empty; it is removed only if it did not exist
    // before.
    if (m_old_config_home)
        ::setenv("XDG_CONFIG_HOME", m_old_config_home->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

DailySchedule five_daily_entries()
{
    DailySchedule schedule;
    // The fourth title holds é as the single Latin-1 byte E9, the fifth as UTF-8; the printed
    // titles below have both in UTF-8.
    schedule.titles = { "alpha", "bravo", "charlie", "d\xE9lta", "écho" };
    schedule.printed_titles = { "alpha", "bravo", "charlie", "délta", "écho" };
    // The entries lie 3, 7, 11, 15 and 19 hours ahead. At 10:00 that gives 01:00PM, 05:00PM,
    // 09:00PM, 01:00AM and 05:00AM, so even yesterday's run of the last one is five hours past.
    for (int i = 0; i < 5; ++i) {
        schedule.times.push_back(
            schedule_time(std::time(nullptr) + std::time_t { 3 + 4 * i } * 3600));
        schedule.text += entry(i + 1, schedule.titles[i], schedule.times.back());
    }
    return schedule;
}

void print_schedules(WindowId window)
{
    // The menu needs a moment to open before its item's key.
    press_keys(window, { "alt+f" });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Sent without a window, so the key goes to whatever has the keyboard; press_keys() would set
    // the focus anew while the menu is open.
    run_command({ "xdotool", "key", "p" });
}

void expect_report(const std::string& pdf_path, const DailySchedule& schedule)
{
    const PdfText text = read_pdf(pdf_path);
    EXPECT_EQ(text.pages, 1);
    ASSERT_EQ(text.lines.size(), 1 + 2 * schedule.titles.size());
    EXPECT_TRUE(std::regex_match(text.lines[0], std::regex(R"(Schedule 1 - \d\d/\d\d/\d\d)")))
        << text.lines[0];
    for (std::size_t i = 0; i < schedule.titles.size(); ++i) {
        const std::string& title = schedule.printed_titles[i];
        EXPECT_EQ(text.lines[1 + 2 * i], "Title: " + title + ", Program: /usr/bin/" + title);
        // The start-up check marks an entry whose time has passed today as run.
        const std::string details
            = std::regex_replace(text.lines[2 + 2 * i], std::regex("Last: [0-7]"), "Last: ?");
        EXPECT_EQ(details,
            " Enabled: 1, Time:" + schedule.times[i]
                + ", Skip next: 0, Run once: 0, Last: ?, Alarm: 0, Days: SMTWHFA");
    }
}

} // namespace desktop
