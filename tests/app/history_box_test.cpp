// The History window: the set's records newest first in plain words, opened from the File menu,
// closed by Escape or Close, with the time check going on while it is open.
#include "platform/headless/test_bed.h"
#include "program/command_ids.h"
#include "program/control_ids.h"
#include "tests/scheduler/schedule_scenario.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;
using scheduler_test::write_entry;

using Lines = std::vector<std::string>;

// Each line with its run of blanks made one and its process id left out.
Lines steady(const Lines& lines)
{
    Lines steady;
    for (const std::string& line : lines) {
        const std::string blanks = std::regex_replace(line, std::regex(" +"), " ");
        steady.push_back(
            std::regex_replace(blanks, std::regex(R"(\(process [1-9][0-9]*\))"), "(process)"));
    }
    return steady;
}

struct CloseCase {
    const char* name;
    void (*close)(headless::TestBed&);
};

class HistoryBox : public testing::TestWithParam<CloseCase> { };

// Entry 2 is due while the window is open: its run is recorded behind it, and the window shows
// it when it is opened again.
TEST_P(HistoryBox, ListsTheRecordsNewestFirstAndTheCheckGoesOn)
{
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    write_entry(program, 1, { "Backup", "09:00AM", "M", "0", "true" });
    write_entry(program, 2, { "Tea", "09:02AM", "M" });
    Lines first, second;
    int focus = 0;
    bool open_after_close = true;
    bed.wait_until("2026-12-21 09:01:10")
        .menu(IDM_HISTORY)
        .then([&] {
            first = bed.lines(kHistoryList);
            focus = bed.focused_id();
        })
        .wait_until("2026-12-21 09:02:40")
        .answer_box(IDOK);
    GetParam().close(bed);
    bed.then([&] { open_after_close = bed.control(kHistoryList) != 0; })
        .menu(IDM_HISTORY)
        .then([&] { second = bed.lines(kHistoryList); })
        .key(VK_ESCAPE)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(steady(first), (Lines { "Mon 21 Dec 2026 9:00:00 AM 1 Backup started (process)" }));
    EXPECT_EQ(focus, kHistoryList);
    EXPECT_FALSE(open_after_close);
    EXPECT_EQ(steady(second),
        (Lines { "Mon 21 Dec 2026 9:02:40 AM 2 Tea alarm answered",
            "Mon 21 Dec 2026 9:02:00 AM 2 Tea alarm shown",
            "Mon 21 Dec 2026 9:00:00 AM 1 Backup started (process)" }));
}

INSTANTIATE_TEST_SUITE_P(Ways, HistoryBox,
    testing::Values(CloseCase { "Escape", [](headless::TestBed& bed) { bed.key(VK_ESCAPE); } },
        CloseCase { "CloseButton", [](headless::TestBed& bed) { bed.click(kHistoryCloseButton); } },
        CloseCase { "Enter", [](headless::TestBed& bed) { bed.key(VK_RETURN); } }),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST(HistoryBox, SaysSoWhenNothingIsRecorded)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    Lines lines;
    bed.menu(IDM_HISTORY)
        .then([&] { lines = bed.lines(kHistoryList); })
        .key(VK_ESCAPE)
        .close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_EQ(lines, (Lines { "No runs of this set are recorded yet." }));
}

} // namespace
