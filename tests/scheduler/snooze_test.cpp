// Snooze and ringing on the real program: Snooze puts an alarm off for the snooze time and it
// comes back as the same alarm; its sound rings until the box is answered or the ring time is
// up; both times come from WIN.INI, and a snooze outlives Korvalen: told as missed when its time
// passed meanwhile, rung at its time when not.
#include "platform/headless/test_bed.h"
#include "program/control_ids.h"
#include "scheduler/alarm_settings.h"
#include "tests/scheduler/recorded_runs.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/environment_guard.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;
using scheduler_test::recorded_runs;
using scheduler_test::seen_boxes;
using scheduler_test::SeenBox;
using scheduler_test::write_entry;
using test_support::PrintTo;

using Lines = std::vector<std::string>;

struct MinutesCase {
    const char* name;
    const char* text; // nullptr: the key is missing
    int minutes;
};

class SettingMinutes : public testing::TestWithParam<MinutesCase> { };

TEST_P(SettingMinutes, AreWholeMinutesUpToADayOrTheDefault)
{
    const MinutesCase& row = GetParam();
    EXPECT_EQ(setting_minutes(row.text, 10), row.minutes);
}

INSTANTIATE_TEST_SUITE_P(Texts, SettingMinutes,
    testing::Values(MinutesCase { "Missing", nullptr, 10 }, MinutesCase { "Empty", "", 10 },
        MinutesCase { "One", "1", 1 }, MinutesCase { "LeadingZeros", "007", 7 },
        MinutesCase { "ADay", "1440", 1440 }, MinutesCase { "Zero", "0", 10 },
        MinutesCase { "Negative", "-5", 10 }, MinutesCase { "Plus", "+5", 10 },
        MinutesCase { "NotANumber", "soon", 10 }, MinutesCase { "TrailingText", "15min", 10 },
        MinutesCase { "Fraction", "2.5", 10 }, MinutesCase { "MoreThanADay", "1441", 10 },
        MinutesCase { "Huge", "99999999999999999999", 10 }),
    test_support::RowName());

// WIN.INI in a folder of the test's own, so that the user's settings never reach the test.
class ConfigHome {
public:
    ConfigHome()
        : m_guard("XDG_CONFIG_HOME", m_dir.path().c_str())
    {
    }
    void write_settings(const std::string& lines) const
    {
        std::filesystem::create_directories(m_dir.file("korvalen"));
        write_bytes(win_ini(), "[Korvalen]\r\n" + lines);
    }
    std::string win_ini() const { return m_dir.file("korvalen/win.ini"); }

private:
    TempDir m_dir;
    EnvironmentGuard m_guard;
};

struct SnoozeCase {
    const char* name;
    const char* settings; // the [Korvalen] lines of WIN.INI, nullptr for no file
    const char* back_at; // when the snoozed box opens again
    const char* until_words; // as its record tells it
    const char* answered_at; // two seconds after it came back
};

class Snooze : public testing::TestWithParam<SnoozeCase> { };

