// The program list's tips: each entry's next run and last record in words, set when the panel
// is made and brought up to date by each record, each check, a switch and a delete.
#include "platform/headless/test_bed.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "scheduler/entry_tips.h"
#include "tests/scheduler/schedule_scenario.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>

namespace {

using program_test::ProgramDir;
using scheduler_test::write_entry;

using Tips = std::array<std::string, kEntryCount>;

Tips tips_of(const headless::TestBed& bed)
{
    Tips tips;
    for (int index = 0; index < kEntryCount; ++index)
        tips[static_cast<std::size_t>(index)] = bed.tip(kFirstProgramBox + index);
    return tips;
}

// Process ids and run times change from run to run.
std::string steady(const std::string& tip)
{
    const std::string no_pid
        = std::regex_replace(tip, std::regex(R"(\(process [1-9][0-9]*\))"), "(process)");
    return std::regex_replace(no_pid, std::regex(R"( after [0-9]+ ms)"), " after");
}

} // namespace

// Monday 21 December 2026. Entry 1 is due tonight and has never run; 2 starts a program at 9:00
// that ends with code 3; 3 is switched off; 4 has no day; 5's time had passed at start-up.
TEST(EntryTips, SayTheNextRunAndTheLastRecordAndFollowEachChange)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Nightly", "06:05PM", "SMTWHFA", "0", "true" });
    write_entry(program, 2, { "Backup", "09:00AM", "M", "0", "sh -c 'exit 3'" });
    write_entry(program, 3, { "Paused", "06:05PM", "SMTWHFA", "0", "true" });
    program.write(3, "Enabled", "0");
    write_entry(program, 4, { "Dayless", "06:05PM", "", "0", "true" });
    write_entry(program, 5, { "Morning", "08:00AM", "MT", "1" });
    Tips at_start, started, ended, switched, next_day, deleted;
    bed.then([&] { at_start = tips_of(bed); })
        .wait_until("2026-12-21 09:00:21")
        .then([&] { started = tips_of(bed); })
        .post_program_ends()
        .wait(100)
        .then([&] { ended = tips_of(bed); })
        .click(kFirstProgramBox + 2)
        .then([&] { switched = tips_of(bed); })
        .wait_until("2026-12-22 00:00:31")
        .then([&] { next_day = tips_of(bed); })
        .menu(IDM_DELETE1 + 1)
        .then([&] { deleted = tips_of(bed); })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(at_start,
        (Tips { "Next: today, 6:05 PM. Last: never run", "Next: today, 9:00 AM. Last: never run",
            "Next: not scheduled, switched off. Last: never run",
            "Next: not scheduled, no days chosen. Last: never run",
            "Next: tomorrow, 8:00 AM. Last: never run" }));
    EXPECT_EQ(
        steady(started[1]), "Next: Mon 28 Dec, 9:00 AM. Last: today 9:00 AM, started (process)");
    EXPECT_EQ(steady(ended[1]),
        "Next: Mon 28 Dec, 9:00 AM. Last: today 9:00 AM, ended with exit code 3 after");
    EXPECT_EQ(switched[2], "Next: today, 6:05 PM. Last: never run");
    EXPECT_EQ(switched[0], ended[0]);
    EXPECT_EQ(
        steady(next_day[0]), "Next: today, 6:05 PM. Last: yesterday 6:05 PM, started (process)");
    EXPECT_EQ(steady(next_day[1]),
        "Next: Mon 28 Dec, 9:00 AM. Last: yesterday 9:00 AM, ended with exit code 3 after");
    EXPECT_EQ(next_day[4], "Next: today, 8:00 AM. Last: never run");
    EXPECT_EQ(steady(deleted[1]),
        "Next: not scheduled, switched off. Last: yesterday 9:00 AM, ended with exit code 3 after");
}

// An alarm's box is recorded as shown while it is up, and as answered once closed; a program
// that cannot start says why.
TEST(EntryTips, FollowAnAlarmBoxAndAFailedStart)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Tea", "09:00AM", "M" });
    write_entry(program, 2, { "Lost", "09:02AM", "M", "0", "/nonexistent/korvalen-program" });
    std::string box_up, answered, not_started;
    bed.wait_until("2026-12-21 09:00:40")
        .then([&] { box_up = bed.tip(kFirstProgramBox); })
        .answer_box(IDOK)
        .wait(100)
        .then([&] { answered = bed.tip(kFirstProgramBox); })
        .wait_until("2026-12-21 09:02:45")
        .then([&] { not_started = bed.tip(kFirstProgramBox + 1); })
        .answer_box(IDOK)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(box_up, "Next: Mon 28 Dec, 9:00 AM. Last: today 9:00 AM, alarm shown");
    EXPECT_EQ(answered, "Next: Mon 28 Dec, 9:00 AM. Last: today 9:00 AM, alarm answered");
    EXPECT_EQ(not_started,
        "Next: Mon 28 Dec, 9:02 AM. Last: today 9:02 AM, could not start: "
        "its folder was not found (WinExec status 3)");
}
