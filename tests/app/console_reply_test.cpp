/*
 * Checks which command lines are answered with text and an exit code, and which get no answer so
 * that the program starts. console_reply takes the executable's path as an argument, so its tests
 * can name an install folder that need not exist; ConsoleReply takes the command line alone and
 * works from the program folder that ProgramDir sets up. The listing tests first write schedule
 * entries and run records to files, then compare the printed text. Where next runs depend on the
 * time, the test bed's clock starts at a fixed moment.
 */
#include "app/build_id.h"
#include "app/console_reply.h"
#include "platform/headless/local_time.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "scheduler/record_fields.h"
#include "scheduler/run_record.h"
#include "tests/support/environment_guard.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"
#include "tests/support/schedule_sections.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <sys/stat.h>

namespace {

using test_support::PrintTo;

struct StartingLine {
    const char* name;
    const char* command_line;
};

class CommandLineThatStarts : public testing::TestWithParam<StartingLine> { };

// Everything but the questions is left to the set-number rule, which makes set 1 of words.
TEST_P(CommandLineThatStarts, GetsNoReply)
{
    // An empty optional means there is nothing to print and the start goes on; an answer with
    // empty text would be a different result and fail here.
    EXPECT_EQ(console_reply(GetParam().command_line, "/opt/korvalen/korvalen"), std::nullopt);
}

// An option counts only as the first word and only when spelled in full: "--helpme" and "-help"
// are not taken for --help or -h, and "3 --help" is ruled by its leading 3.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineThatStarts,
    testing::Values(StartingLine { "Empty", "" }, StartingLine { "SetNumber", "3" },
        StartingLine { "SetWithBlanks", "  12 " }, StartingLine { "UnknownOption", "--helpme" },
        StartingLine { "SingleDash", "-help" }, StartingLine { "HelpAfterTheSet", "3 --help" },
        StartingLine { "ListAfterTheSet", "3 --list" }, StartingLine { "Word", "version" }),
    test_support::RowName());

TEST(ConsoleReply, HelpShowsTheUsageTheFilesAndTheVersion)
{
    headless::TestBed bed;
    // The blank before --help is deliberate: leading blanks must not hide the option.
    const std::optional<ConsoleAnswer> help = console_reply(" --help", "/opt/korvalen/korvalen");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->exit_code, 0);
    const std::string& text = help->text;
    EXPECT_TRUE(text.starts_with("Usage: korvalen [SET]\n       korvalen --list [SET]\n"
                                 "       korvalen --history [SET] [N]\n"))
        << text;
    // The highest set number here has to agree with the range in the usage errors, which refuse
    // 32768.
    EXPECT_NE(text.find("1 to 32767"), std::string::npos) << text;
    // /opt/korvalen is not the user's folder, so the schedule file is in the data folder.
    EXPECT_NE(text.find("Schedule file: " + GetUserDataFolder()
                  + "KORVALEN.INI\n  (every set's "
                    "entries, in your data folder, as Korvalen's folder /opt/korvalen/ is "
                    "not yours to write;\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Run history:   " + bed.state_home() + "/korvalen/\n"), std::string::npos)
        << text;
    // The two blanks in front and the one behind match the option's own line in the help. The
    // usage lines at the top have a single blank before the option, so they cannot satisfy this
    // search.
    for (const char* option : { "--version", "--list [SET]", "--history [SET] [N]" })
        EXPECT_NE(text.find("  " + std::string(option) + " "), std::string::npos) << option;
    EXPECT_TRUE(text.ends_with(console_reply("--version", "/opt/korvalen/korvalen")->text)) << text;
    // The short form is compared with the whole text of the long one, so the two cannot drift
    // apart.
    const std::optional<ConsoleAnswer> short_help = console_reply("-h", "/opt/korvalen/korvalen");
    ASSERT_TRUE(short_help) << "-h opens a set";
    EXPECT_EQ(short_help->text, text);
}

TEST(ConsoleReply, VersionIsOneLineWithTheProgramsVersion)
{
    const std::optional<ConsoleAnswer> version
        = console_reply("--version", "/opt/korvalen/korvalen");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->exit_code, 0);
    // regex_match has to cover the whole text, so a second line or a missing line end fails. The
    // pattern holds the form of the version, and the comparison after it ties the text to
    // szVersion.
    EXPECT_TRUE(std::regex_match(
        version->text, std::regex("Korvalen [0-9]+\\.[0-9]+\\.[0-9]+(\\+dirty)?\n")))
        << version->text;
    EXPECT_EQ(version->text, std::string("Korvalen ") + szVersion + "\n");
}

