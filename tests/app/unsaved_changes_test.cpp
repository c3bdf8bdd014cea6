// A change panel that holds changes asks before a command drops them (another entry's change or
// delete, closing, Exit, Ctrl+Q): Save stores them as Ok does, Discard drops them as Cancel does,
// Cancel keeps the panel as it was and the command undone. Without changes nothing asks.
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

// Entry 1 "Backup" at 06:00PM, entry 2 "Mail".
void write_entries(const ProgramDir& program)
{
    // Entries count from 1 in the file and from 0 in TheSched: this one is TheSched[0] and
    // IDM_CHANGE1, the next TheSched[1] and IDM_CHANGE1 + 1.
    program_test::write_entry(program, 1,
        { .title = "Backup", .time = "06:00PM", .days = "MWF", .program = "/usr/bin/true" });
    program_test::write_entry(program, 2,
        { .title = "Mail", .time = "07:00AM", .days = "S", .program = "/usr/bin/mail" });
}

// How the user leaves entry 1's panel, and whether that command has acted; `first` is the
// panel that was open.
struct Way {
    const char* name;
    std::function<void(headless::TestBed&)> leave;
    std::function<bool(const headless::TestBed&, HWND first)> acted;
    // True when the command ends the program, so that its effect cannot be observed by a later
    // step.
    bool closes = false;
};

bool main_window_gone(const headless::TestBed& bed, HWND) { return bed.main_window() == 0; }

const Way kWays[] = {
    { "ChangeAnother", [](headless::TestBed& bed) { bed.menu(IDM_CHANGE1 + 1); },
        [](const headless::TestBed&, HWND first) {
            // The current entry alone would not do: the panel must also be a new window, not the
            // first one relabelled.
            return nCurrentPgm == 1 && hDlgCHGDSP != first;
        } },
    { "ChangeTheSame", [](headless::TestBed& bed) { bed.menu(IDM_CHANGE1); },
        [](const headless::TestBed&, HWND first) {
            // The entry is the same before and after, so only a different window handle shows that
            // the command was carried out. The check against 0 rules out a panel that was closed
            // and not replaced.
            return hDlgCHGDSP != 0 && hDlgCHGDSP != first;
        } },
    { "DeleteAnother", [](headless::TestBed& bed) { bed.menu(IDM_DELETE1 + 1); },
        [](const headless::TestBed&, HWND) {
            // A deleted entry goes back to its default title, numbered from 1: index 1 becomes
            // "Program 2".
            return nCurrentPgm == 1 && std::string(TheSched[1].title) == "Program 2";
        } },
    { "CloseTheWindow", [](headless::TestBed& bed) { bed.close_main(); }, main_window_gone, true },
    { "FileExit", [](headless::TestBed& bed) { bed.menu(IDM_EXIT); }, main_window_gone, true },
    { "CtrlQ", [](headless::TestBed& bed) { bed.key('Q', { .control = true }); }, main_window_gone,
        true },
};

struct Answer {
    const char* name;
    int result;
};

// The box is a Yes/No/Cancel one with its buttons relabelled, so Save comes back as IDYES and
// Discard as IDNO.
const Answer kAnswers[] = { { "Save", IDYES }, { "Discard", IDNO }, { "Cancel", IDCANCEL } };

struct LeaveCase {
    // Owns its text, unlike the names in the other rows, because it is joined at run time:
    // "ChangeAnother" and "Save" give "ChangeAnotherSave".
    std::string name;
    Way way;
    Answer answer;
};

// Pairs each way of leaving with each answer: 6 ways and 3 answers make 18 cases.
std::vector<LeaveCase> leave_cases()
{
    std::vector<LeaveCase> cases;
    for (const Way& way : kWays) {
        for (const Answer& answer : kAnswers)
            cases.push_back({ std::string(way.name) + answer.name, way, answer });
    }
    return cases;
}

class LeavingChanges : public testing::TestWithParam<LeaveCase> { };

