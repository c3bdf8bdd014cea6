// The delete and help commands of the main window.
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/program_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using program_test::ProgramDir;

// Fills the entry with values unlike those a delete leaves, such as 06:00PM against 01:00AM and
// switches that are on, so that a field the delete passes over shows in the checks.
void write_enabled_entry(const ProgramDir& program, int entry, const char* title)
{
    program_test::write_entry(program, entry,
        { .title = title,
            .time = "06:00PM",
            .days = "MWF",
            .alarm = "1",
            .program = "/usr/bin/true",
            .ignore_next = "1",
            .run_once = "1" });
    program.write(entry, "CatchUp", "1");
}

// No confirmation: the entry is blank at once, its box says so, and the file has it.
TEST(DeleteProgram, FromTheListClearsTheEntryItsBoxAndItsSection)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_enabled_entry(program, 3, "Coffee");
    write_enabled_entry(program, 4, "Lunch");
    std::string box_text;
    // Starts at 1 so that the later check for 0 fails if the step that reads the box never runs.
    UINT box_check = 1;
    // Menu ids, boxes and TheSched count from 0, so entry 3 is index 2 throughout. The last-run
    // marks are set while the program runs, just before the delete, so that kNoDay and kNoDate
    // afterwards show that it resets them.
    bed.then([&] {
           TheSched[2].day_last_ran = 1;
           TheSched[2].date_last_ran = 20808;
       })
        .menu(IDM_DELETE1 + 2)
        .then([&] {
            box_text = bed.text(kFirstProgramBox + 2);
            box_check = bed.checked(kFirstProgramBox + 2);
        })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    // Deleting from the list also makes the deleted entry the current one.
    EXPECT_EQ(nCurrentPgm, 2);
    EXPECT_EQ(box_text, "Program 3");
    EXPECT_EQ(box_check, 0u);
    // The section holds the cleared values, none of the deleted entry's switches or days.
    const std::pair<const char*, const char*> cleared_keys[] = { { "Title", "Program 3" },
        { "Program", "" }, { "Enabled", "0" }, { "IgnoreNext", "0" }, { "RunOnce", "0" },
        { "Alarm", "0" }, { "Time", "01:00AM" }, { "Days", "" }, { "CatchUp", "0" } };
    for (const auto& [key, value] : cleared_keys)
        EXPECT_EQ(program.read(3, key), value) << key;
    // The neighbouring entry guards against a delete that clears or shifts more than its own
    // section.
    EXPECT_EQ(program.read(4, "Title"), "Lunch");

    // The entry in memory is checked as well as the file, since the two are separate copies and
    // the running program must not keep the old values.
    const SCHED_S& deleted = TheSched[2];
    EXPECT_STREQ(deleted.title, "Program 3");
    EXPECT_STREQ(deleted.program, "");
    EXPECT_EQ(deleted.enabled + deleted.skip_next + deleted.run_once + deleted.show
            + deleted.alarm_only + deleted.catch_up,
        0);
    EXPECT_EQ(deleted.hour, 1);
    EXPECT_EQ(deleted.min, 0);
    EXPECT_EQ(deleted.pm, 0);
    EXPECT_EQ(deleted.day_last_ran, kNoDay);
    EXPECT_EQ(deleted.date_last_ran, kNoDate);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(deleted.valid_days[day], 0) << "day " << day;
}

// The open change panel is handed over to the deleted entry, its AM/PM pair included. The time
// stepped in the panel is a change: saved when asked, it is written with the delete.
TEST(DeleteProgram, WithTheChangePanelOpenThePanelEditsTheDeletedEntry)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_enabled_entry(program, 1, "Backup");
    write_enabled_entry(program, 5, "Tea");
    std::string before_pm_am, after_title, after_program, after_time, after_label;
    UINT after_am = 0, after_pm = 1, after_days = 1, after_switches = 1;
    bed.menu(IDM_CHANGE1)
        .scroll(kHourArrows, SB_LINEUP)
        .then([&] {
            before_pm_am
                = std::to_string(bed.checked(kPmButton)) + std::to_string(bed.checked(kAmButton));
        })
        .menu(IDM_DELETE1 + 4)
        .answer_box(IDYES)
        .then([&] {
            after_title = bed.text(kTitleEdit);
            after_program = bed.text(kProgramEdit);
            after_time = bed.text(kTimeStatic);
            after_label = bed.text(kProgramLabel);
            after_am = bed.checked(kAmButton);
            after_pm = bed.checked(kPmButton);
            // The day boxes run from Sunday, so offsets 1, 3 and 5 are the Monday, Wednesday and
            // Friday that the entry had. A sum of 0 needs all three to be unchecked.
            after_days = bed.checked(kFirstDayBox + 1) + bed.checked(kFirstDayBox + 3)
                + bed.checked(kFirstDayBox + 5);
            after_switches = bed.checked(kSkipNextBox) + bed.checked(kRunOnceBox)
                + bed.checked(kAlarmOnlyBox) + bed.checked(kCatchUpBox);
        })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    // PM first, then AM: "10" shows the pair was on PM before the delete, so the AM found
    // afterwards is a real change.
    EXPECT_EQ(before_pm_am, "10");
    EXPECT_EQ(nCurrentPgm, 4);
    EXPECT_EQ(after_title, "Program 5");
    EXPECT_EQ(after_program, "");
    EXPECT_EQ(after_time, "01:00");
    EXPECT_EQ(after_label, "Pro&gram:");
    EXPECT_EQ(after_am, 1u);
    EXPECT_EQ(after_pm, 0u);
    EXPECT_EQ(after_days, 0u);
    EXPECT_EQ(after_switches, 0u);
    EXPECT_EQ(program.read(5, "Title"), "Program 5");
    EXPECT_EQ(program.read(5, "Enabled"), "0");
    // The stepped hour went to entry 1, where it was made, and not to the deleted entry.
    EXPECT_EQ(program.read(1, "Time"), "07:00PM");
}

// Every help call goes to the main window and the help file beside the executable; the search
// opens with an empty key, and closing tells the help engine to quit.
TEST(HelpCommands, OpenTheHelpFileAndQuitItOnClose)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.install_help_file();
    HWND main_window = 0;
    // The handle is noted while the window exists, because the help calls are compared only after
    // run() has returned.
    bed.then([&] { main_window = hWndMain; })
        .menu(IDM_HELPCONTENTS)
        .menu(IDM_HELPSEARCH)
        .menu(IDM_HELPONHELP)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    const std::vector<headless::HelpShown>& calls = bed.help().calls();
    // Three menu commands and the quit on closing make four calls. The assertion stops the test
    // here if any is absent, since the lines below index up to calls[3].
    ASSERT_EQ(calls.size(), 4u);
    const std::string help_file = (program.path() / "korvalen.hlp").string();
    const UINT commands[] = { HELP_INDEX, HELP_PARTIALKEY, HELP_HELPONHELP };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].command, commands[i]);
        EXPECT_EQ(calls[i].owner, main_window);
        EXPECT_EQ(calls[i].file, help_file);
        EXPECT_TRUE(calls[i].has_document);
    }
    EXPECT_EQ(calls[1].key, "");
    EXPECT_EQ(calls[1].page, core::HelpRequest::Page::Search);
    // The quit comes last, after the three requests, and leaves no help viewer open.
    EXPECT_EQ(calls[3].command, HELP_QUIT);
    EXPECT_FALSE(bed.help().viewer_open());
    EXPECT_TRUE(bed.message_boxes().empty());
}

} // namespace
