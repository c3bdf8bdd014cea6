// The report as it reaches the printer: every line's text and place on the recording DC, whose
// font has tmHeight 50, tmExternalLeading 5 and tmAveCharWidth 20 (a line is 55 units high).
#include "tests/print/print_bed.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using headless::DrawnLine;
using print_test::entry;
using print_test::PrintBed;

// Expected heights below are written as multiples of L, so that 3 * L stands for 165 units from
// the top. Both constants follow the metrics of the recording font and must change with them.
constexpr int L = 55;
constexpr int X = 20;

// Twelve TextOut calls come from one heading, two lines for each of the five entries and a closing
// form feed: 1 + 5 * 2 + 1 = 12. All of them lie between a single StartPage and EndPage, so a
// report that spilled onto a second page would not match.
std::vector<std::string> all_calls_of_a_printed_page()
{
    std::vector<std::string> calls { "StartDoc", "StartPage" };
    calls.insert(calls.end(), 12, "TextOut");
    calls.insert(calls.end(), { "EndPage", "EndDoc" });
    return calls;
}

// The entries are set straight in TheSched and never saved, so the text can only come from memory.
// Three entries are filled in; the fourth and fifth are left alone to show what an untouched entry
// prints.
TEST(Report, PrintsEveryEntryOfTheSetAsItStandsInMemory)
{
    PrintBed print;
    print.use_printer();
    nSchedule = 1;
    // The last argument picks the half of the day: 6, 5, 1 prints as 06:05PM, while 7, 30, 0 below
    // prints as 07:30AM.
    TheSched[0] = entry("Backup", "/usr/bin/backup --all", 6, 5, 1);
    TheSched[0].enabled = 1;
    TheSched[0].day_last_ran = 1;
    for (int day = 0; day < 7; ++day)
        TheSched[0].valid_days[day] = 1;
    TheSched[1] = entry("Wake up", "bell.wav", 7, 30, 0);
    TheSched[1].alarm_only = 1;
    TheSched[1].skip_next = 1;
    // Days 1, 4 and 6 are on, which picks M, H and A out of the full row SMTWHFA, counted from 0.
    TheSched[1].valid_days[1] = 1;
    TheSched[1].valid_days[2] = 2; // not a 1: no letter
    TheSched[1].valid_days[4] = 1;
    TheSched[1].valid_days[6] = 1;
    // An entry given an empty title prints an empty one, unlike the untouched entries, which print
    // "Program 4" and "Program 5".
    TheSched[2] = entry("", "", 12, 0, 0);
    TheSched[2].run_once = 1;

    print.print_and_run();

    const headless::RecordedJob& job = print.only_job();
    EXPECT_EQ(job.document, "ScheduleList");
    EXPECT_EQ(job.output, "");
    EXPECT_TRUE(job.printed);
    EXPECT_EQ(job.calls, all_calls_of_a_printed_page());
    const std::vector<DrawnLine> expected {
        { X, L, "Schedule 1 - 04/12/94" },
        { X, 3 * L, "Title: Backup, Program: /usr/bin/backup --all" },
        { X, 4 * L,
            " Enabled: 1, Time:06:05PM, Skip next: 0, Run once: 0, Last: 1, Alarm: 0, Days: "
            "SMTWHFA" },
        { X, 6 * L, "Title: Wake up, Program: bell.wav" },
        { X, 7 * L,
            " Enabled: 0, Time:07:30AM, Skip next: 1, Run once: 0, Last: 7, Alarm: 1, Days: MHA" },
        { X, 9 * L, "Title: , Program: " },
        { X, 10 * L,
            " Enabled: 0, Time:12:00AM, Skip next: 0, Run once: 1, Last: 7, Alarm: 0, Days: " },
        { X, 12 * L, "Title: Program 4, Program: " },
        { X, 13 * L,
            " Enabled: 0, Time:12:00AM, Skip next: 0, Run once: 0, Last: 7, Alarm: 0, Days: " },
        { X, 15 * L, "Title: Program 5, Program: " },
        { X, 16 * L,
            " Enabled: 0, Time:12:00AM, Skip next: 0, Run once: 0, Last: 7, Alarm: 0, Days: " },
        { X, 18 * L, "\f" },
    };
    EXPECT_EQ(job.lines, expected);
    EXPECT_TRUE(print.bed.message_boxes().empty());
}

