// Loading a schedule set from the file: defaults, cuts, and how Time and Days are read.
#include "tests/schedule/schedule_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using test_support::PrintTo;

// Collects the letters of the set days in index order, whatever order or case the file used:
// Days=smtwhfa compares as "SMTWHFA". Any non-zero flag counts as set.
std::string days_of(const SCHED_S& entry)
{
    std::string days;
    for (int day = 0; day < 7; ++day) {
        if (entry.valid_days[day])
            days += kDayLetters[day];
    }
    return days;
}

TEST_F(ScheduleFile, NoFileGivesFiveDisabledEntriesAndWritesNothing)
{
    // Entry 3 starts with stale run state, so the loop below shows that a load resets both fields
    // even when there is no file to read.
    TheSched[2].day_last_ran = 3;
    TheSched[2].show = 1;
    LoadSchedule();
    for (int index = 0; index < kEntryCount; ++index) {
        const SCHED_S& entry = TheSched[index];
        SCOPED_TRACE(index);
        EXPECT_EQ(std::string(entry.title), "Program " + std::to_string(index + 1));
        EXPECT_STREQ(entry.program, "");
        EXPECT_EQ(entry.enabled, 0);
        EXPECT_EQ(entry.hour, 6);
        EXPECT_EQ(entry.min, 0);
        EXPECT_EQ(entry.pm, 1);
        EXPECT_EQ(days_of(entry), "");
        EXPECT_EQ(entry.day_last_ran, kNoDay);
        EXPECT_EQ(entry.show, 0);
    }
    // A load only reads: the defaults it fills in stay in memory and must not create the file.
    EXPECT_FALSE(std::filesystem::exists(path()));
}

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int time = 0; time < times; ++time)
        result += text;
    return result;
}

// The case table keeps c_str() pointers into these three strings, so they must be defined above
// it, where they are initialised first, and must never change. Twenty-one of these characters take
// 63 bytes, which shows that the title limit is not counted in bytes.
const std::string kKanji21 = repeated("\xE6\x97\xA5", 21);
const std::string kAccents21 = repeated("\xC3\xA9", 21);
// A run of \xE9 bytes is not valid UTF-8, so here the limit of 21 falls on bytes.
const std::string kLatin1_21(21, '\xE9');

struct LoadCase {
    const char* name;
    std::string section_lines; // of Schedule1-Entry1
    const char* title;
    std::int16_t enabled;
    // Switches hold the number as read, not reduced to 0 or 1: IgnoreNext=2 expects skip_next 2
    // and Alarm=3 expects alarm_only 3.
    std::int16_t skip_next, run_once, alarm_only;
    // The hour stays on the twelve-hour clock with pm beside it: 12:59AM is 12, 59, 0. A missing
    // Time key gives 6, 0, 1, but an empty one gives 0, 0, 0.
    std::int16_t hour, min, pm;
    const char* days;
};

// In 11:xxPM the hour is kept, while the minutes and the PM after them are both lost, so the row
// expects 11, 0, 0.
const LoadCase kLoadCases[] = {
    { "AllDays", "Enabled=1\r\nDays=SMTWHFA\r\n", "Program 1", 1, 0, 0, 0, 6, 0, 1, "SMTWHFA" },
    { "LowerCaseDays", "Enabled=1\r\nDays=smtwhfa\r\n", "Program 1", 1, 0, 0, 0, 6, 0, 1,
        "SMTWHFA" },
    { "UnknownDayLetterIgnored", "Enabled=1\r\nDays=SMX\r\n", "Program 1", 1, 0, 0, 0, 6, 0, 1,
        "SM" },
    { "LowerCasePmIsAm", "Time=06:00pm\r\n", "Program 1", 0, 0, 0, 0, 6, 0, 0, "" },
    { "ShortTime", "Time=6:5PM\r\n", "Program 1", 0, 0, 0, 0, 6, 5, 1, "" },
    { "EmptyTimeIsMidnightAm", "Time=\r\n", "Program 1", 0, 0, 0, 0, 0, 0, 0, "" },
    { "UnscannableMinutes", "Time=11:xxPM\r\n", "Program 1", 0, 0, 0, 0, 11, 0, 0, "" },
    { "SwitchesStoredAsRead",
        "Enabled=2\r\nIgnoreNext=2\r\nRunOnce=1\r\nAlarm=3\r\nTime=12:59AM\r\n", "Program 1", 2, 2,
        1, 3, 12, 59, 0, "" },
    { "DisabledReadsEveryKey",
        "Title=Off\r\nEnabled=0\r\nIgnoreNext=1\r\nRunOnce=1\r\nAlarm=1\r\nTime=07:30AM\r\nDays="
        "SMT\r\n",
        "Off", 0, 1, 1, 1, 7, 30, 0, "SMT" },
    // Disabled sections as older versions wrote them: three keys, perhaps a time.
    { "ThreeKeyDisabledSection", "Title=Off\r\nProgram=x\r\nEnabled=0\r\n", "Off", 0, 0, 0, 0, 6, 0,
        1, "" },
    { "ThreeKeyDisabledSectionWithTime", "Title=Off\r\nProgram=x\r\nEnabled=0\r\nTime=07:30AM\r\n",
        "Off", 0, 0, 0, 0, 7, 30, 0, "" },
    { "TitleCutTo21", "Title=abcdefghijklmnopqrstuvwxyz\r\n", "abcdefghijklmnopqrstu", 0, 0, 0, 0,
        6, 0, 1, "" },
    // The title's limit counts characters: CJK and accented titles keep 21 of them.
    { "TwentyOneKanjiWhole", "Title=" + kKanji21 + "\r\n", kKanji21.c_str(), 0, 0, 0, 0, 6, 0, 1,
        "" },
    { "TwentyTwoKanjiCutTo21", "Title=" + kKanji21 + "\xE6\x9C\xAC\r\n", kKanji21.c_str(), 0, 0, 0,
        0, 6, 0, 1, "" },
    { "AccentedCutTo21Characters", "Title=" + kAccents21 + "\xC3\xA9\xC3\xA9\r\n",
        kAccents21.c_str(), 0, 0, 0, 0, 6, 0, 1, "" },
    { "CharacterCutShortAtTheEndIsDropped", "Title=\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\r\n",
        "\xE6\x97\xA5\xE6\x9C\xAC", 0, 0, 0, 0, 6, 0, 1, "" },
    { "Latin1CutTo21Bytes", "Title=" + std::string(30, '\xE9') + "\r\n", kLatin1_21.c_str(), 0, 0,
        0, 0, 6, 0, 1, "" },
    { "Latin1EndingInAnAccentKeepsIt", "Title=caf\xE9\r\n", "caf\xE9", 0, 0, 0, 0, 6, 0, 1, "" },
    { "KeysMatchWithoutCase", "title=lower\r\nENABLED=1\r\ntime=01:02AM\r\ndays=W\r\n", "lower", 1,
        0, 0, 0, 1, 2, 0, "W" },
};

