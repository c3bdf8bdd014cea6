// Runs missed while away on the real program: at start-up after a gap and at a wake, the due
// moments since the set's note are offered in one box, never run late unasked, and every choice
// is recorded.
#include "platform/headless/test_bed.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/scheduler/recorded_runs.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;
using scheduler_test::recorded_runs;
using scheduler_test::write_entry;
using test_support::PrintTo;

using Lines = std::vector<std::string>;

// The bed runs in UTC.
std::time_t utc(const char* local_time)
{
    std::tm parts {};
    strptime(local_time, "%Y-%m-%d %H:%M:%S", &parts);
    return timegm(&parts);
}

void note_checked(const ProgramDir& program, const char* local_time)
{
    ASSERT_TRUE(WriteCheckNote(program.schedule_file().c_str(), 1, utc(local_time)));
}

// What the box showed when it opened; `open` stays false when none came.
struct SeenOffer {
    bool open = false;
    std::string heading;
    Lines lines;
};

// Reads the box, if one is open, `after_ms` on.
headless::TestBed& read_box(headless::TestBed& bed, SeenOffer& seen, std::int64_t after_ms = 1000)
{
    return bed.wait(after_ms).then([&bed, &seen] {
        seen.open = bed.control(kMissedList) != 0;
        if (!seen.open)
            return;
        seen.heading = bed.text(kMissedHeading);
        seen.lines = bed.lines(kMissedList);
    });
}

struct StartUpCase {
    const char* name;
    const char* noted; // nullptr: no note
    const char* days;
    Lines lines;
};

class MissedAtStartUp : public testing::TestWithParam<StartUpCase> { };

// Korvalen starts on Thursday 24 Dec at 5 PM; Backup is due at 6 PM.
TEST_P(MissedAtStartUp, ListsExactlyTheMomentsSinceTheNote)
{
    const StartUpCase& row = GetParam();
    headless::TestBed bed("2026-12-24 17:00:00");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Backup", "06:00PM", row.days, "0", "/bin/true" });
    if (row.noted)
        note_checked(program, row.noted);
    SeenOffer seen;
    read_box(bed, seen);
    if (!row.lines.empty())
        bed.key(VK_RETURN);
    bed.wait(1000).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(seen.open, !row.lines.empty());
    EXPECT_EQ(seen.lines, row.lines);
    EXPECT_EQ(seen.heading, seen.open ? "While Korvalen was not running:" : "");
    std::time_t noted = 0;
    ASSERT_TRUE(ReadCheckNote(program.schedule_file().c_str(), 1, &noted)) << "the note is made";
    EXPECT_GE(noted, utc("2026-12-24 17:00:00"));
}

INSTANTIATE_TEST_SUITE_P(Gaps, MissedAtStartUp,
    testing::Values(StartUpCase { "DailyOverThreeDays", "2026-12-21 17:00:00", "SMTWHFA",
                        { "Backup, Mon 21 Dec 6:00 PM: Skip", "Backup, Tue 22 Dec 6:00 PM: Skip",
                            "Backup, Wed 23 Dec 6:00 PM: Skip" } },
        StartUpCase { "WeeklyOverThreeDays", "2026-12-21 17:00:00", "W",
            { "Backup, Wed 23 Dec 6:00 PM: Skip" } },
        StartUpCase { "ADayAfterTheLastCheck", "2026-12-23 17:00:00", "SMTWHFA",
            { "Backup, Wed 23 Dec 6:00 PM: Skip" } },
        StartUpCase { "FirstStartWithoutANote", nullptr, "SMTWHFA", {} },
        StartUpCase { "ClockSetBackSinceTheNote", "2026-12-25 19:00:00", "SMTWHFA", {} }),
    test_support::RowName());

// Run now starts the entry once for all its moments; Skip is the choice until the user picks;
// an alarm is shown as missed and never rung.
TEST(MissedRuns, EveryChoiceIsCarriedOutAndRecorded)
{
    headless::TestBed bed("2026-12-22 09:00:00");
    const ProgramDir program(bed);
    note_checked(program, "2026-12-21 08:00:00");
    write_entry(program, 1, { "Backup", "08:30AM", "SMTWHFA", "0", "/bin/true" });
    write_entry(program, 2, { "Report", "08:40AM", "M", "0", "/bin/true" });
    write_entry(program, 3, { "Wake up", "08:50AM", "M" });
    Lines chosen;
    bed.wait(1000)
        .select_line(kMissedList, 3)
        .mnemonic('r')
        .then([&] { chosen = bed.lines(kMissedList); })
        .key(VK_RETURN)
        .wait(1000)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(chosen,
        (Lines { "Backup, Mon 21 Dec 8:30 AM: Run now", "Report, Mon 21 Dec 8:40 AM: Skip",
            "Wake up, Mon 21 Dec 8:50 AM: missed", "Backup, Tue 22 Dec 8:30 AM: Run now" }));
    EXPECT_EQ(recorded_runs(program.schedule_file()),
        (Lines { "09:00:00 1 08:30 missed the run of Mon 21 Dec 8:30 AM: Korvalen was not running",
            "09:00:00 2 08:40 missed the run of Mon 21 Dec 8:40 AM: Korvalen was not running",
            "09:00:00 3 08:50 missed the run of Mon 21 Dec 8:50 AM: Korvalen was not running",
            "09:00:00 1 08:30 missed the run of Tue 22 Dec 8:30 AM: Korvalen was not running",
            "09:00:01 1 08:30 run now for the missed run of Mon 21 Dec 8:30 AM",
            "09:00:01 1 08:30 run now for the missed run of Tue 22 Dec 8:30 AM (process)",
            "09:00:01 2 08:40 skipped the missed run of Mon 21 Dec 8:40 AM" }));
    EXPECT_TRUE(bed.sound().requests().empty());
    EXPECT_TRUE(bed.message_boxes().empty());
}

