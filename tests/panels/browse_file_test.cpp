// The change panel's Browse: what the Open dialog is asked, what the Program edit gets, and the
// report of a dialog that fails.
#include "panels/browse_file.h"
#include "panels/change_panel.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/command_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using test_support::PrintTo;

using core::FileFilter;
using program_test::ProgramDir;

void write_alarm_entry(const ProgramDir& program)
{
    program.write(1, "Title", "Chime");
    program.write(1, "Program", "old.wav");
    program.write(1, "Enabled", "1");
    program.write(1, "Alarm", "1");
    program.write(1, "Time", "06:00PM");
    program.write(1, "Days", "M");
}

// A wave file for an alarm goes in by its bare name, a program by its full path; the next
// dialog opens with the choice before, whatever kind it was. The entry changes only on Ok.
TEST(Browse, AnAlarmGetsTheWaveFilesNameAndAProgramItsFullPath)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_alarm_entry(program);
    std::filesystem::create_directories(program.path() / "sounds");
    std::filesystem::create_directories(program.path() / "tools");
    const std::string chime = program.add_file("sounds/chime.wav");
    const std::string backup = program.add_file("tools/backup");
    szNewFileName[0] = '\0';
    HWND panel = 0;
    std::string after_wave, after_program, entry_program;
    bed.menu(IDM_CHANGE1)
        .then([&] { panel = hDlgCHGDSP; })
        .click(kBrowseButton)
        .answer_open_dialog(chime)
        .then([&] { after_wave = bed.text(kProgramEdit); })
        .click(kAlarmOnlyBox)
        .click(kBrowseButton)
        .answer_open_dialog(backup)
        .then([&] {
            after_program = bed.text(kProgramEdit);
            entry_program = TheSched[0].program;
        })
        .click(kCancelButton)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(after_wave, "chime.wav");
    EXPECT_EQ(after_program, backup);
    EXPECT_EQ(entry_program, "old.wav");
    EXPECT_EQ(std::string(szNewFileName), backup);
    EXPECT_TRUE(bed.message_boxes().empty());

    const std::vector<headless::ShownOpenDialog>& dialogs = bed.open_dialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    const core::OpenFileRequest& wave = dialogs[0].request;
    EXPECT_EQ(wave.owner, panel);
    EXPECT_EQ(wave.title, "Browse");
    EXPECT_EQ(wave.filters, (std::vector<FileFilter> { { "Wave Files (*.wav)", { "*.wav" } } }));
    EXPECT_EQ(wave.filter_index, 0u);
    EXPECT_EQ(wave.file_name, "");
    EXPECT_EQ(wave.default_extension, "wav");
    EXPECT_EQ(wave.flags, 0x1004u);
    const core::OpenFileRequest& programs = dialogs[1].request;
    EXPECT_EQ(programs.filters,
        (std::vector<FileFilter> { { "Program Files", { "*.exe", "*.com", "*.bat", "*.pif" } } }));
    EXPECT_EQ(programs.default_extension, "exe");
    EXPECT_EQ(programs.flags, 0x1004u);
    EXPECT_EQ(programs.title, "Browse");
    EXPECT_EQ(programs.file_name, "chime.wav");
    EXPECT_EQ(programs.directory, (program.path() / "sounds").string());
}

TEST(Browse, ACancelledDialogChangesNothingAndSaysNothing)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_alarm_entry(program);
    std::string after_cancel;
    bed.menu(IDM_CHANGE1)
        .click(kBrowseButton)
        .answer_open_dialog("")
        .then([&] { after_cancel = bed.text(kProgramEdit); })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(after_cancel, "old.wav");
    EXPECT_EQ(bed.open_dialogs().size(), 1u);
    EXPECT_TRUE(bed.message_boxes().empty());
}

// Every digit of the extended error is shown, in a box owned by the panel, and a second line
// says what failed: the chosen file when the dialog got that far.
struct ErrorCase {
    const char* name;
    DWORD scripted_error; // 0: the dialog opens and is given a path too long for the buffer
    const char* first_line;
    const char* cause; // the second line starts with this; "{file}" stands for the cut path
};

class BrowseError : public testing::TestWithParam<ErrorCase> { };

TEST_P(BrowseError, IsReportedWithItsCodeAndItsCause)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    write_alarm_entry(program);
    const std::string too_long = program.add_file(std::string(150, 'w') + ".wav");
    HWND panel = 0;
    std::string after_error;
    bed.menu(IDM_CHANGE1).then([&] { panel = hDlgCHGDSP; });
    if (GetParam().scripted_error != 0)
        bed.fail_open_dialog(GetParam().scripted_error).click(kBrowseButton);
    else
        bed.click(kBrowseButton).answer_open_dialog(too_long);
    bed.answer_box(IDOK).then([&] { after_error = bed.text(kProgramEdit); }).close_main();

    EXPECT_EQ(program.run(), 0);

    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& box = bed.message_boxes()[0];
    std::string cause = GetParam().cause;
    if (const std::size_t file = cause.find("{file}"); file != std::string::npos)
        cause.replace(file, 6, too_long.substr(0, kNewFileNameSize - 1) + "...");
    EXPECT_TRUE(box.text.starts_with(std::string(GetParam().first_line) + "\n" + cause))
        << box.text;
    EXPECT_EQ(std::count(box.text.begin(), box.text.end(), '\n'), 1) << box.text;
    EXPECT_EQ(box.caption, "WARNING");
    EXPECT_EQ(box.style, MB_OK | MB_ICONHAND);
    EXPECT_EQ(box.owner, panel);
    EXPECT_EQ(after_error, "old.wav");
}

INSTANTIATE_TEST_SUITE_P(Codes, BrowseError,
    testing::Values(
        ErrorCase { "DialogFailure", CDERR_DIALOGFAILURE, "GetOpenFileName returned Error #65535",
            "The file chooser could not be opened to find a wave file. " },
        ErrorCase { "BufferTooSmall", 0, "GetOpenFileName returned Error #12291",
            "The chosen file's path is longer than 150 characters: {file} Move or rename" },
        ErrorCase { "LongestCode", 0x80000000u, "GetOpenFileName returned Error #-2147483648",
            "The file chooser could not be opened" }),
    test_support::RowName());

} // namespace
