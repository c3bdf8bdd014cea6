// The print commands through the program's own main window and menu, as WinMain sets them up.
#include "tests/print/print_bed.h"
#include "tests/support/program_dir.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using program_test::ProgramDir;

TEST(PrintMenu, FilePrintSchedulesPrintsTheLoadedSetAndPrintSetupGivesTheFocusBack)
{
    headless::TestBed bed("1994-04-12 10:00:00");
    const ProgramDir set(bed);
    set.write(2, "Title", "Backup");
    set.write(2, "Enabled", "1");
    set.write(2, "Time", "06:05PM");
    set.write(2, "Days", "MTWHF");
    // Print Setup writes the chosen printer to WIN.INI below this folder, and the print command
    // later reads it from there.
    TempDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    bed.printing().set_printers({ { "Office", "CUPS", "ipp://localhost/printers/Office", true },
        { "PDF file", "PDF", "/tmp/k.pdf", false } });
    int focus_before = 0;
    // Starts at a value unlike focus_before, so a step that did not run cannot pass as equal
    // focus.
    int focus_after = -1;
    // These calls only queue the script, which plays once set.run() enters the program. Closing
    // the main window at its end lets run() return.
    bed.then([&] { focus_before = bed.focused_id(); })
        .menu(IDM_PRINTSETUP)
        .answer_print_setup(1)
        .wait(1)
        .then([&] { focus_after = bed.focused_id(); })
        .menu(IDM_PRINT)
        .wait(1)
        .close_main();

    EXPECT_EQ(set.run(), 0);
    ::unsetenv("XDG_CONFIG_HOME");

    // Without a focused control at the start, the comparison below would prove nothing.
    EXPECT_NE(focus_before, 0);
    EXPECT_EQ(focus_after, focus_before);
    ASSERT_EQ(bed.printing().jobs().size(), 1u);
    const headless::RecordedJob& job = *bed.printing().jobs().front();
    // Choice 1 is the second printer, not the system default, so the job shows that the choice
    // took effect.
    EXPECT_EQ(job.printer, (core::Printer { "PDF file", "PDF", "/tmp/k.pdf", false }));
    EXPECT_TRUE(job.printed);
    ASSERT_GE(job.lines.size(), 5u);
    EXPECT_EQ(job.lines[0].text, "Schedule 1 - 04/12/94");
    EXPECT_EQ(job.lines[3].text, "Title: Backup, Program: ");
    EXPECT_EQ(job.lines[4].text,
        " Enabled: 1, Time:06:05PM, Skip next: 0, Run once: 0, Last: 7, Alarm: 0, Days: MTWHF");
}

} // namespace