TEST_P(LeavingChanges, AsksAndDoesWhatTheAnswerSays)
{
    const LeaveCase& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entries(program);
    // Filled in by a queued step, as the panel has no handle until the change command has run.
    HWND panel = 0;
    bool ran_on = false, acted = false, same_panel = false;
    std::string title_shown, time_shown, memory_title;
    int memory_hour = 0, focus_after = 0;
    // Two kinds of edit are made on purpose. The typed title stays in its field until it is
    // stored, while the hour arrow changes TheSched at once, from 6 to 7. Discard therefore has to
    // put the hour back as well as drop the text.
    bed.menu(IDM_CHANGE1)
        .then([&] { panel = hDlgCHGDSP; })
        .type(kTitleEdit, "Typed over")
        .scroll(kHourArrows, SB_LINEUP);
    row.way.leave(bed);
    // Never reached when the answer has let the program end.
    bed.answer_box(row.answer.result).then([&] {
        // Stays false if the program ended before this step, which is how the closing ways are
        // judged after the run.
        ran_on = true;
        acted = row.way.acted(bed, panel);
        same_panel = hDlgCHGDSP == panel && IsWindow(panel);
        // The fields are read only while the first panel is still open; after Save or Discard
        // another panel, or none, is in its place.
        if (same_panel) {
            title_shown = bed.text(kTitleEdit);
            time_shown = bed.text(kTimeStatic);
            focus_after = bed.focused_id();
        }
        // Copied during the run, so the checks see the entry as it was right after the answer and
        // not after the final close.
        memory_title = TheSched[0].title;
        memory_hour = TheSched[0].hour;
    });
    // A copy that still runs is closed; a panel kept with its changes asks again, and its
    // changes are dropped then.
    if (!row.way.closes || row.answer.result == IDCANCEL)
        bed.close_main();
    // Answers the second question, the one raised by the close queued just above. Discarding there
    // lets the program end and leaves the file untouched.
    if (row.answer.result == IDCANCEL)
        bed.answer_box(IDNO);

    EXPECT_EQ(program.run(), 0);

    // A closing command has acted exactly when the step after the answer did not run. With Cancel
    // that step does run, so acted becomes false.
    if (row.way.closes)
        acted = !ran_on;
    // Must hold before the first box is read, as front() on an empty list is undefined.
    ASSERT_GE(bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& asked = bed.message_boxes().front();
    EXPECT_EQ(asked.owner, hWndMain);
    EXPECT_EQ(asked.text, "Entry 1 has changes that are not saved.\nSave them?");
    EXPECT_EQ(asked.caption, "Korvalen");
    EXPECT_EQ(asked.style, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
    EXPECT_EQ(asked.labels, (std::vector<std::string> { "&Save", "&Discard", "&Cancel" }));
    // Cancel gives two boxes, the one under test and the one from the final close. Save and
    // Discard leave nothing to ask about, so the close after them adds none.
    EXPECT_EQ(bed.message_boxes().size(), row.answer.result == IDCANCEL ? 2u : 1u);
    const std::string file_title = program.read(1, "Title");
    const std::string file_time = program.read(1, "Time");
    switch (row.answer.result) {
    case IDYES:
        EXPECT_TRUE(acted);
        EXPECT_EQ(file_title, "Typed over");
        // One step up from 06:00PM: the hour moves and the half of the day stays.
        EXPECT_EQ(file_time, "07:00PM");
        break;
    case IDNO:
        EXPECT_TRUE(acted);
        EXPECT_EQ(file_title, "Backup");
        EXPECT_EQ(file_time, "06:00PM");
        EXPECT_STREQ(TheSched[0].title, "Backup");
        // The arrow had already set 7 in memory; Discard brings back the 6 that was there when the
        // panel opened.
        EXPECT_EQ(TheSched[0].hour, 6);
        break;
    default:
        EXPECT_FALSE(acted);
        EXPECT_TRUE(same_panel);
        EXPECT_EQ(title_shown, "Typed over");
        EXPECT_EQ(time_shown, "07:00");
        EXPECT_EQ(focus_after, kTitleEdit);
        EXPECT_EQ(memory_title, "Backup");
        // The step of the hour arrow survives Cancel in memory, matching the 07:00 still shown,
        // while the title in memory is unchanged because Ok has not stored it.
        EXPECT_EQ(memory_hour, 7);
        EXPECT_EQ(file_title, "Backup");
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingChanges, testing::ValuesIn(leave_cases()), test_support::RowName());

// Nothing that Ok would store has changed, or the command drops only what the user deletes.
struct QuietCase {
    const char* name;
    std::function<void(headless::TestBed&)> edit_and_leave;
    const char* file_title; // entry 1's title in the file afterwards
};

class LeavingWithoutChanges : public testing::TestWithParam<QuietCase> { };

TEST_P(LeavingWithoutChanges, AsksNothing)
{
    const QuietCase& row = GetParam();
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_entries(program);
    bed.menu(IDM_CHANGE1);
    row.edit_and_leave(bed);
    // Follows the row's own command, so a change wrongly taken as unsaved would raise a box here
    // too, even in the row that does nothing.
    bed.close_main();

    EXPECT_EQ(program.run(), 0);

    // No answer is queued in this test; a single question, from the row's command or from the
    // close, fails it.
    EXPECT_TRUE(bed.message_boxes().empty());
    EXPECT_EQ(program.read(1, "Title"), row.file_title);
}

// What counts is the difference from the stored entry, not whether a field was touched: typing
// "Backup" over "Backup" is no change. Deleting the edited entry asks nothing either, since its
// edits go with it, and the file then holds the default title "Program 1".
INSTANTIATE_TEST_SUITE_P(Edits, LeavingWithoutChanges,
    testing::Values(QuietCase { "NoEdit", [](headless::TestBed&) {}, "Backup" },
        QuietCase { "NoEditThenAnotherEntry",
            [](headless::TestBed& bed) { bed.menu(IDM_CHANGE1 + 1).menu(IDM_DELETE1 + 2); },
            "Backup" },
        QuietCase { "TheSameTitleTypedAgain",
            [](headless::TestBed& bed) { bed.type(kTitleEdit, "Backup").menu(IDM_CHANGE1 + 1); },
            "Backup" },
        QuietCase { "AStepUpAndBackDown",
            [](headless::TestBed& bed) {
                // The hour goes from 6 to 7 and back to 6, and the box is switched twice, so each
                // value ends where it began and leaving for entry 2 must not ask.
                bed.scroll(kHourArrows, SB_LINEUP)
                    .scroll(kHourArrows, SB_LINEDOWN)
                    .click(kAlarmOnlyBox)
                    .click(kAlarmOnlyBox)
                    .menu(IDM_CHANGE1 + 1);
            },
            "Backup" },
        QuietCase { "DeletingTheEditedEntry",
            [](headless::TestBed& bed) { bed.type(kTitleEdit, "Typed over").menu(IDM_DELETE1); },
            "Program 1" }),
    test_support::RowName());

} // namespace
