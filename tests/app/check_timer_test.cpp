// The check's ticks keep to seconds :00 and :30 of the wall clock: from a start at any second,
// after the clock is set forward or back, after a wake and after a check that a box held up, a
// due alarm opens on its minute's first second.
#include "app/check_timer.h"
#include "platform/headless/test_bed.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using program_test::ProgramDir;
using scheduler_test::answer_open_box;
using scheduler_test::local_time_of;
using scheduler_test::write_entry;

struct TickCase {
    const char* name;
    std::int64_t wall_ms;
    std::int64_t to_next_tick_ms;
    bool early;
};

class NextTick : public testing::TestWithParam<TickCase> { };

// A tick that comes up to a quarter of a second before its second waits for it; the monotonic
// clock the timers keep to may run a little ahead of a wall clock that a time server slews.
TEST_P(NextTick, IsTheNextWholeHalfMinuteOfTheWallClock)
{
    const TickCase& row = GetParam();
    EXPECT_EQ(ms_to_next_tick(row.wall_ms), row.to_next_tick_ms);
    EXPECT_EQ(tick_is_early(row.wall_ms), row.early);
}

// 1798448400000 ms is 2026-12-28 09:00:00 UTC.
INSTANTIATE_TEST_SUITE_P(WallClock, NextTick,
    testing::Values(TickCase { "OnATick", 1798448400000, 30000, false },
        TickCase { "JustAfterATick", 1798448400001, 29999, false },
        TickCase { "MidInterval", 1798448415000, 15000, false },
        TickCase { "ABitMoreThanAQuarterSecondBefore", 1798448429749, 251, false },
        TickCase { "AQuarterSecondBefore", 1798448429750, 250, true },
        TickCase { "AMillisecondBefore", 1798448429999, 1, true },
        TickCase { "BeforeTheEpoch", -1, 1, true }),
    test_support::RowName());

// "HH:MM:SS.mmm" of the wall clock in milliseconds.
std::string local_time_ms(std::int64_t wall_ms)
{
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(wall_ms % 1000));
    return local_time_of(static_cast<std::time_t>(wall_ms / 1000)).substr(11) + fraction;
}

struct SeenAt {
    std::string title;
    std::string at; // "HH:MM:SS.mmm"

    bool operator==(const SeenAt&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SeenAt& box)
    {
        return out << '"' << box.title << "\" at " << box.at;
    }
};

// From the row's start on Monday 21 December, with Nine due at 9:00 AM and Two at 9:02 AM; Held,
// due at 8:59 AM, is off unless the row's events switch it on.
struct AlignCase {
    const char* name;
    const char* start;
    void (*events)(headless::TestBed&, const ProgramDir&);
    std::vector<SeenAt> boxes;
    std::size_t answered_by_events = 0; // the first boxes; the others are answered after a second
};

const std::vector<SeenAt> kOnTheirMinutes
    = { { "Nine", "09:00:00.000" }, { "Two", "09:02:00.000" } };

class TickAlignment : public testing::TestWithParam<AlignCase> { };

TEST_P(TickAlignment, ADueAlarmOpensOnItsMinutesFirstSecond)
{
    const AlignCase& row = GetParam();
    headless::TestBed bed(row.start);
    const ProgramDir set(bed);
    write_entry(set, 1, { "Nine", "09:00AM", "M" });
    write_entry(set, 2, { "Two", "09:02AM", "M" });
    write_entry(set, 3, { "Held", "08:59AM", "M" });
    set.write(3, "Enabled", "0");
    if (row.events)
        row.events(bed, set);
    for (std::size_t box = row.answered_by_events; box < row.boxes.size(); ++box)
        answer_open_box(bed.wait_until("2026-12-21 " + row.boxes[box].at.substr(0, 8)).wait(1000));
    bed.wait_until("2026-12-21 09:05:00").close_main();

    EXPECT_EQ(set.run(), 0);

    std::vector<SeenAt> seen;
    for (const headless::ShownMessageBox& box : bed.message_boxes())
        seen.push_back({ box.text, local_time_ms(box.shown_at_wall_ms) });
    EXPECT_EQ(seen, row.boxes);
}

INSTANTIATE_TEST_SUITE_P(WallClock, TickAlignment,
    testing::Values(AlignCase { "StartOnATick", "2026-12-21 08:59:30", nullptr, kOnTheirMinutes },
        AlignCase { "StartJustAfterATick", "2026-12-21 08:59:31", nullptr, kOnTheirMinutes },
        AlignCase { "StartMidInterval", "2026-12-21 08:58:47", nullptr, kOnTheirMinutes },
        AlignCase { "StartJustBeforeATick", "2026-12-21 08:59:59", nullptr, kOnTheirMinutes },
        // The desktop tells of a set clock, and the next tick is aimed at the wall clock anew.
        AlignCase { "ClockSetForward", "2026-12-21 08:50:00",
            [](headless::TestBed& bed, const ProgramDir&) {
                bed.wait_until("2026-12-21 08:55:10").set_clock("2026-12-21 08:58:47");
            },
            kOnTheirMinutes },
        AlignCase { "ClockSetBack", "2026-12-21 08:50:00",
            [](headless::TestBed& bed, const ProgramDir&) {
                bed.wait_until("2026-12-21 08:59:50").set_clock("2026-12-21 08:59:43");
            },
            kOnTheirMinutes },
        AlignCase { "ClockSetForwardJustBeforeTheMinute", "2026-12-21 08:50:00",
            [](headless::TestBed& bed, const ProgramDir&) {
                bed.wait_until("2026-12-21 08:59:50").set_clock("2026-12-21 08:59:57");
            },
            kOnTheirMinutes },
        // The tick comes a fifth of a second early and waits for its second.
        AlignCase { "ClockSetBackAFifthOfASecond", "2026-12-21 08:50:00",
            [](headless::TestBed& bed, const ProgramDir&) {
                bed.wait_until("2026-12-21 08:59:50").set_clock("2026-12-21 08:59:49", 800);
            },
            kOnTheirMinutes },
        // The timers stood still while the computer slept; the wake aims them anew.
        AlignCase { "AWake", "2026-12-21 08:50:00",
            [](headless::TestBed& bed, const ProgramDir&) {
                bed.wait_until("2026-12-21 08:50:10").sleep_until("2026-12-21 08:59:47");
            },
            kOnTheirMinutes },
        // Held's box keeps its check waiting from 08:59:00 to 09:01:42.5: Nine opens from the
        // check nested in it, and the ticks after it closes keep to the wall clock.
        AlignCase { "ACheckHeldUpByABox", "2026-12-21 08:58:47",
            [](headless::TestBed& bed, const ProgramDir& set) {
                set.write(3, "Enabled", "1");
                answer_open_box(bed.wait_until("2026-12-21 09:00:01")); // Nine's
                answer_open_box(bed.wait_until("2026-12-21 09:01:42"), 500); // Held's
            },
            { { "Held", "08:59:00.000" }, { "Nine", "09:00:00.000" }, { "Two", "09:02:00.000" } },
            2 }),
    test_support::RowName());

} // namespace
