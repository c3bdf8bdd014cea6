// Ok on a blank entry that is saved switched off, with a day to run on, offers to switch it on;
// an entry edited again, one already on, or one without a day is saved unasked.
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
#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using program_test::ProgramDir;

// Runs the whole program once for each row and checks when saving entry 3 leads to the switch-on
// question. A row first writes the entry's file state, then queues the clicks that end in its
// save, and the test queues the answer, if one is due, and a last look at the list. Nothing queued
// happens until the program runs, so the checks on boxes, file and list come after that.
struct SwitchCase {
    const char* name;
    std::function<void(const ProgramDir&)> file; // entry 3 as the file holds it first
    std::function<void(headless::TestBed&)> edit_and_save; // ends in entry 3's save
    int answer; // 0: not asked
    const char* enabled; // entry 3's Enabled in the file afterwards
};

// Clicking a day box toggles it, so this adds Monday only because no row's file has Monday set
// already.
void mon_and_ok(headless::TestBed& bed) { bed.click(kFirstDayBox + 1).click(kOkButton); }

const SwitchCase kCases[] = {
    { "BlankSwitchedOn", [](const ProgramDir&) {},
        [](headless::TestBed& bed) { mon_and_ok(bed.menu(IDM_CHANGE1 + 2)); }, IDYES, "1" },
    { "BlankLeftOff", [](const ProgramDir&) {},
        [](headless::TestBed& bed) { mon_and_ok(bed.menu(IDM_CHANGE1 + 2)); }, IDNO, "0" },
    { "BlankGivenATitleAndAProgram", [](const ProgramDir&) {},
        [](headless::TestBed& bed) {
            bed.menu(IDM_CHANGE1 + 2).type(kTitleEdit, "Tea").type(kProgramEdit, "/usr/bin/tea");
            mon_and_ok(bed);
        },
        IDYES, "1" },
    { "DeletedInTheOpenPanel",
        [](const ProgramDir& program) {
            // The file holds a filled entry here, yet the question is expected: the delete command
            // blanks the entry while its panel is open, before Monday and Ok.
            program_test::write_entry(program, 3,
                { .title = "Coffee", .time = "06:00PM", .days = "S", .program = "/bin/true" });
        },
        [](headless::TestBed& bed) { mon_and_ok(bed.menu(IDM_CHANGE1 + 2).menu(IDM_DELETE1 + 2)); },
        IDYES, "1" },
    { "SavedFromTheAskBeforeAnotherEntry", [](const ProgramDir&) {},
        [](headless::TestBed& bed) {
            // Opening entry 4 with Monday unsaved brings up the save question first. The IDYES
            // queued here answers that one, and the row's own answer then goes to the switch-on
            // question.
            bed.menu(IDM_CHANGE1 + 2)
                .click(kFirstDayBox + 1)
                .menu(IDM_CHANGE1 + 3)
                .answer_box(IDYES);
        },
        IDYES, "1" },
    { "WithoutADay", [](const ProgramDir&) {},
        [](headless::TestBed& bed) { bed.menu(IDM_CHANGE1 + 2).click(kOkButton); }, 0, "0" },
    { "AlreadyOn", [](const ProgramDir& program) { program.write(3, "Enabled", "1"); },
        [](headless::TestBed& bed) { mon_and_ok(bed.menu(IDM_CHANGE1 + 2)); }, 0, "1" },
    { "EditedAgain",
        [](const ProgramDir& program) {
            // The title stays blank, but a stored day is enough for the entry to count as edited
            // before.
            program.write(3, "Enabled", "0");
            program.write(3, "Days", "T");
        },
        [](headless::TestBed& bed) { mon_and_ok(bed.menu(IDM_CHANGE1 + 2)); }, 0, "0" },
    { "GivenATitleBefore",
        [](const ProgramDir& program) {
            program.write(3, "Title", "Coffee");
            program.write(3, "Enabled", "0");
        },
        [](headless::TestBed& bed) { mon_and_ok(bed.menu(IDM_CHANGE1 + 2)); }, 0, "0" },
};

class SwitchingOnANewEntry : public testing::TestWithParam<SwitchCase> { };

TEST_P(SwitchingOnANewEntry, IsOfferedOnlyForABlankEntrySavedOff)
{
    const SwitchCase& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    row.file(program);
    // Starts at neither 0 nor 1, so the last check fails if the step that reads the box never
    // runs.
    UINT box_after = 2;
    row.edit_and_save(bed);
    if (row.answer != 0)
        bed.answer_box(row.answer);
    // The list shows the entry as saved; a change panel left open goes without a word.
    bed.then([&] {
           // Sent rather than posted, so the command is handled before the next line reads the
           // list's box. The row that moves on to entry 4 needs this.
           if (hDlgCHGDSP != 0)
               SendMessage(hWndMain, WM_COMMAND, IDM_MAINDSP, 0);
           box_after = bed.checked(kFirstProgramBox + 2);
       })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    std::vector<std::string> asked;
    for (const headless::ShownMessageBox& box : bed.message_boxes()) {
        // Only boxes of exactly this style are collected, which keeps other boxes, such as the
        // save question, out of the comparison.
        if (box.style == (MB_YESNO | MB_ICONQUESTION))
            asked.push_back(box.caption + ": " + box.text);
    }
    if (row.answer != 0)
        EXPECT_EQ(asked,
            std::vector<std::string> { "Korvalen: Entry 3 is switched off. Switch it on now?" });
    else
        EXPECT_TRUE(asked.empty());
    EXPECT_EQ(program.read(3, "Enabled"), row.enabled);
    EXPECT_EQ(box_after, std::string(row.enabled) == "1" ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SwitchingOnANewEntry, testing::ValuesIn(kCases), test_support::RowName());

} // namespace
