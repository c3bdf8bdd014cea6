// The set's history file as the running program keeps it: bounded to its newest records,
// rid of lines that do not parse, read from its end however large it has grown, and a folder
// that cannot be written told once while the entries go on running.
#include "platform/headless/local_time.h"
#include "platform/headless/test_bed.h"
#include "scheduler/run_history.h"
#include "scheduler/run_record.h"
#include "tests/scheduler/recorded_runs.h"
#include "tests/scheduler/schedule_scenario.h"
#include "tests/support/environment_guard.h"
#include "tests/support/poll.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using program_test::ProgramDir;
using scheduler_test::answer_open_box;
using scheduler_test::recorded_runs;
using scheduler_test::write_entry;
using test_support::PrintTo;

using Lines = std::vector<std::string>;

// Record `number` of a history written before the run: a skipped run of entry 5, a minute apart.
std::string old_line(int number)
{
    RunRecord record;
    record.fate = RunFate::Skipped;
    record.entry = 5;
    record.title = "Old " + std::to_string(number);
    record.at = headless::parse_local_time("2026-11-01 00:00:00") + std::time_t { 60 } * number;
    record.due = { 20393, static_cast<std::int16_t>(number % 1440) };
    return format_run_record(record);
}

Lines file_lines(const std::string& path)
{
    Lines lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Bytes read by this process so far, as the kernel counts them.
std::size_t bytes_read()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::size_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

// One program entry due at 09:00 on Monday 21 December, the run from 08:59:50 to 09:05.
class HistoryFile : public testing::Test {
protected:
    HistoryFile() { write_entry(program, 1, { "Program", "09:00AM", "M", "0", "/bin/true" }); }

    void write_history(int old_lines, const std::string& after = "") const
    {
        std::ofstream out(history.path(), std::ios::binary | std::ios::app);
        for (int number = 1; number <= old_lines; ++number)
            out << old_line(number) << '\n';
        out << after;
    }

    void run()
    {
        bed.wait_until("2026-12-21 09:05:00").close_main();
        EXPECT_EQ(program.run(), 0);
    }

    headless::TestBed bed { "2026-12-21 08:59:50" };
    const ProgramDir program { bed };
    RunRecordFile history { program.schedule_file().c_str(), 1 };
    const std::string started = "09:00:00 1 09:00 started (process)";
};

struct BoundCase {
    const char* name;
    int lines_before;
    std::size_t lines_after; // the run's record included
};

class HistoryBound : public HistoryFile, public testing::WithParamInterface<BoundCase> { };

// Trimmed at start-up when it is already past its bound, and after the check that took it
// past; never otherwise. The newest records stay, in their order.
TEST_P(HistoryBound, KeepsTheNewestRecords)
{
    const BoundCase& row = GetParam();
    ASSERT_TRUE(history.prepare());
    write_history(row.lines_before);

    run();

    const Lines lines = file_lines(history.path());
    ASSERT_EQ(lines.size(), row.lines_after);
    EXPECT_EQ(lines.front(), old_line(row.lines_before - static_cast<int>(row.lines_after) + 2));
    EXPECT_EQ(recorded_runs(program.schedule_file()).back(), started);
    // Beside the history only the set's check note and the started program's output log.
    for (const auto& file : std::filesystem::directory_iterator(bed.state_home() + "/korvalen"))
        EXPECT_TRUE(file.path() == history.path() || file.path().extension() == ".checked"
            || file.path().filename().string().starts_with("program-output.log"))
            << "left: " << file.path();
}

INSTANTIATE_TEST_SUITE_P(Sizes, HistoryBound,
    testing::Values(BoundCase { "WithinItsBound", 1500, 1501 },
        BoundCase { "AtItsBoundTheRunTakesItPast", 2200, 2000 },
        BoundCase { "PastItsBoundAtStartUp", 2500, 2001 }),
    test_support::RowName());

// Cut, garbled and later lines are passed over by every reader; the start-up rewrites the file
// with the records alone, so the next line is not glued to a cut one.
TEST_F(HistoryFile, LinesThatDoNotParseArePassedOverThenDropped)
{
    ASSERT_TRUE(history.prepare());
    const std::string later
        = "2\t2026-12-20T10:00:00+00:00\t1\t2026-12-20T10:00\tstarted\tA\t7\tnew";
    write_history(1, "garbled \x01\xff line\n" + later + "\n" + old_line(2) + "\n1\t2026-12-2");
    EXPECT_EQ(read_run_history(program.schedule_file().c_str(), 1, 10).records.size(), 2u);

    run();

    EXPECT_EQ(file_lines(history.path()),
        (Lines { old_line(1), old_line(2), file_lines(history.path()).back() }));
    EXPECT_EQ(recorded_runs(program.schedule_file()).back(), started);
}

// 100 MB of history before the newest records, as a hole in a sparse file: start-up and the
// checks read the tail alone, and the file is cut back to its bound.
TEST_F(HistoryFile, AHugeFileIsReadFromItsEndAlone)
{
    ASSERT_TRUE(history.prepare());
    ASSERT_EQ(::truncate(history.path().c_str(), off_t { 100 } * 1024 * 1024), 0);
    write_history(2300);
    const std::size_t before = bytes_read();

    run();

    EXPECT_LT(bytes_read() - before, 4u << 20);
    EXPECT_EQ(file_lines(history.path()).size(), 2001u);
    EXPECT_EQ(recorded_runs(program.schedule_file()).back(), started);
}

// Told once, with the folder and the reason, however many records fail; the program and the
// alarm go on as they would.
TEST(HistoryFolder, ThatCannotBeWrittenIsToldOnceAndTheEntriesStillRun)
{
    const TempDir dir;
    headless::TestBed bed("2026-12-21 08:59:50");
    const ProgramDir program(bed);
    const EnvironmentGuard state("XDG_STATE_HOME", dir.file("state").c_str());
    write_bytes(dir.file("state"), "a file where the folder belongs");
    const std::string ran = dir.file("ran");
    const std::string touch = "/usr/bin/touch " + ran;
    write_entry(program, 1, { "Program", "09:00AM", "M", "0", touch.c_str() });
    write_entry(program, 2, { "Alarm", "09:01AM", "M" });
    answer_open_box(bed.wait(1000))
        .wait_until("2026-12-21 09:01:21")
        .then([&] { ASSERT_EQ(bed.open_message_boxes(), 1); })
        .answer_box(IDOK)
        .wait_until("2026-12-21 09:05:00")
        .close_main();

    EXPECT_EQ(program.run(), 0);

    ASSERT_EQ(bed.message_boxes().size(), 2u);
    const headless::ShownMessageBox& told = bed.message_boxes().front();
    const std::string file = RunRecordFile(program.schedule_file().c_str(), 1).path();
    EXPECT_EQ(told.caption, "Korvalen");
    EXPECT_TRUE(told.text.starts_with("Korvalen cannot record its runs in " + file
        + ":\nNot a directory.\nA file stands in the way of the folder "))
        << told.text;
    EXPECT_NE(told.text.find("go on running as before"), std::string::npos) << told.text;
    EXPECT_EQ(bed.message_boxes().back().text, "Alarm");
    EXPECT_TRUE(test_support::poll_until(
        [&] { return std::filesystem::exists(ran); }, std::chrono::seconds(10)));
}

} // namespace
