// The change panel on the running program: what it shows, the arrows, the dialog keys, Ok,
// Cancel and Alarm only.
#include "panels/change_panel.h"
#include "platform/core/backend/native_input.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using test_support::PrintTo;

using program_test::ProgramDir;

void write_entry(const ProgramDir& program, int entry, const char* title, const char* time,
    const char* days = "S", const char* alarm = "0")
{
    program_test::write_entry(program, entry,
        { .title = title, .time = time, .days = days, .alarm = alarm, .program = "/usr/bin/mail" });
}

HWND item(int id) { return GetDlgItem(hDlgCHGDSP, id); }

// The arrows change the entry at once, without carrying into the hour or touching AM/PM; a
// release only shows the time again.
TEST(ChangePanelArrows, StepTheEntryAtOnceAndShowIt)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entry(program, 1, "Backup", "12:59PM");
    std::string shown_first, after_hour, after_minute, after_release;
    int hour_before_ok = 0, minute_before_ok = -1;
    UINT pm = 0;
    bed.menu(IDM_CHANGE1)
        .then([&] { shown_first = bed.text(kTimeStatic); })
        .scroll(kHourArrows, SB_LINEUP)
        .then([&] { after_hour = bed.text(kTimeStatic); })
        .scroll(kMinuteArrows, SB_LINEUP)
        .then([&] {
            after_minute = bed.text(kTimeStatic);
            hour_before_ok = TheSched[0].hour;
            minute_before_ok = TheSched[0].min;
            pm = bed.checked(kPmButton);
            SetDlgItemText(hDlgCHGDSP, kTimeStatic, "scrawl");
        })
        .scroll(kMinuteArrows, SB_ENDSCROLL)
        .then([&] { after_release = bed.text(kTimeStatic); })
        .click(kCancelButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(shown_first, "12:59");
    EXPECT_EQ(after_hour, "01:59");
    EXPECT_EQ(after_minute, "01:00");
    EXPECT_EQ(hour_before_ok, 1);
    EXPECT_EQ(minute_before_ok, 0);
    EXPECT_EQ(pm, 1u);
    EXPECT_EQ(after_release, "01:00");
}

// A damaged time is shown as it is, stepped one at a time, and saved as shown.
TEST(ChangePanelArrows, ADamagedTimeIsShownSteppedAndSavedAsItIs)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entry(program, 1, "Backup", "99:75AM");
    std::string shown_first, after_step;
    bed.menu(IDM_CHANGE1)
        .then([&] { shown_first = bed.text(kTimeStatic); })
        .scroll(kHourArrows, SB_LINEUP)
        .then([&] { after_step = bed.text(kTimeStatic); })
        .click(kOkButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(shown_first, "99:75");
    EXPECT_EQ(after_step, "100:75");
    EXPECT_EQ(program.read(1, "Time"), "100:75AM");
}

// Enter moves on like Tab, except on Ok and Cancel, where it is that button.
struct EnterCase {
    const char* name;
    int focus;
    bool by_dialog_manager; // the Enter key; else IDOK as the panel gets it with no button focused
    int focus_after; // 0: the panel has gone
    const char* saved_title;
};

class ChangePanelEnter : public testing::TestWithParam<EnterCase> { };

TEST_P(ChangePanelEnter, MovesOnOrActsAsTheButton)
{
    const EnterCase& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entry(program, 1, "Backup", "06:00PM");
    int focus_after = -1;
    bool panel_open = false;
    bed.menu(IDM_CHANGE1).type(kTitleEdit, "Typed").then([&] { SetFocus(item(row.focus)); });
    if (row.by_dialog_manager)
        bed.key(VK_RETURN);
    else
        bed.then([] { PostMessage(hDlgCHGDSP, WM_COMMAND, IDOK, 0); });
    bed.then([&] {
           panel_open = hDlgCHGDSP != 0;
           focus_after = panel_open ? bed.focused_id() : 0;
       })
        .close_main();
    // A panel still open holds the typed title: closing asks, and the answer drops it.
    if (row.focus_after != 0)
        bed.answer_box(IDNO);

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(panel_open, row.focus_after != 0);
    EXPECT_EQ(focus_after, row.focus_after);
    EXPECT_EQ(program.read(1, "Title"), row.saved_title);
}

INSTANTIATE_TEST_SUITE_P(Focus, ChangePanelEnter,
    testing::Values(EnterCase { "TitleToProgram", kTitleEdit, true, kProgramEdit, "Backup" },
        EnterCase { "ProgramToMonday", kProgramEdit, true, kFirstDayBox + 1, "Backup" },
        EnterCase { "TimeToPm", kTimeStatic, true, kPmButton, "Backup" },
        EnterCase { "PmToRunOnce", kPmButton, true, kRunOnceBox, "Backup" },
        EnterCase { "OnOk", kOkButton, true, 0, "Typed" },
        EnterCase { "IdokWhileOkHasTheFocus", kOkButton, false, 0, "Typed" },
        EnterCase { "IdokWhileCancelHasTheFocus", kCancelButton, false, 0, "Backup" }),
    test_support::RowName());

