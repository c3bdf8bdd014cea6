// The change panel's time set from the keyboard alone: Ctrl with the arrows steps it from any
// control as the arrows beside the time do, and the dialog keys keep their meaning.
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using program_test::ProgramDir;
using test_support::PrintTo;

constexpr core::KeyModifiers kCtrl { .control = true };
constexpr core::KeyModifiers kCtrlShift { .shift = true, .control = true };

void write_mail_entry(const ProgramDir& program, const char* time)
{
    program_test::write_entry(program, 2,
        { .title = "Mail", .time = time, .days = "S", .alarm = "0", .program = "/usr/bin/true" });
}

// Up past 11 gives 12 with PM kept; the minute wraps on its own, in both directions.
TEST(TimeKeys, StepTheHourAndTheMinuteAndOkSavesTheTime)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_mail_entry(program, "11:58PM");
    std::string shown;
    bed.menu(IDM_CHANGE1 + 1)
        .key(VK_UP, kCtrl)
        .key(VK_UP, kCtrlShift)
        .key(VK_UP, kCtrlShift)
        .key(VK_TAB)
        .key(VK_DOWN, kCtrl)
        .key(VK_UP, kCtrl)
        .key(VK_UP, kCtrlShift)
        .then([&] { shown = bed.text(kTimeStatic); })
        .mnemonic('o')
        .close_main();

    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(shown, "12:01");
    EXPECT_EQ(program.read(2, "Time"), "12:01PM");
    EXPECT_EQ(program.read(2, "Title"), "Mail");
}

// Down from 1 gives 12 and from 0 minutes 59, with AM kept; Cancel drops what the keys did.
TEST(TimeKeys, WrapDownwardsAndCancelDropsTheSteps)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_mail_entry(program, "01:00AM");
    std::string shown;
    bed.menu(IDM_CHANGE1 + 1)
        .key(VK_DOWN, kCtrl)
        .key(VK_DOWN, kCtrlShift)
        .then([&] { shown = bed.text(kTimeStatic); })
        .click(kCancelButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(shown, "12:59");
    EXPECT_EQ(program.read(2, "Time"), "01:00AM");
}

struct KeyRow {
    const char* name;
    int tabs; // Tab presses from the Title edit to the control that has the focus
    int focused_id;
    core::KeyModifiers modifiers;
    std::string time_after; // after Down with these modifiers
    int focused_after;
};

class TimeKeyFromControl : public testing::TestWithParam<KeyRow> { };

// Ctrl+Down steps the time from every kind of control and leaves the focus where it is; a plain
// Down still moves within the group.
TEST_P(TimeKeyFromControl, StepsTheTimeOrMovesAsADialogKey)
{
    const KeyRow& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_mail_entry(program, "07:15AM");
    int focused_before = 0;
    int focused_after = 0;
    std::string time_after;
    bed.menu(IDM_CHANGE1 + 1);
    for (int tab = 0; tab < row.tabs; ++tab)
        bed.key(VK_TAB);
    bed.then([&] { focused_before = bed.focused_id(); })
        .key(VK_DOWN, row.modifiers)
        .then([&] {
            focused_after = bed.focused_id();
            time_after = bed.text(kTimeStatic);
        })
        .click(kCancelButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(focused_before, row.focused_id);
    EXPECT_EQ(time_after, row.time_after);
    EXPECT_EQ(focused_after, row.focused_after);
}

INSTANTIATE_TEST_SUITE_P(Controls, TimeKeyFromControl,
    testing::Values(KeyRow { "TitleEditHour", 0, kTitleEdit, kCtrl, "06:15", kTitleEdit },
        KeyRow { "DayBoxMinute", 2, kFirstDayBox + 1, kCtrlShift, "07:14", kFirstDayBox + 1 },
        KeyRow { "AmButtonHour", 10, kAmButton, kCtrl, "06:15", kAmButton },
        KeyRow { "OkButtonMinute", 15, kOkButton, kCtrlShift, "07:14", kOkButton },
        KeyRow { "PlainDownOnADayBoxMoves", 2, kFirstDayBox + 1, {}, "07:15", kFirstDayBox + 2 }),
    test_support::RowName());

} // namespace

