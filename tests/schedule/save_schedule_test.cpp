// Saving a schedule set: every entry writes all nine keys, what comes back from a load, and
// which lines of the file are never touched.
#include "tests/schedule/schedule_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

using test_support::PrintTo;

// The section of a disabled entry with nothing set but its time, as a first start writes it.
std::string cleared_section(int set, int entry, const char* time = "06:00PM")
{
    return "[Schedule" + std::to_string(set) + "-Entry" + std::to_string(entry)
        + "]\r\nTitle=Program " + std::to_string(entry)
        + "\r\nProgram=\r\nEnabled=0\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=" + time
        + "\r\nDays=\r\nCatchUp=0\r\n";
}

std::string cleared_sections(int set, int from_entry, const char* time = "06:00PM")
{
    std::string sections;
    for (int entry = from_entry; entry <= kEntryCount; ++entry)
        sections += cleared_section(set, entry, time);
    return sections;
}

TEST_F(ScheduleFile, FirstSaveWritesEveryKeyOfEachSection)
{
    LoadSchedule();
    SaveSchedule();
    EXPECT_EQ(file_bytes(), cleared_sections(1, 1));
}

TEST_F(ScheduleFile, EnabledEntryWritesEveryKeyInOrder)
{
    LoadSchedule();
    SCHED_S& entry = TheSched[1];
    std::strcpy(entry.title, "Backup");
    std::strcpy(entry.program, "C:\\TOOLS\\BACKUP.EXE /Q");
    entry.enabled = 1;
    entry.alarm_only = 2;
    entry.hour = 6;
    entry.min = 5;
    entry.pm = 1;
    for (int day = 1; day <= 5; ++day)
        entry.valid_days[day] = 1;
    entry.catch_up = 3;
    TheSched[2].enabled = 1;
    TheSched[2].hour = 12;
    TheSched[2].pm = 2;
    SaveSchedule();
    EXPECT_EQ(file_bytes(),
        cleared_section(1, 1)
            + "[Schedule1-Entry2]\r\nTitle=Backup\r\nProgram=C:\\TOOLS\\BACKUP.EXE /Q\r\n"
              "Enabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=1\r\nTime=06:05PM\r\nDays=MTWHF\r\n"
              "CatchUp=1\r\n"
              "[Schedule1-Entry3]\r\nTitle=Program 3\r\nProgram=\r\nEnabled=1\r\nIgnoreNext=0\r\n"
              "RunOnce=0\r\nAlarm=0\r\nTime=12:00AM\r\nDays=\r\nCatchUp=0\r\n"
            + cleared_sections(1, 4));
}

// Loose spellings read by a load come back in the form a save writes; new keys follow the
// section's last key line. A title too long for the entry stays whole (its load cut it).
TEST_F(ScheduleFile, LoadedValuesAreWrittenBackNormalised)
{
    set_file("[Schedule1-Entry1]\r\nTitle=abcdefghijklmnopqrstuvwxyz\r\nEnabled=2\r\nTime=6:5PM\r\n"
             "Days=smtwhfa\r\n");
    LoadSchedule();
    EXPECT_STREQ(TheSched[0].title, "abcdefghijklmnopqrstu");
    SaveSchedule();
    EXPECT_EQ(file_bytes(),
        "[Schedule1-Entry1]\r\nTitle=abcdefghijklmnopqrstuvwxyz\r\nEnabled=1\r\nTime=06:05PM\r\n"
        "Days=SMTWHFA\r\nProgram=\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nCatchUp=0\r\n"
            + cleared_sections(1, 2));

    LoadSchedule();
    EXPECT_EQ(TheSched[0].hour, 6);
    EXPECT_EQ(TheSched[0].min, 5);
    EXPECT_EQ(TheSched[0].pm, 1);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(TheSched[0].valid_days[day], 1) << day;
}

// Every field that a load fills, on one line, so that a failed comparison shows the difference.
std::string fields_of(const SCHED_S& entry)
{
    std::string days;
    for (std::uint8_t day : entry.valid_days)
        days += std::to_string(day);
    return std::string("title=") + entry.title + " program=" + entry.program + " enabled="
        + std::to_string(entry.enabled) + " skip_next=" + std::to_string(entry.skip_next)
        + " run_once=" + std::to_string(entry.run_once)
        + " alarm_only=" + std::to_string(entry.alarm_only) + " time=" + std::to_string(entry.hour)
        + ":" + std::to_string(entry.min) + " pm=" + std::to_string(entry.pm) + " days=" + days
        + " show=" + std::to_string(entry.show) + " day_last_ran="
        + std::to_string(entry.day_last_ran) + " catch_up=" + std::to_string(entry.catch_up);
}

