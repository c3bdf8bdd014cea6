// Every due moment of the running set ends in a record, written after the start or once the
// box is up, never twice for one moment.
#include "platform/headless/test_bed.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/run_history.h"
#include "tests/scheduler/recorded_runs.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/program_dir.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;
using scheduler_test::answer_open_box;
using scheduler_test::recorded_runs;
using scheduler_test::write_entry;

using Lines = std::vector<std::string>;

TEST(RunRecords, EachFateOfADueMomentIsRecordedWhenItHappens)
{
    const TempDir dir;
    const std::string missing = dir.file("missing");
    headless::TestBed bed("2026-12-21 08:59:50"); // a Monday; ticks at :00 and :30
    const ProgramDir program(bed);
    write_entry(program, 1, { "Program", "09:00AM", "M", "0", "/bin/true" });
    write_entry(program, 2, { "Missing", "09:01AM", "M", "0", missing.c_str() });
    write_entry(program, 3, { "Alarm", "09:02AM", "M" });
    write_entry(program, 4, { "Skip", "09:03AM", "M", "1", "", "1" });
    write_entry(program, 5, { "Off", "09:04AM", "M" });
    program.write(5, "Enabled", "0");
    // The alarm box stays open over the skipped run, whose check runs nested in its loop.
    answer_open_box(bed.wait_until("2026-12-21 09:01:21"))
        .wait_until("2026-12-21 09:03:50")
        .then([&] { ASSERT_EQ(bed.open_message_boxes(), 1); })
        .answer_box(IDOK)
        .wait_until("2026-12-21 09:10:00")
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(recorded_runs(program.schedule_file()),
        (Lines { "09:00:00 1 09:00 started (process)",
            "09:01:00 2 09:01 could not start: not found (WinExec status 2)",
            "09:02:00 3 09:02 alarm shown", "09:03:00 4 09:03 skipped (Skip next run)",
            "09:03:50 3 09:02 alarm answered" }));
    EXPECT_EQ(bed.message_boxes().size(), 2u) << "the status box and the alarm box alone";
    ASSERT_TRUE(last_run_record(2));
    EXPECT_EQ(last_run_record(2)->fate, RunFate::AlarmAnswered);
    EXPECT_EQ(last_run_record(4), std::nullopt);
}

// The newer box is answered first; each box is recorded as shown when it opened.
TEST(RunRecords, NestedAlarmBoxesAreEachShownAndAnswered)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "First", "09:00AM", "M" });
    write_entry(program, 2, { "Second", "09:01AM", "M" });
    answer_open_box(bed.wait_until("2026-12-21 09:01:30"))
        .then([&] { ASSERT_EQ(bed.open_message_boxes(), 1); })
        .answer_box(IDOK, 25000)
        .wait_until("2026-12-21 09:10:00")
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(recorded_runs(program.schedule_file()),
        (Lines { "09:00:00 1 09:00 alarm shown", "09:01:00 2 09:01 alarm shown",
            "09:01:30 2 09:01 alarm answered", "09:01:55 1 09:00 alarm answered" }));
}

// Korvalen ends under the open box, which goes unanswered.
TEST(RunRecords, AnAlarmBoxTakenDownAsKorvalenEndsIsNotAnswered)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Alarm", "09:00AM", "M" });
    bed.wait_until("2026-12-21 09:00:30").close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(recorded_runs(program.schedule_file()), (Lines { "09:00:00 1 09:00 alarm shown" }));
}

// The entry has had its turn for the day, so the second pass through its minute neither runs
// nor records it.
TEST(RunRecords, AClockSetBackAfterARunRecordsItOnce)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Program", "09:00AM", "MT", "0", "/bin/true" });
    write_entry(program, 2, { "Alarm", "09:00AM", "MT" });
    answer_open_box(bed.wait_until("2026-12-21 09:00:30"))
        .wait_until("2026-12-21 09:02:55")
        .set_clock("2026-12-21 08:58:55")
        .wait_until("2026-12-21 09:10:00")
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(recorded_runs(program.schedule_file()),
        (Lines { "09:00:00 1 09:00 started (process)", "09:00:00 2 09:00 alarm shown",
            "09:00:30 2 09:00 alarm answered" }));
}

// The end of a started program goes under the start it belongs to, with the title the entry
// had then; an end of a process that was not started so is no record.
TEST(RunRecords, AProgramsEndIsRecordedUnderItsStart)
{
    headless::TestBed bed("2026-12-21 09:00:00");
    const ProgramDir program(bed);
    std::snprintf(szIniFile, sizeof szIniFile, "%s", program.schedule_file().c_str());
    nSchedule = 1;
    LoadSchedule();
    std::snprintf(TheSched[1].title, sizeof TheSched[1].title, "Backup");
    open_run_history();
    const DueMoment due { 20808, 540 }; // 2026-12-21 09:00
    record_started(1, due, 4242);
    record_started(2, due, 4243);
    std::snprintf(TheSched[1].title, sizeof TheSched[1].title, "Renamed");
    record_program_end(4242, { 3, "", 2500 });
    record_program_end(4242, { 0, "", 10 });
    record_program_end(9999, { 0, "", 10 });
    record_program_end(4243, { 0, "SIGKILL", 61000 });

    EXPECT_EQ(recorded_runs(program.schedule_file()),
        (Lines { "09:00:00 2 09:00 started (process)", "09:00:00 3 09:00 started (process)",
            "09:00:00 2 09:00 ended with exit code 3 after 2 s",
            "09:00:00 3 09:00 was ended by SIGKILL after 1 min 1 s" }));
    ASSERT_TRUE(last_run_record(1));
    EXPECT_EQ(last_run_record(1)->title, "Backup");
    EXPECT_EQ(last_run_record(1)->end, (ProgramEnd { 3, "", 2500 }));
}

} // namespace