// The report cuts no text: a title and a program that fill their fields to the last byte, in
// characters of two, three and four bytes, and Latin-1 text reach the printer byte for byte.
TEST(Report, PrintsTitlesAndProgramsWholeAndByteForByte)
{
    PrintBed print;
    print.use_printer();
    // The title is 2 + 3 + 4 + 12 = 21 bytes long, and the program below is 3 + 64 * 4 = 259
    // bytes.
    const std::string full_title = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" + std::string(12, 't');
    std::string full_program = "/pp";
    for (int face = 0; face < 64; ++face)
        full_program += "\xF0\x9F\x98\x80";
    TheSched[0] = entry(full_title.c_str(), full_program.c_str(), 6, 0, 1);
    // The bytes E9, E8 and FC are Latin-1 letters and do not form valid UTF-8 here, so any
    // conversion on the way to the printer would show up as changed text.
    TheSched[1] = entry("Caf\xE9 cr\xE8me", "/opt/m\xFCsli", 6, 0, 1);

    print.print_and_run();

    const std::vector<DrawnLine>& lines = print.only_job().lines;
    // Index 0 is the heading and each entry adds two lines, so the titles of the first two entries
    // are at 1 and 3.
    EXPECT_EQ(lines.at(1).text, "Title: " + full_title + ", Program: " + full_program);
    EXPECT_EQ(lines.at(3).text, "Title: Caf\xE9 cr\xE8me, Program: /opt/m\xFCsli");
}

struct DateCase {
    const char* name;
    const char* local_start;
    int set;
    const char* first_line;
};

class ReportDate : public testing::TestWithParam<DateCase> { };

// The start time given to PrintBed decides the date in the heading, which has a two-digit year:
// 2005 prints as 05.
TEST_P(ReportDate, HeadsTheReportWithTheSetAndTodaysDate)
{
    PrintBed print(GetParam().local_start);
    print.use_printer();
    // 32767 in the table is the largest number that fits this 16-bit type.
    nSchedule = static_cast<std::int16_t>(GetParam().set);
    print.print_and_run();
    EXPECT_EQ(print.only_job().lines.at(0), (DrawnLine { X, L, GetParam().first_line }));
}

INSTANTIATE_TEST_SUITE_P(Dates, ReportDate,
    testing::Values(DateCase { "April1994", "1994-04-12 10:00:00", 1, "Schedule 1 - 04/12/94" },
        DateCase { "January2005", "2005-01-05 23:59:00", 32767, "Schedule 32767 - 01/05/05" },
        DateCase { "LastDayOf1999", "1999-12-31 08:00:00", 12, "Schedule 12 - 12/31/99" }),
    test_support::RowName());

// While the page is sent the Print Report box is up with the focus on Cancel and the main window
// is disabled; the hourglass is down again. Afterwards all of it is gone.
TEST(Report, SendsThePageWithTheBoxUpAndTheMainWindowDisabled)
{
    PrintBed print;
    print.use_printer();
    // Sending takes 1000 ms and the look at the screen comes after 500 ms, so it falls in the
    // middle of the page.
    print.bed.printing().set_page_send_ms(1000);
    // Each of these starts with a value the checks below reject, so the test also fails if the
    // step that fills them never runs.
    bool main_enabled_meanwhile = true;
    bool box_visible_meanwhile = false;
    int focus_meanwhile = 0;
    core::CursorShape cursor_meanwhile = core::CursorShape::Wait;
    print.command(IDM_PRINT)
        .wait(500)
        .then([&] {
            main_enabled_meanwhile = IsWindowEnabled(hWndMain) != 0;
            box_visible_meanwhile = IsWindowVisible(hAbortDlgWnd) != 0;
            focus_meanwhile = print.bed.focused_id();
            cursor_meanwhile = print.bed.cursor();
        })
        .wait(1000);
    print.bed.run();

    EXPECT_FALSE(main_enabled_meanwhile);
    EXPECT_TRUE(box_visible_meanwhile);
    EXPECT_EQ(focus_meanwhile, IDCANCEL);
    EXPECT_EQ(cursor_meanwhile, core::CursorShape::Arrow);
    EXPECT_TRUE(print.only_job().printed);
    EXPECT_TRUE(IsWindowEnabled(hWndMain));
    EXPECT_FALSE(IsWindow(hAbortDlgWnd));
}

} // namespace