SCHED_S make_entry(const char* title, const char* program, std::int16_t enabled,
    std::int16_t skip_next, std::int16_t run_once, std::int16_t alarm_only, std::int16_t hour,
    std::int16_t min, std::int16_t pm, const char* days, std::int16_t catch_up)
{
    SCHED_S entry {};
    std::strcpy(entry.title, title);
    std::strcpy(entry.program, program);
    entry.enabled = enabled;
    entry.skip_next = skip_next;
    entry.run_once = run_once;
    entry.alarm_only = alarm_only;
    entry.hour = hour;
    entry.min = min;
    entry.pm = pm;
    entry.catch_up = catch_up;
    for (int day = 0; day < 7; ++day)
        entry.valid_days[day] = std::strchr(days, kDayLetters[day]) != nullptr ? 1 : 0;
    entry.day_last_ran = kNoDay;
    return entry;
}

struct RoundTrip {
    const char* name;
    SCHED_S entry;
    std::string section_lines; // what the save writes under [Schedule1-Entry1]
};

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int time = 0; time < times; ++time)
        result += text;
    return result;
}

// Four-byte characters that fill the title (21 characters, 84 bytes) and the program (259
// bytes) to the last byte.
const std::string kLongestTitle = repeated("\xF0\x9F\x98\x80", kTitleMax);
const std::string kTwoHundredFiftyNineBytes = "/pp" + repeated("\xF0\x9F\x98\x80", 64);

const RoundTrip kRoundTrips[] = {
    { "SwitchedOffWithEverySetting",
        make_entry("Off", "/usr/bin/backup --all", 0, 1, 1, 1, 7, 30, 0, "SMT", 1),
        "Title=Off\r\nProgram=/usr/bin/backup --all\r\nEnabled=0\r\nIgnoreNext=1\r\nRunOnce=1\r\n"
        "Alarm=1\r\nTime=07:30AM\r\nDays=SMT\r\nCatchUp=1\r\n" },
    { "SwitchedOnWithEverySetting",
        make_entry("On", "bell.wav", 1, 1, 0, 1, 11, 59, 1, "SMTWHFA", 1),
        "Title=On\r\nProgram=bell.wav\r\nEnabled=1\r\nIgnoreNext=1\r\nRunOnce=0\r\nAlarm=1\r\n"
        "Time=11:59PM\r\nDays=SMTWHFA\r\nCatchUp=1\r\n" },
    { "ClearedAsADeleteLeavesIt", make_entry("Program 1", "", 0, 0, 0, 0, 1, 0, 0, "", 0),
        "Title=Program 1\r\nProgram=\r\nEnabled=0\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\n"
        "Time=01:00AM\r\nDays=\r\nCatchUp=0\r\n" },
    { "Latin1TextByteForByte",
        make_entry("Caf\xE9 cr\xE8me", "/opt/m\xFCsli/run", 1, 0, 0, 0, 6, 0, 1, "F", 0),
        "Title=Caf\xE9 cr\xE8me\r\nProgram=/opt/m\xFCsli/run\r\nEnabled=1\r\nIgnoreNext=0\r\n"
        "RunOnce=0\r\nAlarm=0\r\nTime=06:00PM\r\nDays=F\r\nCatchUp=0\r\n" },
    { "LongestUtf8TitleAndProgram",
        make_entry(
            kLongestTitle.c_str(), kTwoHundredFiftyNineBytes.c_str(), 0, 0, 0, 0, 6, 0, 1, "", 0),
        "Title=" + kLongestTitle + "\r\nProgram=" + kTwoHundredFiftyNineBytes
            + "\r\nEnabled=0\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=06:00PM\r\nDays="
              "\r\nCatchUp=0\r\n" },
};

class SaveAndLoad : public ScheduleFile, public testing::WithParamInterface<RoundTrip> { };

TEST_P(SaveAndLoad, GivesBackEveryField)
{
    const RoundTrip& trip = GetParam();
    LoadSchedule();
    TheSched[0] = trip.entry;
    SaveSchedule();
    EXPECT_EQ(file_bytes(), "[Schedule1-Entry1]\r\n" + trip.section_lines + cleared_sections(1, 2));

    TheSched[0] = SCHED_S {};
    LoadSchedule();
    EXPECT_EQ(fields_of(TheSched[0]), fields_of(trip.entry));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SaveAndLoad, testing::ValuesIn(kRoundTrips), test_support::RowName());