TEST(ConsoleReply, NamesTheScheduleFileBesideTheRunningExecutable)
{
    headless::TestBed bed;
    // Sets up the program folder whose schedule file the reply must name. No path is passed to
    // ConsoleReply, so the name found in the help shows that it worked out the folder itself.
    const program_test::ProgramDir program(bed);
    const std::optional<ConsoleAnswer> reply = ConsoleReply("--help");
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->text.find("Schedule file: " + program.schedule_file()
                  + "\n  (every set's entries, "
                    "beside the program;\n"),
        std::string::npos)
        << reply->text;
    EXPECT_EQ(ConsoleReply("3"), std::nullopt);
    // A null command line is accepted and treated like an empty one: no reply, and the program
    // starts.
    EXPECT_EQ(ConsoleReply(nullptr), std::nullopt);
}

struct BadListing {
    const char* name;
    const char* command_line;
    const char* message; // the first line
};

class BadListingArguments : public testing::TestWithParam<BadListing> { };

// A usage error says what is wrong and how the option is used, on standard error, code 2.
TEST_P(BadListingArguments, AreToldWithTheUsageAndExitCodeTwo)
{
    const BadListing& row = GetParam();
    const std::optional<ConsoleAnswer> reply = console_reply(row.command_line, "/opt/k/korvalen");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exit_code, 2);
    const std::string command_line = row.command_line;
    // The option is the text up to the first blank, so "--history 1 0" gives "--history" and the
    // expected usage line can be built from the row itself.
    const std::string option = command_line.substr(0, command_line.find(' '));
    const std::string usage
        = "Usage: korvalen " + option + (option == "--list" ? " [SET]\n" : " [SET] [N]\n");
    EXPECT_EQ(reply->text, std::string(row.message) + "\n" + usage);
}

// The rows stand on the edges of what is accepted: 0 and 32768 lie just outside 1 to 32767, and
// "+2" is refused although it reads as a number. In each message the quoted word is the offending
// one, so "--history 1 5 6" blames "6" and not the valid words before it.
INSTANTIATE_TEST_SUITE_P(Words, BadListingArguments,
    testing::Values(BadListing { "SetZero", "--list 0",
                        "korvalen: --list: SET must be a number from 1 to 32767, not \"0\"." },
        BadListing { "SetPastTheLast", "--list 32768",
            "korvalen: --list: SET must be a number from 1 to 32767, not \"32768\"." },
        BadListing { "SetWord", "--history one",
            "korvalen: --history: SET must be a number from 1 to 32767, not \"one\"." },
        BadListing { "SetWithSign", "--list +2",
            "korvalen: --list: SET must be a number from 1 to 32767, not \"+2\"." },
        BadListing { "ListWithACount", "--list 1 5",
            "korvalen: --list: too many arguments: \"5\" is one too many." },
        BadListing { "CountZero", "--history 1 0",
            "korvalen: --history: N must be a number of records from 1 up, not \"0\"." },
        BadListing { "CountWord", "--history 1 all",
            "korvalen: --history: N must be a number of records from 1 up, not \"all\"." },
        BadListing { "ThreeWords", "--history 1 5 6",
            "korvalen: --history: too many arguments: \"6\" is one too many." }),
    test_support::RowName());

// Builds a record from readable times. The due time has a T between date and time and no seconds,
// while the time of the event has a blank and seconds. The due text must be one parse_due accepts,
// because its result is dereferenced at once.
RunRecord record(
    RunFate fate, int entry, const char* title, const std::string& due, const std::string& at)
{
    RunRecord made;
    made.fate = fate;
    made.entry = entry;
    made.title = title;
    made.due = *parse_due(due);
    made.at = headless::parse_local_time(at);
    return made;
}

// Set 1 with four written entries and a fifth left alone, plus a history in which the oldest
// record comes first, as the program's own appends would leave it.
class ConsoleListing : public testing::Test {
protected:
    ConsoleListing()
    {
        using program_test::write_entry;
        write_entry(program, 1, { "Backup", "06:05PM", "MTWHF", "0", "/usr/bin/backup" });
        write_entry(program, 2, { "Stand up", "09:00AM", "SMTWHFA" });
        // The last value turns on Skip next run, which moves this entry's next run a week further
        // in the listing.
        write_entry(program, 3, { "Weekly", "08:00AM", "M", "0", "/bin/true", "1" });
        write_entry(program, 4, { "Paused", "10:30PM", "" });
        // Has to follow write_entry, which leaves its entries on, as the other three show in the
        // listing.
        program.write(4, "Enabled", "0");
        RunRecord ended
            = record(RunFate::Ended, 1, "Backup", "2026-12-18T18:05", "2026-12-18 18:05:03");
        // Printed as "exit code 3 after 2 s": the 2400 is cut to whole seconds.
        ended.end = { 3, "", 2400 };
        RunRecord skipped
            = record(RunFate::Skipped, 3, "Weekly", "2026-12-14T08:00", "2026-12-14 08:00:20");
        append(ended);
        // A line that is no record, placed between good ones. Backup's only record is older than
        // this line, so both --list and --history must read past it to find that run.
        history.append("1\tnot a record");
        append(skipped);
        append(
            record(RunFate::AlarmShown, 2, "Stand up", "2026-12-21T09:00", "2026-12-21 09:00:20"));
    }