struct CancelCase {
    const char* name;
    std::function<void()> press; // runs inside the script, so it posts or sends at once
};

class ChangePanelCancelKeys : public testing::TestWithParam<CancelCase> { };

// Escape, and a close request, act as the Cancel button: what was typed and stepped is dropped
// and the list panel comes back.
TEST_P(ChangePanelCancelKeys, DropTheChangesAndShowTheList)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entry(program, 2, "Mail", "06:00PM");
    bool list_shown = false;
    bed.menu(IDM_CHANGE1 + 1)
        .type(kTitleEdit, "Typed")
        .key(VK_UP, core::KeyModifiers { .control = true })
        .then(GetParam().press)
        .wait(1000)
        .then([&] { list_shown = hDlgCHGDSP == 0 && hDlgMAINDSP != 0; })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(list_shown);
    EXPECT_STREQ(TheSched[1].title, "Mail");
    EXPECT_EQ(TheSched[1].hour, 6);
    EXPECT_EQ(program.read(2, "Time"), "06:00PM");
}

INSTANTIATE_TEST_SUITE_P(Keys, ChangePanelCancelKeys,
    testing::Values(CancelCase { "Escape", [] { core::post_key(VK_ESCAPE, {}); } },
        CancelCase { "Close", [] { SendMessage(hDlgCHGDSP, WM_CLOSE, 0, 0); } }),
    test_support::RowName());

// Alarm only and the arrows change the entry at once; Cancel reads the file back over them.
TEST(ChangePanelCancel, DropsTheAlarmSwitchAndTheSteppedTime)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entry(program, 4, "Tea", "06:00PM");
    std::string label_on, label_off_again;
    int alarm_at_once = 0, hour_at_once = 0;
    int focus_after = 0;
    bed.menu(IDM_CHANGE1 + 3)
        .click(kAlarmOnlyBox)
        .then([&] {
            label_on = bed.text(kProgramLabel);
            alarm_at_once = TheSched[3].alarm_only;
        })
        .scroll(kHourArrows, SB_LINEDOWN)
        .then([&] { hour_at_once = TheSched[3].hour; })
        .click(kCancelButton)
        .then([&] { focus_after = bed.focused_id(); })
        .menu(IDM_CHANGE1 + 3)
        .click(kAlarmOnlyBox)
        .click(kAlarmOnlyBox)
        .then([&] { label_off_again = bed.text(kProgramLabel); })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(label_on, "Soun&d:");
    EXPECT_EQ(alarm_at_once, 1);
    EXPECT_EQ(hour_at_once, 5);
    EXPECT_EQ(focus_after, kFirstProgramBox + 3);
    EXPECT_EQ(label_off_again, "Pro&gram:");
    EXPECT_EQ(TheSched[3].hour, 6);
    EXPECT_EQ(program.read(4, "Alarm"), "0");
    EXPECT_EQ(program.read(4, "Time"), "06:00PM");
}

// Ok takes every field from the controls, keeps the on/off switch, lets the entry run again
// today and saves; text is kept as typed, letter case included.
TEST(ChangePanelOk, WritesEveryField)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entry(program, 2, "Mail", "11:58AM", "S");
    std::string shown_days;
    bed.menu(IDM_CHANGE1 + 1)
        .then([&] {
            TheSched[1].day_last_ran = 1;
            TheSched[1].date_last_ran = 20808;
            shown_days = std::to_string(bed.checked(kFirstDayBox))
                + std::to_string(bed.checked(kFirstDayBox + 1));
        })
        .type(kTitleEdit, "Post")
        .type(kProgramEdit, "/usr/bin/Fetch Mail")
        .click(kFirstDayBox + 1)
        .click(kFirstDayBox + 3)
        .click(kFirstDayBox)
        .click(kSkipNextBox)
        .click(kRunOnceBox)
        .click(kAlarmOnlyBox)
        .click(kCatchUpBox)
        .click(kPmButton)
        .scroll(kHourArrows, SB_LINEUP)
        .scroll(kMinuteArrows, SB_LINEUP)
        .scroll(kMinuteArrows, SB_LINEUP)
        .click(kOkButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(shown_days, "10");
    EXPECT_EQ(program.read(2, "Title"), "Post");
    EXPECT_EQ(program.read(2, "Program"), "/usr/bin/Fetch Mail");
    EXPECT_EQ(program.read(2, "Enabled"), "1");
    EXPECT_EQ(program.read(2, "Time"), "12:00PM");
    EXPECT_EQ(program.read(2, "Days"), "MW");
    EXPECT_EQ(program.read(2, "IgnoreNext"), "1");
    EXPECT_EQ(program.read(2, "RunOnce"), "1");
    EXPECT_EQ(program.read(2, "Alarm"), "1");
    EXPECT_EQ(program.read(2, "CatchUp"), "1");
    EXPECT_EQ(TheSched[1].day_last_ran, kNoDay);
    EXPECT_EQ(TheSched[1].date_last_ran, kNoDate);
    EXPECT_EQ(TheSched[1].pm, 1);
}

