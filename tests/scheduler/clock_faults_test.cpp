// The wall clock set forward and back while the program runs, and a machine that sleeps through
// an entry's window: the timers go on by the monotonic clock, and the time check reads the wall
// clock afresh at each tick. No entry fires twice in a day, none outside its window or on a day
// it is not due, and none misses a day whose window a tick falls in, a week later on the same
// weekday included.
#include "platform/headless/test_bed.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using program_test::ProgramDir;
using scheduler_test::answer_open_box;
using scheduler_test::second_after;
using scheduler_test::seen_boxes;
using scheduler_test::SeenBox;
using scheduler_test::write_entry;

// At `at` either the clock is set to `set_to`, or the alarm box `box` opens.
struct ClockEvent {
    std::string at;
    std::string set_to;
    std::string box;
};

ClockEvent set(std::string at, std::string to) { return { std::move(at), std::move(to), {} }; }
ClockEvent box(std::string title, std::string at)
{
    return { std::move(at), {}, std::move(title) };
}

struct ClockCase {
    const char* name;
    std::vector<ClockEvent> events; // in the order they happen
    std::string end;
};

// Ticks come at :00 and :30 of each minute, from a start at 08:59:50 on Monday 21 December; the
// clock is set by whole minutes at :55, so the tick after a set comes on its second too.
const std::vector<ClockEvent> kNextDay = {
    box("Late", "2026-12-21 23:58:00"),
    box("Midnight", "2026-12-22 00:00:00"),
    box("Daily", "2026-12-22 09:00:00"),
    box("Tuesdays", "2026-12-22 09:05:00"),
};

std::vector<ClockEvent> then_next_day(std::vector<ClockEvent> events)
{
    events.insert(events.end(), kNextDay.begin(), kNextDay.end());
    return events;
}

// Monday's and Tuesday's runs as they come without a fault, then the events.
std::vector<ClockEvent> after_two_days(const std::vector<ClockEvent>& events)
{
    std::vector<ClockEvent> all = then_next_day({ box("Daily", "2026-12-21 09:00:00") });
    all.insert(all.end(), events.begin(), events.end());
    return all;
}

std::vector<ClockEvent> week_day_by_day()
{
    std::vector<ClockEvent> events;
    for (int day = 21; day <= 27; ++day) {
        const std::string date = "2026-12-" + std::to_string(day);
        const std::string next = "2026-12-" + std::to_string(day + 1);
        events.push_back(box("Daily", date + " 09:00:00"));
        // Tuesday the 22nd, Saturday the 26th, Sunday the 27th.
        if (day == 22)
            events.push_back(box("Tuesdays", date + " 09:05:00"));
        if (day == 26 || day == 27)
            events.push_back(box("Weekends", date + " 09:05:00"));
        events.push_back(set(date + " 09:10:55", next + " 08:59:55"));
    }
    events.push_back(box("Daily", "2026-12-28 09:00:00"));
    return events;
}

class ClockFaults : public testing::TestWithParam<ClockCase> { };

TEST_P(ClockFaults, EachEntryFiresOnceInEachWindowATickFallsIn)
{
    const ClockCase& row = GetParam();
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Daily", "09:00AM", "SMTWHFA" });
    write_entry(program, 2, { "Midnight", "12:00AM", "SMTWHFA" });
    write_entry(program, 3, { "Late", "11:58PM", "SMTWHFA" });
    write_entry(program, 4, { "Tuesdays", "09:05AM", "T" });
    write_entry(program, 5, { "Weekends", "09:05AM", "SA" });
    std::vector<SeenBox> expected;
    for (const ClockEvent& event : row.events) {
        if (event.box.empty()) {
            bed.wait_until(event.at).set_clock(event.set_to);
            continue;
        }
        expected.push_back({ event.box, event.at });
        answer_open_box(bed.wait_until(second_after(event.at)));
    }
    bed.wait_until(row.end).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(seen_boxes(bed), expected);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockFaults,
    testing::Values(ClockCase { "AnHourForwardOverTheWindow",
                        then_next_day({ set("2026-12-21 08:59:55", "2026-12-21 09:59:55") }),
                        "2026-12-22 09:10:00" },
        ClockCase { "ForwardIntoTheWindow",
            then_next_day({ set("2026-12-21 08:59:55", "2026-12-21 09:03:55"),
                box("Daily", "2026-12-21 09:04:00") }),
            "2026-12-22 09:10:00" },
        ClockCase { "AnHourBackAfterTheWindow",
            then_next_day({ box("Daily", "2026-12-21 09:00:00"),
                set("2026-12-21 09:30:55", "2026-12-21 08:30:55") }),
            "2026-12-22 09:10:00" },
        ClockCase { "BackAcrossMidnight",
            { box("Daily", "2026-12-21 09:00:00"), box("Late", "2026-12-21 23:58:00"),
                box("Midnight", "2026-12-22 00:00:00"),
                set("2026-12-22 00:05:55", "2026-12-21 23:55:55"),
                box("Daily", "2026-12-22 09:00:00"), box("Tuesdays", "2026-12-22 09:05:00") },
            "2026-12-22 09:10:00" },
        // On the same weekday a week on, into the weekly entry's window: it is due again.
        ClockCase { "AWeekForwardIntoTheWindow",
            after_two_days({ set("2026-12-22 09:10:55", "2026-12-29 09:06:55"),
                box("Tuesdays", "2026-12-29 09:07:00") }),
            "2026-12-29 09:10:00" },
        // Back a day once Tuesday's runs are done: none runs a second time on either day.
        ClockCase { "ADayBackAfterEveryEntryRan",
            after_two_days({ set("2026-12-22 09:10:55", "2026-12-21 09:10:55") }),
            "2026-12-22 09:10:00" },
        ClockCase { "ASleepThroughTheWindow",
            then_next_day({ set("2026-12-21 08:59:55", "2026-12-21 09:05:55") }),
            "2026-12-22 09:10:00" },
        ClockCase { "AWeekDayByDay", week_day_by_day(), "2026-12-28 09:10:00" }),
    test_support::RowName());

} // namespace