    void append(const RunRecord& made) { history.append(format_run_record(made)); }

    // The order of these three members matters: program is built from bed, and history from
    // program's schedule file, and members are initialised in the order they are declared.
    headless::TestBed bed { "2026-12-21 09:03:00" }; // a Monday
    const program_test::ProgramDir program { bed };
    RunRecordFile history { program.schedule_file().c_str(), 1 };
};

// Each entry's next run honours its days, its turn today and Skip next run; its last fate is
// the newest record of it.
TEST_F(ConsoleListing, ListsTheFiveEntriesWithTheirNextAndLastRun)
{
    const std::optional<ConsoleAnswer> reply = ConsoleReply("--list 1");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exit_code, 0);
    // At 9:03 on Monday, Backup's 6:05 PM is still ahead today, while Stand up has had its turn
    // and moves to Tuesday. Weekly's 8:00 AM has passed, so its next Monday is 28 December; Skip
    // next run drops that one and leaves 4 January. Entries that are off show a dash for the next
    // run.
    EXPECT_EQ(reply->text,
        "1  Backup                 on   6:05 PM   MTWHF    next: Mon 21 Dec 6:05 PM   last: Fri "
        "18 Dec 6:05 PM, ended with exit code 3 after 2 s\n"
        "2  Stand up               on   9:00 AM   SMTWHFA  next: Tue 22 Dec 9:00 AM   last: Mon "
        "21 Dec 9:00 AM, alarm shown\n"
        "3  Weekly                 on   8:00 AM   M        next: Mon 4 Jan 8:00 AM    last: Mon "
        "14 Dec 8:00 AM, skipped (Skip next run)\n"
        "4  Paused                 off  10:30 PM  -        next: -                    last: -\n"
        "5  Program 5              off  6:00 PM   -        next: -                    last: -\n");
}

TEST_F(ConsoleListing, HistoryPrintsTheNewestRecordsNewestFirst)
{
    const std::optional<ConsoleAnswer> two = ConsoleReply("--history 1 2");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->exit_code, 0);
    // The time printed is when the event happened, not when it was due: Weekly was due at 8:00 and
    // shows 8:00:20. The count of 2 leaves out Backup, the oldest record.
    EXPECT_EQ(two->text,
        "Mon 21 Dec 2026 9:00:20 AM   2  Stand up               alarm shown\n"
        "Mon 14 Dec 2026 8:00:20 AM   3  Weekly                 skipped (Skip next run)\n");
    // Without SET and N the command lists set 1, far enough back to end with its oldest record.
    const std::optional<ConsoleAnswer> all = ConsoleReply("--history");
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->text.ends_with(
        "Fri 18 Dec 2026 6:05:03 PM   1  Backup                 ended with exit code 3 after 2 "
        "s\n"))
        << all->text;

    // An empty history is an answer and not an error, hence code 0. The message names the file of
    // set 2, so it must not fall back on the records of set 1.
    const std::optional<ConsoleAnswer> none = ConsoleReply("--history 2");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->exit_code, 0);
    EXPECT_EQ(none->text,
        "No runs of set 2 are recorded yet ("
            + RunRecordFile(program.schedule_file().c_str(), 2).path() + ").\n");
}

// A program folder that is not the user's: --list shows the data folder's entries, and the
// ones beside the program until a first start has copied them there.
TEST(ConsoleReply, ListOfAReadOnlyProgramFolderShowsTheEntriesTheProgramWouldRun)
{
    headless::TestBed bed;
    const program_test::ProgramDir program(bed);
    program_test::write_entry(program, 1, { "Beside", "06:05PM", "MTWHF" });
    const TempDir data_home;
    const EnvironmentGuard data_variable("XDG_DATA_HOME", data_home.path().c_str());
    // Without write permission on its folder, the program has to turn to the data folder, which
    // XDG_DATA_HOME places in a temporary directory.
    ASSERT_EQ(::chmod(program.path().c_str(), 0555), 0);
    const auto first_title = [] {
        const std::optional<ConsoleAnswer> reply = ConsoleReply("--list 1");
        // The search starts at index 3, past the two blanks after the number, so it stops at the
        // blanks behind the title: "1  Beside" is cut at index 9.
        return reply ? reply->text.substr(0, reply->text.find("  ", 3)) : "no reply";
    };

    EXPECT_EQ(first_title(), "1  Beside");
    std::filesystem::create_directory(data_home.file("korvalen"));
    // Once this file exists it wins over the one beside the program, and the same command shows
    // its title instead.
    write_bytes(data_home.file("korvalen/KORVALEN.INI"), "[Schedule1-Entry1]\r\nTitle=Data\r\n");
    EXPECT_EQ(first_title(), "1  Data");
    ::chmod(program.path().c_str(), 0755);
}

} // namespace
