#include "platform/headless/test_bed.h"
#include "program/globals.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/poll.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using program_test::ProgramDir;

using test_support::PrintTo;

using scheduler_test::answer_open_box;
using scheduler_test::write_entry;

// Writes its arguments after the first, one a line, to the file named by the first; the file
// appears complete at once.
constexpr const char* kRecorder
    = "#!/bin/sh\n"
      "out=$1\n"
      "shift\n"
      "for word in \"$@\"; do printf '%s\\n' \"$word\"; done > \"$out.part\"\n"
      "mv \"$out.part\" \"$out\"\n";

std::string write_program(const TempDir& dir, const std::string& name, bool executable)
{
    std::string path = dir.file(name);
    write_bytes(path, kRecorder);
    namespace fs = std::filesystem;
    fs::permissions(
        path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return path;
}

// The started program runs on its own, outside the virtual clock.
std::string wait_for_file(const std::string& path)
{
    test_support::poll_until(
        [&] { return std::filesystem::exists(path); }, std::chrono::seconds(10));
    return read_bytes(path);
}

// The program gets its words as the command line groups them, with nothing expanded; a running
// screen saver is ended for it, and with none running nothing is ended or shown.
TEST(ProgramStart, StartsTheCommandLineAfterEndingAScreenSaver)
{
    const TempDir dir;
    const std::string program = write_program(dir, "record.sh", true);
    const std::string with_saver = program + " " + dir.file("first") + " \"two words\" $HOME *";
    const std::string without_saver = program + " " + dir.file("second") + " 'single quoted'";
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir set(bed);
    write_entry(set, 1, { "First", "09:00AM", "M", "0", with_saver.c_str() });
    write_entry(set, 2, { "Second", "09:05AM", "M", "0", without_saver.c_str() });
    bed.screen_saver().start();
    int ends_after_first = 0;
    bed.wait_until("2026-12-21 09:00:21")
        .then([&] { ends_after_first = bed.screen_saver().ends(); })
        .wait_until("2026-12-21 09:10:00")
        .close_main();

    EXPECT_EQ(set.run(), 0);

    EXPECT_EQ(ends_after_first, 1);
    EXPECT_EQ(bed.screen_saver().ends(), 1);
    EXPECT_TRUE(bed.message_boxes().empty());
    EXPECT_EQ(wait_for_file(dir.file("first")), "two words\n$HOME\n*\n");
    EXPECT_EQ(wait_for_file(dir.file("second")), "single quoted\n");
}

enum class Broken { Missing, NotExecutable, NotAProgram };

struct FailedStartCase {
    const char* name;
    Broken broken;
    const char* status;
    const char* reason;
};

class FailedStart : public testing::TestWithParam<FailedStartCase> { };

std::string broken_program(const TempDir& dir, Broken broken)
{
    switch (broken) {
    case Broken::Missing:
        return dir.file("missing.sh");
    case Broken::NotExecutable:
        return write_program(dir, "record.sh", false);
    case Broken::NotAProgram: {
        std::string path = write_program(dir, "record.sh", true);
        write_bytes(path, std::string("\x7f\x01\x02 not a program\n"));
        return path;
    }
    }
    return {};
}

// A start that fails shows its status once, then a line that names the entry, its command and
// the reason; the entry keeps its mark for the day.
TEST_P(FailedStart, ShowsTheStatusAndWhyOnce)
{
    const FailedStartCase& row = GetParam();
    const TempDir dir;
    const std::string command_line = broken_program(dir, row.broken) + " " + dir.file("out");
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Broken", "09:00AM", "M", "0", command_line.c_str() });
    answer_open_box(bed.wait_until("2026-12-21 09:00:21"))
        .wait_until("2026-12-21 09:10:00")
        .close_main();

    EXPECT_EQ(program.run(), 0);

    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& box = bed.message_boxes().front();
    const std::string first_line = box.text.substr(0, box.text.find('\n'));
    EXPECT_EQ(first_line, row.status);
    EXPECT_TRUE(box.text.starts_with(
        first_line + "\n\"Broken\" did not start \"" + command_line + "\": " + row.reason + ". "))
        << box.text;
    EXPECT_EQ(box.text.find('\n', first_line.size() + 1), std::string::npos) << box.text;
    EXPECT_EQ(box.style, MB_OK | MB_ALERT);
    EXPECT_NE(box.owner, 0);
    EXPECT_EQ(bed.screen_saver().ends(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
}

INSTANTIATE_TEST_SUITE_P(Programs, FailedStart,
    testing::Values(
        FailedStartCase { "Missing", Broken::Missing, "WinExec status = 2", "not found" },
        FailedStartCase {
            "NotExecutable", Broken::NotExecutable, "WinExec status = 5", "permission denied" },
        FailedStartCase {
            "NotAProgram", Broken::NotAProgram, "WinExec status = 11", "not executable" }),
    test_support::RowName());

} // namespace