// Switched off, the program restarted, switched on again: the entry is as it was, and so is the
// file.
TEST_F(ScheduleFile, SwitchingOffAndOnAcrossARestartKeepsEverySetting)
{
    const std::string file = "[Schedule1-Entry1]\r\nTitle=Backup\r\nProgram=/usr/bin/backup\r\n"
                             "Enabled=1\r\nIgnoreNext=1\r\nRunOnce=1\r\nAlarm=1\r\nTime=07:30AM\r\n"
                             "Days=MTWHF\r\nCatchUp=1\r\n"
        + cleared_sections(1, 2);
    set_file(file);
    LoadSchedule();
    const std::string switched_on = fields_of(TheSched[0]);

    TheSched[0].enabled = 0; // a click on its box in the list
    SaveSchedule();
    TheSched[0] = SCHED_S {};
    LoadSchedule();
    EXPECT_EQ(TheSched[0].enabled, 0);
    TheSched[0].enabled = 1;
    EXPECT_EQ(fields_of(TheSched[0]), switched_on);
    SaveSchedule();
    EXPECT_EQ(file_bytes(), file);
}

// A disabled entry as older versions wrote it, with its first three keys and perhaps its time:
// the missing keys are added after the section's own lines.
TEST_F(ScheduleFile, ThreeKeySectionGainsTheMissingKeys)
{
    set_file("[Schedule1-Entry1]\r\nTitle=Off\r\nProgram=x\r\nEnabled=0\r\nTime=07:30AM\r\n");
    LoadSchedule();
    SaveSchedule();
    EXPECT_EQ(file_bytes(),
        "[Schedule1-Entry1]\r\nTitle=Off\r\nProgram=x\r\nEnabled=0\r\nTime=07:30AM\r\n"
        "IgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nDays=\r\nCatchUp=0\r\n"
            + cleared_sections(1, 2));
}

// A switch the user turns off in a hand-edited section is rewritten in its own line, under the
// key's own spelling; the comments around it stay.
TEST_F(ScheduleFile, CatchUpIsRewrittenInItsOwnLine)
{
    set_file("; by hand\r\n[Schedule1-Entry1]\r\nTitle=Mail\r\ncatchup=1\r\n; runs late\r\n"
             "Enabled=0\r\n"
        + cleared_sections(1, 2));
    LoadSchedule();
    ASSERT_EQ(TheSched[0].catch_up, 1);
    TheSched[0].catch_up = 0;
    SaveSchedule();
    EXPECT_EQ(file_bytes(),
        "; by hand\r\n[Schedule1-Entry1]\r\nTitle=Mail\r\ncatchup=0\r\n; runs late\r\n"
        "Enabled=0\r\nProgram=\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\nTime=06:00PM\r\n"
        "Days=\r\n"
            + cleared_sections(1, 2));
}

TEST_F(ScheduleFile, SetTwoNeverTouchesSetOne)
{
    const std::string set_one
        = "; written by hand\n[Schedule1-Entry1]\nTitle=First\n  Enabled = 1\n"
          "Time=6:5PM\nDays=smt\n\n[schedule1-entry2]\r\nTitle=\"Quoted\"\r\n";
    set_file(set_one + "[Schedule2-Entry1]\r\nTitle=Second\r\nEnabled=0\r\n");
    nSchedule = 2;
    LoadSchedule();
    EXPECT_STREQ(TheSched[0].title, "Second");
    EXPECT_STREQ(TheSched[1].title, "Program 2");

    std::strcpy(TheSched[1].title, "Changed");
    SaveSchedule();
    std::string after = file_bytes();
    EXPECT_EQ(after.substr(0, set_one.size()), set_one);
    EXPECT_EQ(after.substr(set_one.size()),
        "[Schedule2-Entry1]\r\nTitle=Second\r\nEnabled=0\r\nProgram=\r\nIgnoreNext=0\r\n"
        "RunOnce=0\r\nAlarm=0\r\nTime=06:00PM\r\nDays=\r\nCatchUp=0\r\n"
        "[Schedule2-Entry2]\r\nTitle=Changed\r\nProgram=\r\nEnabled=0\r\nIgnoreNext=0\r\n"
        "RunOnce=0\r\nAlarm=0\r\nTime=06:00PM\r\nDays=\r\nCatchUp=0\r\n"
            + cleared_sections(2, 3));
}

} // namespace