// The Catch up box shows the entry's switch when the panel opens; a click reaches the entry on
// Ok only, and Cancel drops it.
struct CatchUpCase {
    const char* name;
    const char* in_file; // nullptr: a section written before the key existed
    int button;
    UINT shown;
    std::int16_t kept;
};

class ChangePanelCatchUp : public testing::TestWithParam<CatchUpCase> { };

TEST_P(ChangePanelCatchUp, ShowsTheSwitchAndStoresItOnOkOnly)
{
    const CatchUpCase& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entry(program, 3, "Backup", "06:00PM");
    if (row.in_file)
        program.write(3, "CatchUp", row.in_file);
    UINT shown = 2;
    std::int16_t before_button = -1;
    bed.menu(IDM_CHANGE1 + 2)
        .then([&] { shown = bed.checked(kCatchUpBox); })
        .click(kCatchUpBox)
        .then([&] { before_button = TheSched[2].catch_up; })
        .click(row.button)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(before_button, static_cast<std::int16_t>(row.shown));
    EXPECT_EQ(TheSched[2].catch_up, row.kept);
    EXPECT_EQ(program.read(3, "CatchUp"), std::to_string(row.kept));
}

INSTANTIATE_TEST_SUITE_P(Switch, ChangePanelCatchUp,
    testing::Values(CatchUpCase { "OkSwitchesOnWhereTheFileHasNoKey", nullptr, kOkButton, 0, 1 },
        CatchUpCase { "OkSwitchesOff", "1", kOkButton, 1, 0 },
        CatchUpCase { "CancelDropsTheClick", "1", kCancelButton, 1, 1 }),
    test_support::RowName());

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int time = 0; time < times; ++time)
        result += text;
    return result;
}

// The Title edit takes 21 characters, however many bytes each takes, and the Program edit 259
// bytes, in whole characters: what they show is what Ok stores and the file holds.
struct TypedCase {
    const char* name;
    std::string typed_title, typed_program;
    std::string title, program;
};

class ChangePanelLimits : public testing::TestWithParam<TypedCase> { };

TEST_P(ChangePanelLimits, ShowAndStoreWholeCharactersWithinTheField)
{
    const TypedCase& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entry(program, 1, "Backup", "06:00PM");
    std::string shown_title, shown_program;
    bed.menu(IDM_CHANGE1)
        .type(kTitleEdit, row.typed_title)
        .type(kProgramEdit, row.typed_program)
        .then([&] {
            shown_title = bed.text(kTitleEdit);
            shown_program = bed.text(kProgramEdit);
        })
        .click(kOkButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(shown_title, row.title);
    EXPECT_EQ(shown_program, row.program);
    EXPECT_EQ(std::string(TheSched[0].title), row.title);
    EXPECT_EQ(std::string(TheSched[0].program), row.program);
    EXPECT_EQ(program.read(1, "Title"), row.title);
    EXPECT_EQ(program.read(1, "Program"), row.program);
}

INSTANTIATE_TEST_SUITE_P(Typed, ChangePanelLimits,
    testing::Values(TypedCase { "Ascii", std::string(30, 'T'), "/" + std::string(299, 'p'),
                        std::string(21, 'T'), "/" + std::string(258, 'p') },
        TypedCase { "TwoByteLetters", repeated("\xC3\xA9", 25), "/" + repeated("\xC3\xA9", 130),
            repeated("\xC3\xA9", 21), "/" + repeated("\xC3\xA9", 129) },
        TypedCase { "ThreeByteCharacters", "a" + repeated("\xE2\x82\xAC", 25),
            "/" + repeated("\xE2\x82\xAC", 87), "a" + repeated("\xE2\x82\xAC", 20),
            "/" + repeated("\xE2\x82\xAC", 86) },
        TypedCase { "TwentyOneKanji", repeated("\xE6\x97\xA5", 21) + "\xE6\x9C\xAC", "/x",
            repeated("\xE6\x97\xA5", 21), "/x" },
        TypedCase { "FourByteCharacters", "ab" + repeated("\xF0\x9F\x98\x80", 20),
            "/" + repeated("\xF0\x9F\x98\x80", 65), "ab" + repeated("\xF0\x9F\x98\x80", 19),
            "/" + repeated("\xF0\x9F\x98\x80", 64) }),
    test_support::RowName());

// A title and program in Latin-1, not edited, go back to the file byte for byte.
TEST(ChangePanelOk, KeepsUneditedLatin1TextByteForByte)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    program_test::write_entry(program, 1,
        { .title = "Caf\xE9 cr\xE8me",
            .time = "06:00PM",
            .days = "S",
            .program = "/opt/m\xFCsli" });
    std::string shown_title;
    bed.menu(IDM_CHANGE1)
        .then([&] { shown_title = bed.text(kTitleEdit); })
        .click(kSkipNextBox)
        .click(kOkButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(shown_title, "Caf\xE9 cr\xE8me");
    EXPECT_EQ(program.read(1, "Title"), "Caf\xE9 cr\xE8me");
    EXPECT_EQ(program.read(1, "Program"), "/opt/m\xFCsli");
    EXPECT_EQ(program.read(1, "IgnoreNext"), "1");
}

} // namespace