// Tea is due at 9:00; the first tick, at 9:00:00, rings it and the user snoozes it a second
// later. It comes back once, as the same alarm, and OK ends it for the day.
TEST_P(Snooze, BringsTheAlarmBackAfterTheSnoozeTimeOnce)
{
    const SnoozeCase& row = GetParam();
    const ConfigHome config;
    if (row.settings)
        config.write_settings(row.settings);
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Tea", "09:00AM", "M" });
    bed.answer_box(IDSNOOZE, 1000).answer_box(IDOK, 2000).wait_until("2026-12-21 10:00:00");
    bed.close_main();

    EXPECT_EQ(program.run(), 0);

    const std::string back_at = row.back_at;
    EXPECT_EQ(seen_boxes(bed),
        (std::vector<SeenBox> { { "Tea", "2026-12-21 09:00:00" }, { "Tea", back_at } }));
    ASSERT_EQ(bed.message_boxes().size(), 2u);
    const headless::ShownMessageBox& again = bed.message_boxes()[1];
    EXPECT_EQ(again.caption, "Korvalen ALARM");
    EXPECT_EQ(again.style, MB_OK | MB_ICONEXCLAMATION | MB_ALERT | MB_SNOOZE);
    ASSERT_TRUE(again.alert) << "urgent again, with its notification";
    EXPECT_TRUE(again.alert->snooze);
    const std::string back = back_at.substr(11);
    EXPECT_EQ(recorded_runs(program.schedule_file()),
        (Lines { "09:00:00 1 09:00 alarm shown",
            "09:00:01 1 09:00 alarm snoozed until Mon 21 Dec 2026 " + std::string(row.until_words),
            back + " 1 09:00 alarm shown",
            row.answered_at + std::string(" 1 09:00 alarm answered") }));
    if (row.settings) {
        EXPECT_EQ(read_bytes(config.win_ini()), std::string("[Korvalen]\r\n") + row.settings)
            << "a setting is never written back";
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Snooze,
    testing::Values(
        SnoozeCase { "Default", nullptr, "2026-12-21 09:10:01", "9:10:01 AM", "09:10:03" },
        SnoozeCase { "ThreeMinutes", "SnoozeMinutes=3\r\nRingMinutes=1\r\n", "2026-12-21 09:03:01",
            "9:03:01 AM", "09:03:03" },
        SnoozeCase {
            "Zero", "SnoozeMinutes=0\r\n", "2026-12-21 09:10:01", "9:10:01 AM", "09:10:03" },
        SnoozeCase { "MoreThanADay", "SnoozeMinutes=1441\r\n", "2026-12-21 09:10:01", "9:10:01 AM",
            "09:10:03" }),
    test_support::RowName());

// What the sound device was doing at a moment of the script.
struct Heard {
    bool playing = false;
    std::size_t requests = 0;
    int stops = 0;
    bool operator==(const Heard&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Heard& heard)
    {
        return out << (heard.playing ? "playing" : "silent") << ", " << heard.requests
                   << " request(s), " << heard.stops << " stop(s)";
    }
};

headless::TestBed& listen(headless::TestBed& bed, const char* local_time, Heard& heard)
{
    return bed.wait_until(local_time).then([&bed, &heard] {
        heard = { bed.sound().playing(), bed.sound().requests().size(), bed.sound().stops() };
    });
}

// The box opens at 9:00:00 and rings, over and over, until its ring time is up, then stands
// silent with its notification until the user answers it.
TEST(Ringing, GoesOnUntilTheRingTimeAndLeavesTheBoxUp)
{
    const ConfigHome config;
    config.write_settings("RingMinutes=2\r\n");
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Tea", "09:00AM", "M" });
    Heard before, after;
    int open_after = 0;
    listen(bed, "2026-12-21 09:01:59", before);
    listen(bed, "2026-12-21 09:02:01", after).then([&] { open_after = bed.open_message_boxes(); });
    bed.answer_box(IDOK).wait(1000).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(before, (Heard { true, 1, 0 }));
    EXPECT_EQ(after, (Heard { false, 1, 1 }));
    EXPECT_EQ(open_after, 1);
    ASSERT_EQ(bed.sound().requests().size(), 1u);
    EXPECT_TRUE(bed.sound().requests()[0].loop) << "the sound rings until it is stopped";
    EXPECT_EQ(bed.message_boxes().size(), 1u);
}

// A wave file that is missing or cannot be played rings the desktop's alarm sound instead, over
// and over as well.
TEST(Ringing, AWaveFileThatCannotBePlayedRingsTheDesktopsAlarm)
{
    const ConfigHome config;
    const TempDir dir;
    const std::string broken = dir.file("broken.wav");
    write_bytes(broken, "not a wave");
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    bed.sound().make_unplayable(broken);
    write_entry(program, 1, { "Broken", "09:00AM", "M", "1", broken.c_str() });
    write_entry(program, 2, { "Missing", "09:01AM", "M", "1", dir.file("missing.wav").c_str() });
    bed.answer_box(IDOK, 1000).answer_box(IDOK, 1000).wait(1000).close_main();

    EXPECT_EQ(program.run(), 0);

    using Source = headless::SoundRequest::Source;
    EXPECT_EQ(bed.sound().requests(),
        (std::vector<headless::SoundRequest> { { Source::File, broken, true, false, false },
            { Source::Event, "alarm-clock-elapsed", true, true, false },
            { Source::Event, "alarm-clock-elapsed", true, true, false } }));
}

// Call opens at 9:01:00 and rings; Tea, snoozed for a minute at 9:00:01, comes back over it a
// second later. Tea does not cut Call's sound off, nor does answering Tea silence it: the sound
// stops only once no alarm is left open.
TEST(Ringing, ASnoozedAlarmBackOverAnotherLeavesThatOneRinging)
{
    const ConfigHome config;
    config.write_settings("SnoozeMinutes=1\r\n");
    const TempDir dir;
    const std::string chime = dir.file("chime.wav"), gong = dir.file("gong.wav");
    write_bytes(chime, "RIFF");
    write_bytes(gong, "RIFF");
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Tea", "09:00AM", "M", "1", chime.c_str() });
    write_entry(program, 2, { "Call", "09:01AM", "M", "1", gong.c_str() });
    Heard both_open, tea_answered;
    int open_boxes = 0;
    bed.answer_box(IDSNOOZE, 1000);
    listen(bed, "2026-12-21 09:01:02", both_open).then([&] {
        open_boxes = bed.open_message_boxes();
    });
    bed.answer_box(IDOK, 0);
    listen(bed, "2026-12-21 09:01:05", tea_answered).answer_box(IDOK).wait(1000).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(open_boxes, 2);
    EXPECT_EQ(seen_boxes(bed),
        (std::vector<SeenBox> { { "Tea", "2026-12-21 09:00:00" }, { "Call", "2026-12-21 09:01:00" },
            { "Tea", "2026-12-21 09:01:01" } }));
    EXPECT_EQ(both_open, (Heard { true, 2, 1 })) << "Call rings; Tea stopped at its snooze";
    EXPECT_EQ(tea_answered, (Heard { true, 2, 1 })) << "Call still rings";
    EXPECT_FALSE(bed.sound().playing());
    ASSERT_EQ(bed.sound().requests().size(), 2u);
    EXPECT_EQ(bed.sound().requests()[1].name, gong);
    EXPECT_EQ(recorded_runs(program.schedule_file()),
        (Lines { "09:00:00 1 09:00 alarm shown",
            "09:00:01 1 09:00 alarm snoozed until Mon 21 Dec 2026 9:01:01 AM",
            "09:01:00 2 09:01 alarm shown", "09:01:01 1 09:00 alarm shown",
            "09:01:02 1 09:00 alarm answered", "09:01:05 2 09:01 alarm answered" }));
}

// Korvalen ends at 9:01 with Tea snoozed until 9:10:01, and starts again at `restart_at`, the
// clock having moved on meanwhile.
struct RestartCase {
    const char* name;
    const char* restart_at;
    std::vector<SeenBox> boxes_after; // the alarm boxes of the second start
    Lines missed_lines; // of the missed runs box, none when it does not open
    Lines records_after; // recorded since the second start
};

class SnoozeAcrossARestart : public testing::TestWithParam<RestartCase> { };

TEST_P(SnoozeAcrossARestart, RingsAtItsTimeOrIsToldAsMissed)
{
    const RestartCase& row = GetParam();
    const ConfigHome config;
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Tea", "09:00AM", "M" });
    bed.answer_box(IDSNOOZE, 1000)
        .wait_until("2026-12-21 09:01:00")
        .set_clock(row.restart_at)
        .close_main();
    ASSERT_EQ(program.run(), 0);
    const std::size_t records_before = recorded_runs(program.schedule_file()).size();
    const std::size_t boxes_before = bed.message_boxes().size();

    Lines missed_lines;
    bed.wait(1000).then([&] {
        if (bed.control(kMissedList) != 0)
            missed_lines = bed.lines(kMissedList);
    });
    if (!row.missed_lines.empty())
        bed.key(VK_RETURN);
    if (!row.boxes_after.empty())
        bed.answer_box(IDOK, 1000);
    bed.wait(std::int64_t { 20 } * 60 * 1000).close_main();
    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(missed_lines, row.missed_lines);
    const std::vector<SeenBox> boxes = seen_boxes(bed);
    EXPECT_EQ(std::vector<SeenBox>(boxes.begin() + static_cast<long>(boxes_before), boxes.end()),
        row.boxes_after);
    const Lines records = recorded_runs(program.schedule_file());
    EXPECT_EQ(Lines(records.begin() + static_cast<long>(records_before), records.end()),
        row.records_after);
    EXPECT_EQ(bed.sound().requests().size(), 1u + row.boxes_after.size()) << "never rung late";
}

INSTANTIATE_TEST_SUITE_P(Restarts, SnoozeAcrossARestart,
    testing::Values(
        RestartCase { "BeforeItsTime", "2026-12-21 09:05:00", { { "Tea", "2026-12-21 09:10:01" } },
            {}, { "09:10:01 1 09:00 alarm shown", "09:10:02 1 09:00 alarm answered" } },
        RestartCase { "AfterItsTime", "2026-12-21 09:30:00", {},
            { "Tea, Mon 21 Dec 9:00 AM, snoozed to 9:10 AM: missed" },
            { "09:30:00 1 09:00 missed the run of Mon 21 Dec 9:00 AM: Korvalen was not running" } },
        RestartCase { "DaysLater", "2026-12-24 08:00:00", {},
            { "Tea, Mon 21 Dec 9:00 AM, snoozed to 9:10 AM: missed" },
            { "08:00:00 1 09:00 missed the run of Mon 21 Dec 9:00 AM: Korvalen was not "
              "running" } }),
    test_support::RowName());

// Tea is snoozed until 9:10:01 and the computer sleeps from 9:05 until `wake_at`: within the
// check's five minutes after its time it rings on waking, later it is told as missed.
struct SleepCase {
    const char* name;
    const char* wake_at;
    std::vector<SeenBox> boxes_after;
    Lines missed_lines;
    const char* last_record;
};

class SnoozeAcrossASleep : public testing::TestWithParam<SleepCase> { };

TEST_P(SnoozeAcrossASleep, RingsOnWakingOnlyWithinFiveMinutesOfItsTime)
{
    const SleepCase& row = GetParam();
    const ConfigHome config;
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Tea", "09:00AM", "M" });
    Lines missed_lines;
    bed.answer_box(IDSNOOZE, 1000)
        .wait_until("2026-12-21 09:05:00")
        .sleep_until(row.wake_at)
        .wait(1000)
        .then([&] {
            if (bed.control(kMissedList) != 0)
                missed_lines = bed.lines(kMissedList);
        });
    if (!row.missed_lines.empty())
        bed.key(VK_RETURN);
    else
        bed.answer_box(IDOK);
    bed.wait(1000).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(missed_lines, row.missed_lines);
    const std::vector<SeenBox> boxes = seen_boxes(bed);
    EXPECT_EQ(std::vector<SeenBox>(boxes.begin() + 1, boxes.end()), row.boxes_after);
    EXPECT_EQ(recorded_runs(program.schedule_file()).back(), row.last_record);
}

INSTANTIATE_TEST_SUITE_P(Wakes, SnoozeAcrossASleep,
    testing::Values(
        SleepCase { "TwoMinutesLate", "2026-12-21 09:12:30", { { "Tea", "2026-12-21 09:12:30" } },
            {}, "09:12:31 1 09:00 alarm answered" },
        SleepCase { "AnHourLate", "2026-12-21 10:10:00", {},
            { "Tea, Mon 21 Dec 9:00 AM, snoozed to 9:10 AM: missed" },
            "10:10:00 1 09:00 missed the run of Mon 21 Dec 9:00 AM: the computer was asleep" }),
    test_support::RowName());

} // namespace