// ScheduleFile is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class LoadEntry : public ScheduleFile, public testing::WithParamInterface<LoadCase> { };

TEST_P(LoadEntry, ReadsTheFileAsTheTimeCheckNeedsIt)
{
    const LoadCase& c = GetParam();
    set_file("[Schedule1-Entry1]\r\n" + c.section_lines);
    LoadSchedule();
    const SCHED_S& entry = TheSched[0];
    EXPECT_STREQ(entry.title, c.title);
    EXPECT_EQ(entry.enabled, c.enabled);
    EXPECT_EQ(entry.skip_next, c.skip_next);
    EXPECT_EQ(entry.run_once, c.run_once);
    EXPECT_EQ(entry.alarm_only, c.alarm_only);
    EXPECT_EQ(entry.hour, c.hour);
    EXPECT_EQ(entry.min, c.min);
    EXPECT_EQ(entry.pm, c.pm);
    EXPECT_EQ(days_of(entry), c.days);
    // No row can set this field through the file; each load leaves it at kNoDay.
    EXPECT_EQ(entry.day_last_ran, kNoDay);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadEntry, testing::ValuesIn(kLoadCases), test_support::RowName());

// CatchUp is read for every entry, a switched-off one too, as it stands, and is 0 in sections
// written before it existed.
TEST_F(ScheduleFile, CatchUpIsReadForEveryEntryAndIsZeroWhereMissing)
{
    // The sections differ on purpose: entry 2 is switched off, entry 3 lacks the key, entry 4
    // spells it in lower case with the value 2, and entry 5 leaves it empty.
    set_file("[Schedule1-Entry1]\r\nEnabled=1\r\nCatchUp=1\r\n"
             "[Schedule1-Entry2]\r\nEnabled=0\r\nCatchUp=1\r\n"
             "[Schedule1-Entry3]\r\nEnabled=1\r\nIgnoreNext=1\r\nRunOnce=1\r\nAlarm=1\r\n"
             "Time=07:30AM\r\nDays=MTWHF\r\n"
             "[Schedule1-Entry4]\r\nEnabled=1\r\ncatchup=2\r\n"
             "[Schedule1-Entry5]\r\nEnabled=1\r\nCatchUp=\r\n");
    // A leftover 1 in the entry without the key: the load has to overwrite it with 0, not skip the
    // field.
    TheSched[2].catch_up = 1;
    LoadSchedule();
    const std::int16_t expected[kEntryCount] = { 1, 1, 0, 2, 0 };
    for (int index = 0; index < kEntryCount; ++index)
        EXPECT_EQ(TheSched[index].catch_up, expected[index]) << "entry " << index + 1;
}

TEST_F(ScheduleFile, ProgramCutTo259)
{
    std::string program(300, 'p');
    set_file("[Schedule1-Entry1]\r\nProgram=" + program + "\r\n");
    LoadSchedule();
    // Building a string from the field stops at its terminator, so equality shows both that the
    // text was cut at kProgramMax and that it ends there.
    EXPECT_EQ(std::string(TheSched[0].program), program.substr(0, kProgramMax));
}

} // namespace
