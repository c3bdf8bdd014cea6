// Saving a schedule set: which keys are written, and which lines of the file are never touched.
#include "tests/schedule/schedule_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string disabled_section(int set, int entry)
{
    return "[Schedule" + std::to_string(set) + "-Entry" + std::to_string(entry)
        + "]\r\nTitle=Program " + std::to_string(entry) + "\r\nProgram=\r\nEnabled=0\r\n";
}

std::string disabled_sections(int set, int from_entry)
{
    std::string sections;
    for (int entry = from_entry; entry <= kEntryCount; ++entry)
        sections += disabled_section(set, entry);
    return sections;
}

TEST_F(ScheduleFile, FirstSaveWritesThreeKeysPerSection)
{
    LoadSchedule();
    SaveSchedule();
    EXPECT_EQ(file_bytes(), disabled_sections(1, 1));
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
    TheSched[2].enabled = 1;
    TheSched[2].hour = 12;
    TheSched[2].pm = 2;
    SaveSchedule();
    EXPECT_EQ(file_bytes(),
        disabled_section(1, 1)
            + "[Schedule1-Entry2]\r\nTitle=Backup\r\nProgram=C:\\TOOLS\\BACKUP.EXE /Q\r\n"
              "Enabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=1\r\nTime=06:05PM\r\nDays=MTWHF\r\n"
              "[Schedule1-Entry3]\r\nTitle=Program 3\r\nProgram=\r\nEnabled=1\r\nIgnoreNext=0\r\n"
              "RunOnce=0\r\nAlarm=0\r\nTime=12:00AM\r\nDays=\r\n"
            + disabled_sections(1, 4));
}

// Loose spellings read by a load come back in the form a save writes; new keys follow the
// section's last key line.
TEST_F(ScheduleFile, LoadedValuesAreWrittenBackNormalised)
{
    set_file("[Schedule1-Entry1]\r\nTitle=abcdefghijklmnopqrstuvwxyz\r\nEnabled=2\r\nTime=6:5PM\r\n"
             "Days=smtwhfa\r\n");
    LoadSchedule();
    SaveSchedule();
    EXPECT_EQ(file_bytes(),
        "[Schedule1-Entry1]\r\nTitle=abcdefghijklmnopqrstu\r\nEnabled=1\r\nTime=06:05PM\r\n"
        "Days=SMTWHFA\r\nProgram=\r\nIgnoreNext=0\r\nRunOnce=0\r\nAlarm=0\r\n"
            + disabled_sections(1, 2));

    LoadSchedule();
    EXPECT_EQ(TheSched[0].hour, 6);
    EXPECT_EQ(TheSched[0].min, 5);
    EXPECT_EQ(TheSched[0].pm, 1);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(TheSched[0].valid_days[day], 1) << day;
}

TEST_F(ScheduleFile, DisabledEntryLeavesItsOtherKeysUntilSwitchedOn)
{
    const std::string kept = "IgnoreNext=1\r\nRunOnce=1\r\nAlarm=1\r\nTime=07:30AM\r\nDays=SMT\r\n";
    set_file("[Schedule1-Entry1]\r\nTitle=Off\r\nProgram=x\r\nEnabled=0\r\n" + kept);
    LoadSchedule();
    SaveSchedule();
    EXPECT_EQ(file_bytes(),
        "[Schedule1-Entry1]\r\nTitle=Off\r\nProgram=x\r\nEnabled=0\r\n" + kept
            + disabled_sections(1, 2));

    TheSched[0].enabled = 1; // as a click on its box in the list does
    SaveSchedule();
    EXPECT_EQ(file_bytes(),
        "[Schedule1-Entry1]\r\nTitle=Off\r\nProgram=x\r\nEnabled=1\r\nIgnoreNext=0\r\nRunOnce=0\r\n"
        "Alarm=0\r\nTime=07:30AM\r\nDays=\r\n"
            + disabled_sections(1, 2));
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
        "[Schedule2-Entry1]\r\nTitle=Second\r\nEnabled=0\r\nProgram=\r\n"
        "[Schedule2-Entry2]\r\nTitle=Changed\r\nProgram=\r\nEnabled=0\r\n"
            + disabled_sections(2, 3));
}

} // namespace
