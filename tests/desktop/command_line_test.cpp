// The command line's questions on the real executable: answered on standard output with exit
// code 0, before and without any display; a question asked wrongly fails with code 2.
#include "platform/win16.h"
#include "scheduler/record_fields.h"
#include "scheduler/run_record.h"
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/program_copy.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

using namespace desktop;

namespace {

// The env command drops the three display variables for the program alone and then becomes it, so
// the exit code is the program's own. The words in `more` follow the option: "--history" with {
// "1", "none" } runs korvalen --history 1 none.
CommandResult ask_without_display(
    const ProgramCopy& copy, const std::string& option, const std::vector<std::string>& more = {})
{
    std::vector<std::string> words { "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
        "QT_QPA_PLATFORM", (copy.directory() / "korvalen").string(), option };
    words.insert(words.end(), more.begin(), more.end());
    return run_command(words);
}

// Gives a moment in December 2026 in the test's own time zone, which the program inherits, so the
// times it prints match the arguments in any zone.
std::time_t local_time(int day, int hour, int minute, int second)
{
    std::tm local {};
    local.tm_year = 2026 - 1900;
    // Months count from zero, so 11 is December.
    local.tm_mon = 11;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime work out daylight saving; the zero left by the initialiser would claim standard
    // time and shift the hour where December is summer.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(DesktopCommandLine, HelpPrintsTheUsageAndTheScheduleFileAndExitsWithZero)
{
    ProgramCopy copy;
    const CommandResult help = ask_without_display(copy, "--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: korvalen [SET]\n")) << help.output;
    EXPECT_NE(
        help.output.find("Schedule file: " + (copy.directory() / "KORVALEN.INI").string() + "\n"),
        std::string::npos)
        << help.output;
    // Asking for help must not create the schedule file it names.
    EXPECT_FALSE(copy.has_schedule());
}

TEST(DesktopCommandLine, VersionPrintsOneLineAndExitsWithZero)
{
    ProgramCopy copy;
    const CommandResult version = ask_without_display(copy, "--version");
    EXPECT_EQ(version.exit_code, 0);
    // A build from a tree with changes not committed says so in its version.
    EXPECT_TRUE(std::regex_match(
        version.output, std::regex("Korvalen [0-9]+\\.[0-9]+\\.[0-9]+(\\+dirty)?\n")))
        << version.output;
}

// The set's entries and its history, from the schedule file and the history file that a copy
// running the set would keep.
TEST(DesktopCommandLine, ListAndHistoryPrintTheSetWithoutADisplay)
{
    ProgramCopy copy;
    copy.write_schedule("[Schedule1-Entry1]\r\nTitle=Backup\r\nProgram=/bin/true\r\nEnabled=1\r\n"
                        "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=06:05PM\r\nDays=SMTWHFA\r\n");
    RunRecordFile history(copy.schedule_file().c_str(), 1);
    RunRecord started;
    started.entry = 1;
    started.title = "Backup";
    started.due = *parse_due("2026-12-18T18:05");
    started.at = local_time(18, 18, 5, 0);
    started.pid = 4242;
    // The copy keeps entry, title, due time and process number, so both records describe one run.
    RunRecord ended = started;
    ended.fate = RunFate::Ended;
    ended.at = local_time(18, 18, 5, 3);
    // The 2600 ms are printed as "after 2 s" although the two records are 3 s apart: the length
    // comes from this field, cut to whole seconds.
    ended.end = { 3, "", 2600 };
    ASSERT_TRUE(history.append(format_run_record(started)));
    ASSERT_TRUE(history.append(format_run_record(ended)));

    const CommandResult list = ask_without_display(copy, "--list", { "1" });
    EXPECT_EQ(list.exit_code, 0);
    // The next run depends on today's date, so only its form is checked, while the last run is
    // fixed. Entry 2 is not in the schedule file and shows defaults; the final group takes the
    // remaining three of five lines.
    EXPECT_TRUE(std::regex_match(list.output,
        std::regex(
            "1  Backup                 on   6:05 PM   SMTWHFA  next: [A-Z][a-z]{2} [0-9]{1,2} "
            "[A-Z][a-z]{2} 6:05 PM +last: Fri 18 Dec 6:05 PM, ended with exit code 3 "
            "after 2 s\n"
            "2  Program 2              off  6:00 PM   -        next: -                    "
            "last: -\n"
            "(.*\n){3}")))
        << list.output;

    const CommandResult newest = ask_without_display(copy, "--history", { "1" });
    EXPECT_EQ(newest.exit_code, 0);
    // Newest first, the reverse of the order in which the records were appended.
    EXPECT_EQ(newest.output,
        "Fri 18 Dec 2026 6:05:03 PM   1  Backup                 ended with exit code 3 after 2 s\n"
        "Fri 18 Dec 2026 6:05:00 PM   1  Backup                 started (process 4242)\n");

    const CommandResult wrong = ask_without_display(copy, "--history", { "1", "none" });
    EXPECT_EQ(wrong.exit_code, 2);
    // Empty because run_command drops error output, so a complaint printed there does not show.
    EXPECT_EQ(wrong.output, "");
}

} // namespace