// A program whose Catch up if missed switch is on runs once, unasked, for four missed days; an
// alarm with the switch on is still only shown as missed.
TEST(MissedRuns, ACatchUpEntryRunsOnceForAllItsMissedMoments)
{
    headless::TestBed bed("2026-12-22 09:00:00");
    const ProgramDir program(bed);
    note_checked(program, "2026-12-19 08:00:00");
    write_entry(program, 1, { "Backup", "08:30AM", "SMTWHFA", "0", "/bin/true" });
    program.write(1, "CatchUp", "1");
    write_entry(program, 2, { "Wake up", "08:50AM", "M" });
    program.write(2, "CatchUp", "1");
    Lines shown;
    bed.wait(1000)
        .then([&] { shown = bed.lines(kMissedList); })
        .key(VK_RETURN)
        .wait(1000)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(shown, (Lines { "Wake up, Mon 21 Dec 8:50 AM: missed" }));
    const Lines runs = recorded_runs(program.schedule_file());
    EXPECT_EQ(Lines(runs.begin() + 5, runs.end()),
        (Lines { "09:00:00 1 08:30 caught up the missed run of Sat 19 Dec 8:30 AM",
            "09:00:00 1 08:30 caught up the missed run of Sun 20 Dec 8:30 AM",
            "09:00:00 1 08:30 caught up the missed run of Mon 21 Dec 8:30 AM",
            "09:00:00 1 08:30 caught up the missed run of Tue 22 Dec 8:30 AM (process)" }));
    EXPECT_EQ(
        std::count_if(runs.begin(), runs.end(),
            [](const std::string& line) { return line.find(" missed the run") != line.npos; }),
        5);
    EXPECT_TRUE(bed.sound().requests().empty());
}

// The box waits for the user; the time check does not wait for the box.
TEST(MissedRuns, AnEntryDueWhileTheBoxIsOpenRunsOnTime)
{
    headless::TestBed bed("2026-12-22 09:00:00");
    const ProgramDir program(bed);
    note_checked(program, "2026-12-21 09:10:00");
    write_entry(program, 1, { "Backup", "08:30AM", "SMTWHFA", "0", "/bin/true" });
    write_entry(program, 2, { "Report", "09:02AM", "SMTWHFA", "0", "/bin/true" });
    bed.wait_until("2026-12-22 09:05:00").key(VK_RETURN).wait(1000).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(recorded_runs(program.schedule_file()),
        (Lines { "09:00:00 1 08:30 missed the run of Tue 22 Dec 8:30 AM: Korvalen was not running",
            "09:02:00 2 09:02 started (process)",
            "09:05:00 1 08:30 skipped the missed run of Tue 22 Dec 8:30 AM" }));
}

// A late run that cannot start is told in the status box, as a due one is, and each of its
// moments is recorded as not started.
TEST(MissedRuns, ACatchUpThatCannotStartIsToldAndRecorded)
{
    headless::TestBed bed("2026-12-22 09:00:00");
    const ProgramDir program(bed);
    note_checked(program, "2026-12-20 09:00:00");
    const std::string missing = program.path() / "missing";
    write_entry(program, 1, { "Backup", "08:30AM", "SMTWHFA", "0", missing.c_str() });
    program.write(1, "CatchUp", "1");
    scheduler_test::answer_open_box(bed.wait(1000)).wait(1000).close_main();

    EXPECT_EQ(program.run(), 0);

    ASSERT_EQ(bed.message_boxes().size(), 1u);
    EXPECT_TRUE(bed.message_boxes()[0].text.starts_with("WinExec status = 2\n"));
    const Lines runs = recorded_runs(program.schedule_file());
    EXPECT_EQ(Lines(runs.begin() + 2, runs.end()),
        (Lines { "09:00:00 1 08:30 could not start: not found (WinExec status 2)",
            "09:00:00 1 08:30 could not start: not found (WinExec status 2)" }));
}

