// A value of the schedule file longer than an entry holds, as a hand edit leaves it: saves of
// other changes leave it whole, and only the user's own edit of that field replaces it.
#include "schedule/schedule_file.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using test_support::PrintTo;

struct CutCase {
    const char* name;
    const char* key;
    std::string value; // entry 3's value in the file
    std::function<void(SCHED_S&)> edit; // what the user changes in entry 3, if anything
    std::string kept; // the value the file holds after the saves
};

const std::string kLongProgram = "/bin/true " + std::string(9990, 'a');
const std::string kLongTitle(300, 't');
// Twenty letters and then a three-byte character, which a load drops whole.
const std::string kTitleCutBeforeACharacter = std::string(20, 't') + "\xE2\x82\xAC\xE2\x82\xAC";
// Twenty-two CJK characters, which a load cuts to 21, and a title whose last character an
// earlier writer cut short, which a load drops.
const std::string kTwentyTwoKanji = [] {
    std::string title;
    for (int i = 0; i < 22; ++i)
        title += "\xE6\x97\xA5";
    return title;
}();
const std::string kLastCharacterCutShort = "\xC3\xA9\xC3\xA9\xE6\x97";
// Not UTF-8: cut by bytes.
const std::string kLatin1Title = std::string(30, '\xE9');

void set_title(SCHED_S& entry, const char* title) { std::strcpy(entry.title, title); }

const CutCase kCutCases[] = {
    { "TenThousandCharacterProgram", kProgramKey, kLongProgram, nullptr, kLongProgram },
    { "ThreeHundredCharacterTitle", kTitleKey, kLongTitle, nullptr, kLongTitle },
    { "TitleCutBeforeAThreeByteCharacter", kTitleKey, kTitleCutBeforeACharacter, nullptr,
        kTitleCutBeforeACharacter },
    { "Latin1Title", kTitleKey, kLatin1Title, nullptr, kLatin1Title },
    { "TwentyTwoKanjiTitle", kTitleKey, kTwentyTwoKanji, nullptr, kTwentyTwoKanji },
    { "TitleWithItsLastCharacterCutShort", kTitleKey, kLastCharacterCutShort, nullptr,
        kLastCharacterCutShort },
    // Changing another field of the entry is no edit of this one.
    { "OtherFieldOfTheEntryEdited", kProgramKey, kLongProgram,
        [](SCHED_S& entry) { set_title(entry, "Renamed"); }, kLongProgram },
    { "EditedTitle", kTitleKey, kLongTitle, [](SCHED_S& entry) { set_title(entry, "Renamed"); },
        "Renamed" },
    // The user shortens the cut text by one letter: that is what the file gets.
    { "EditedProgramShortened", kProgramKey, kLongProgram,
        [](SCHED_S& entry) { entry.program[kProgramMax - 1] = '\0'; },
        kLongProgram.substr(0, kProgramMax - 1) },
};

class CutValue : public ScheduleFile, public testing::WithParamInterface<CutCase> {
protected:
    std::string file_value(int entry, const char* key) const
    {
        std::string value(20000, '\0');
        const std::string section = "Schedule1-Entry" + std::to_string(entry);
        const int length = GetPrivateProfileString(section.c_str(), key, "(missing)", value.data(),
            static_cast<int>(value.size()), path().c_str());
        value.resize(static_cast<std::size_t>(length));
        return value;
    }
};

// Entry 1 switched on, then, after a restart, off again: each switch saves the whole set.
TEST_P(CutValue, SurvivesSavesOfOtherChanges)
{
    const CutCase& row = GetParam();
    set_file("[Schedule1-Entry1]\r\nTitle=Mail\r\nEnabled=0\r\n[Schedule1-Entry3]\r\n"
        + std::string(row.key) + "=" + row.value
        + "\r\nEnabled=1\r\nTime=07:30AM\r\nDays=MTWHF\r\n");
    LoadSchedule();
    if (row.edit)
        row.edit(TheSched[2]);
    TheSched[0].enabled = 1;
    SaveSchedule();
    ASSERT_EQ(file_value(1, kEnabledKey), "1");
    EXPECT_EQ(file_value(3, row.key), row.kept);

    LoadSchedule();
    TheSched[0].enabled = 0;
    SaveSchedule();
    ASSERT_EQ(file_value(1, kEnabledKey), "0");
    EXPECT_EQ(file_value(3, row.key), row.kept);
    EXPECT_EQ(file_value(3, kTimeKey), "07:30AM");
    EXPECT_EQ(file_value(3, kDaysKey), "MTWHF");
}

INSTANTIATE_TEST_SUITE_P(Cases, CutValue, testing::ValuesIn(kCutCases), test_support::RowName());

} // namespace