namespace {

constexpr int kTabsToTheTime = 9;

struct FocusedTimeRow {
    const char* name;
    const char* opened; // the entry's time in the schedule file
    std::function<void(headless::TestBed&)> keys;
    std::string shown;
    std::string saved; // by Ok
};

class KeysOnTheFocusedTime : public testing::TestWithParam<FocusedTimeRow> { };

// On the focused time the plain arrows step it and digits set it, AM or PM kept; Ok saves what
// it shows, and the focus stays on the time.
TEST_P(KeysOnTheFocusedTime, SetTheTime)
{
    const FocusedTimeRow& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_mail_entry(program, row.opened);
    std::string shown;
    int focused = 0;
    bed.menu(IDM_CHANGE1 + 1);
    for (int tab = 0; tab < kTabsToTheTime; ++tab)
        bed.key(VK_TAB);
    row.keys(bed);
    bed.then([&] {
           shown = bed.text(kTimeStatic);
           focused = bed.focused_id();
       })
        .click(kOkButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(focused, kTimeStatic);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(program.read(2, "Time"), row.saved);
}

void digits(headless::TestBed& bed, const char* typed)
{
    for (const char* digit = typed; *digit; ++digit)
        bed.character(*digit);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysOnTheFocusedTime,
    testing::Values(FocusedTimeRow { "UpStepsTheHourPastElevenKeepingPm", "11:15PM",
                        [](headless::TestBed& bed) { bed.key(VK_UP); }, "12:15", "12:15PM" },
        FocusedTimeRow { "DownWrapsTheHourFromOne", "01:15AM",
            [](headless::TestBed& bed) { bed.key(VK_DOWN); }, "12:15", "12:15AM" },
        FocusedTimeRow { "ShiftUpWrapsTheMinuteWithoutCarry", "07:59AM",
            [](headless::TestBed& bed) { bed.key(VK_UP, true); }, "07:00", "07:00AM" },
        FocusedTimeRow { "ShiftDownWrapsTheMinute", "07:00PM",
            [](headless::TestBed& bed) { bed.key(VK_DOWN, true); }, "07:59", "07:59PM" },
        FocusedTimeRow { "CtrlUpStillSteps", "07:15AM",
            [](headless::TestBed& bed) { bed.key(VK_UP, kCtrl); }, "08:15", "08:15AM" },
        FocusedTimeRow { "FourDigits", "07:15PM",
            [](headless::TestBed& bed) { digits(bed, "1130"); }, "11:30", "11:30PM" },
        FocusedTimeRow { "ThreeDigitsPassAnInvalidTwo", "07:15AM",
            [](headless::TestBed& bed) { digits(bed, "930"); }, "09:30", "09:30AM" },
        FocusedTimeRow { "OneDigitSetsTheHourOnly", "07:15AM",
            [](headless::TestBed& bed) { digits(bed, "5"); }, "05:15", "05:15AM" },
        FocusedTimeRow { "AnArrowStartsANewTime", "07:15AM",
            [](headless::TestBed& bed) {
                digits(bed, "10");
                bed.key(VK_UP);
                digits(bed, "3");
            },
            "03:15", "03:15AM" },
        FocusedTimeRow { "AFifthDigitStartsAgain", "07:15AM",
            [](headless::TestBed& bed) { digits(bed, "11302"); }, "02:30", "02:30AM" },
        FocusedTimeRow { "LettersChangeNothing", "07:15AM",
            [](headless::TestBed& bed) { bed.character('x'); }, "07:15", "07:15AM" }),
    test_support::RowName());

} // namespace