// The first missed moment of an entry with Skip next run is its skipped turn; a Run once only
// entry is switched off after its missed moment. Both are saved as the time check saves them.
TEST(MissedRuns, SkipNextAndRunOnceCountAsAtTheMissedMoment)
{
    headless::TestBed bed("2026-12-22 09:00:00");
    const ProgramDir program(bed);
    note_checked(program, "2026-12-21 08:00:00");
    write_entry(program, 1, { "Skip", "08:30AM", "SMTWHFA", "0", "/bin/true", "1" });
    write_entry(program, 2, { "Once", "08:40AM", "SMTWHFA", "0", "/bin/true", "0", "1" });
    Lines shown;
    bed.wait(1000)
        .then([&] { shown = bed.lines(kMissedList); })
        .key(VK_RETURN)
        .wait(1000)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(
        shown, (Lines { "Once, Mon 21 Dec 8:40 AM: Skip", "Skip, Tue 22 Dec 8:30 AM: Skip" }));
    EXPECT_EQ(
        recorded_runs(program.schedule_file()).front(), "09:00:00 1 08:30 skipped (Skip next run)");
    EXPECT_EQ(program.read(1, "IgnoreNext"), "0");
    EXPECT_EQ(program.read(2, "Enabled"), "0");
    EXPECT_EQ(program.read(2, "RunOnce"), "1");
}

struct WakeCase {
    const char* name;
    bool sleep; // false: the clock is set forward instead
    const char* until;
    const char* heading; // nullptr: no box
    Lines records;
};

class MissedAtAWake : public testing::TestWithParam<WakeCase> { };

// Korvalen runs from Monday 5 PM; Backup is due at 6 PM. The computer sleeps, or the clock is set
// forward, until `until`; the box is read once the next check has come. A wake brings the box at
// once; a clock set forward brings it at that check, which finds the gap.
TEST_P(MissedAtAWake, ListsWhatTheGapCovered)
{
    const WakeCase& row = GetParam();
    headless::TestBed bed("2026-12-21 17:00:00");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Backup", "06:00PM", "M", "0", "/bin/true" });
    if (row.sleep)
        bed.wait(10000).sleep_until(row.until);
    else
        bed.wait(10000).set_clock(row.until);
    SeenOffer seen;
    read_box(bed, seen, 31000);
    if (row.heading)
        bed.key(VK_RETURN);
    bed.wait(60000).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(seen.heading, row.heading ? row.heading : "");
    EXPECT_EQ(seen.lines, row.heading ? Lines { "Backup, Mon 21 Dec 6:00 PM: Skip" } : Lines {});
    EXPECT_EQ(recorded_runs(program.schedule_file()), row.records);
}

INSTANTIATE_TEST_SUITE_P(Gaps, MissedAtAWake,
    testing::Values(WakeCase { "ASleepOverTheMoment", true, "2026-12-21 18:20:00",
                        "While the computer was asleep:",
                        { "18:20:00 1 18:00 missed the run of Mon 21 Dec 6:00 PM: the computer "
                          "was asleep",
                            "18:20:31 1 18:00 skipped the missed run of Mon 21 Dec 6:00 PM" } },
        WakeCase { "AWakeInsideTheWindowLeavesItToTheCheck", true, "2026-12-21 18:03:00", nullptr,
            { "18:03:30 1 18:00 started (process)" } },
        WakeCase { "AClockSetForwardPastIt", false, "2026-12-21 18:20:00",
            "When the clock moved forward past them (it was set, or the computer slept):",
            { "18:20:30 1 18:00 missed the run of Mon 21 Dec 6:00 PM: the clock was set "
              "forward past it",
                "18:20:31 1 18:00 skipped the missed run of Mon 21 Dec 6:00 PM" } }),
    test_support::RowName());

// Run now after a wake takes the day's turn: a clock set back over the moment neither runs the
// entry again nor records it twice, and a restart offers nothing.
TEST(MissedRuns, AClockSetBackAfterARunNowRunsNothingAgain)
{
    headless::TestBed bed("2026-12-21 17:00:00");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Backup", "06:00PM", "M", "0", "/bin/true" });
    bed.wait(10000)
        .sleep_until("2026-12-21 18:20:00")
        .wait(1000)
        .mnemonic('r')
        .key(VK_RETURN)
        .wait(1000)
        .set_clock("2026-12-21 17:59:00")
        .wait_until("2026-12-21 18:10:00")
        .close_main();
    EXPECT_EQ(program.run(), 0);
    const Lines expected { "18:20:00 1 18:00 missed the run of Mon 21 Dec 6:00 PM: the computer "
                           "was asleep",
        "18:20:01 1 18:00 run now for the missed run of Mon 21 Dec 6:00 PM (process)" };
    EXPECT_EQ(recorded_runs(program.schedule_file()), expected);

    note_checked(program, "2026-12-21 17:30:00");
    bed.wait(1000).close_main();
    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(recorded_runs(program.schedule_file()), expected);
}

} // namespace
