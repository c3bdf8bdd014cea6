// A set's run record file on disk: made private on the first line, appended a whole line at a
// time, read from its end at a cost that follows the lines asked for and not the file's size,
// and replaced atomically.
#include "platform/api/run_records.h"
#include "tests/support/environment_guard.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A record file in a state folder of the test's own.
class RecordFileTest : public testing::Test {
protected:
    // The order of the members matters: the guard needs the folder's path, and the record file's
    // path lies below XDG_STATE_HOME, so the variable must be set before the file object is made.
    // They are destroyed in reverse order.
    TempDir dir;
    EnvironmentGuard state { "XDG_STATE_HOME", dir.file("state").c_str() };
    RunRecordFile file { "/home/ann/korvalen/KORVALEN.INI", 1 };
};

// Bytes read by this process so far, as the kernel counts them.
std::size_t bytes_read()
{
    // The rchar count covers all bytes handed over by read calls, also those that came from the
    // page cache, so a cached file cannot hide a large read.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::size_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

std::vector<std::string> numbered_lines(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back(
            "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x'));
    return lines;
}

// Newest first, as the reader gives them.
std::vector<std::string> newest_first(std::vector<std::string> lines, std::size_t count)
{
    std::vector<std::string> newest(lines.rbegin(), lines.rend());
    // The smaller of the two numbers is used because resize would otherwise pad the list with
    // empty lines when more are asked for than exist.
    newest.resize(std::min(count, newest.size()));
    return newest;
}

// With a hole, the file is emptied, extended to that size without data and then appended to. The
// hole reads as zero bytes, so the first line written is joined to it with no line break between.
void write_lines(const std::string& path, const std::vector<std::string>& lines, off_t hole = 0)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
    }
    if (hole > 0) {
        ASSERT_EQ(::truncate(path.c_str(), hole), 0);
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    for (const std::string& line : lines)
        out << line << '\n';
}

TEST_F(RecordFileTest, IsNamedAfterTheScheduleFileItsPathAndTheSet)
{
    const std::string folder = dir.file("state") + "/korvalen/";
    ASSERT_TRUE(file.path().starts_with(folder)) << file.path();
    const std::string name = file.path().substr(folder.size());
    EXPECT_TRUE(name.starts_with("KORVALEN-")) << name;
    EXPECT_TRUE(name.ends_with("-set1.history")) << name;
    // Only the length is compared: the middle part has 16 characters, whatever they are.
    EXPECT_EQ(name.size(), std::string("KORVALEN-0123456789abcdef-set1.history").size()) << name;
    EXPECT_EQ(RunRecordFile("/home/ann/korvalen/KORVALEN.INI", 1).path(), file.path());
    EXPECT_NE(RunRecordFile("/home/bob/korvalen/KORVALEN.INI", 1).path(), file.path());
    // The nine characters cut off are "1.history", so set 12 must share everything before its
    // number with set 1.
    EXPECT_EQ(RunRecordFile("/home/ann/korvalen/KORVALEN.INI", 12).path(),
        file.path().substr(0, file.path().size() - 9) + "12.history");
}

TEST_F(RecordFileTest, FirstLineMakesTheFolderAndTheFileForTheUserAlone)
{
    ASSERT_TRUE(file.append("first"));
    ASSERT_TRUE(file.append("second"));
    EXPECT_EQ(read_bytes(file.path()), "first\nsecond\n");
    struct stat status { };
    ASSERT_EQ(::stat(file.path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(dir.file("state/korvalen").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// A crash that cut the last line costs that line alone: the next line starts on a line of its
// own, and the reader passes the cut one over.
TEST_F(RecordFileTest, ALineCutByACrashNeitherSwallowsTheNextNorIsRead)
{
    ASSERT_TRUE(file.append("a"));
    {
        std::ofstream out(file.path(), std::ios::binary | std::ios::app);
        // The b has its line break and counts as whole; the text after it has none and stands for
        // the cut line.
        out << "b\nhalf a li";
    }
    RunRecordFile::Tail cut = file.newest(10);
    EXPECT_EQ(cut.lines, (std::vector<std::string> { "b", "a" }));
    // The reader got to the start of the file, but a line it had to pass over means it cannot
    // claim to have given all of them.
    EXPECT_FALSE(cut.all_lines);
    ASSERT_TRUE(file.append("c"));
    // The append found no line break at the end and put one in first. That makes the cut line a
    // complete one, so the next read returns it and all_lines becomes true.
    EXPECT_EQ(read_bytes(file.path()), "a\nb\nhalf a li\nc\n");
    RunRecordFile::Tail whole = file.newest(10);
    EXPECT_EQ(whole.lines, (std::vector<std::string> { "c", "half a li", "b", "a" }));
    EXPECT_TRUE(whole.all_lines);
}

TEST_F(RecordFileTest, NewestLinesComeFromTheEndAcrossBlocks)
{
    // The folder and the file must exist before write_lines can open the path.
    ASSERT_TRUE(file.prepare());
    const std::vector<std::string> lines = numbered_lines(3000); // about 150 KiB
    write_lines(file.path(), lines);
    // 2999 stops one line short of the start, so all_lines must still be false; 3000 reaches it
    // exactly.
    for (const std::size_t count : { 1u, 700u, 2999u }) {
        const RunRecordFile::Tail tail = file.newest(count);
        EXPECT_EQ(tail.lines, newest_first(lines, count)) << count;
        EXPECT_FALSE(tail.all_lines) << count;
    }
    const RunRecordFile::Tail all = file.newest(3000);
    EXPECT_EQ(all.lines, newest_first(lines, 3000));
    EXPECT_TRUE(all.all_lines);
    EXPECT_TRUE(file.newest(5000).all_lines);
}

TEST_F(RecordFileTest, LinesTooLongToBeRecordsArePassedOver)
{
    ASSERT_TRUE(file.prepare());
    // One character over the limit is passed over, while a line of exactly the limit is returned.
    // The line break does not count towards it.
    const std::string too_long(kRunRecordLineMax + 1, 'y');
    const std::string longest(kRunRecordLineMax, 'z');
    write_lines(file.path(), { "old", too_long, longest, std::string(5000, 'w'), "new" });
    const RunRecordFile::Tail tail = file.newest(10);
    EXPECT_EQ(tail.lines, (std::vector<std::string> { "new", longest, "old" }));
    EXPECT_FALSE(tail.all_lines);
}

// 100 MB before the records, as a hole in a sparse file: the reader looks at the tail alone, and
// a file without one line break costs no more than the lines asked for.
TEST_F(RecordFileTest, AHugeFileCostsWhatTheLinesAskedForCost)
{
    ASSERT_TRUE(file.prepare());
    constexpr off_t kHuge = off_t { 100 } * 1024 * 1024;
    const std::vector<std::string> lines = numbered_lines(2500);
    write_lines(file.path(), lines, kHuge);
    std::size_t before = bytes_read();
    const RunRecordFile::Tail tail = file.newest(2201);
    EXPECT_EQ(tail.lines, newest_first(lines, 2201));
    // The lines average under 60 bytes, so 2201 of them come to about 125 KB, well under the 1 MiB
    // allowed and far from the 100 MiB of the hole.
    EXPECT_LT(bytes_read() - before, 1u << 20);

    // Cutting the file back to the hole removes every record and leaves zero bytes without a line
    // break.
    ASSERT_EQ(::truncate(file.path().c_str(), kHuge), 0);
    before = bytes_read();
    const RunRecordFile::Tail none = file.newest(2201);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_FALSE(none.all_lines);
    // The bound is the longest line and its break for each line asked for, plus 128 KiB for
    // reading in blocks and other small reads.
    EXPECT_LT(bytes_read() - before, 2201 * (kRunRecordLineMax + 1) + (1u << 17));
}

TEST_F(RecordFileTest, ReplaceKeepsThePermissionsAndLeavesNothingBehind)
{
    ASSERT_TRUE(file.append("old"));
    // This differs from the 0600 a new record file gets, so the check below shows that the old
    // file's mode was carried over.
    ASSERT_EQ(::chmod(file.path().c_str(), 0640), 0);
    write_bytes(file.path() + ".tmp.AAAAAAAAAAAA", "left by a killed trim");
    ASSERT_TRUE(file.replace({ "one", "two" }));
    EXPECT_EQ(read_bytes(file.path()), "one\ntwo\n");
    struct stat status { };
    ASSERT_EQ(::stat(file.path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("state/korvalen")))
        names.push_back(entry.path().filename().string());
    // The record file alone may remain: the leftover is gone, and the replacement leaves no
    // temporary or lock file of its own.
    EXPECT_EQ(names.size(), 1u);
}

TEST_F(RecordFileTest, NoFileHasNoLinesAndIsNoFailure)
{
    const RunRecordFile::Tail tail = file.newest(20);
    // A missing file counts as read and complete, so callers can tell a set without records from a
    // failed read.
    EXPECT_TRUE(tail.read);
    EXPECT_TRUE(tail.lines.empty());
    EXPECT_TRUE(tail.all_lines);
}

// One thing that blocks the record file: make puts it in place, and error is the errno value that
// prepare and append must both report.
struct Obstacle {
    const char* name;
    void (*make)(const TempDir& dir, const std::string& file);
    int error;
};

class RecordFileInTheWay : public testing::TestWithParam<Obstacle> { };

// Nothing hangs and nothing is written; the caller learns why.
TEST_P(RecordFileInTheWay, IsRefusedWithTheReason)
{
    const TempDir dir;
    const EnvironmentGuard state("XDG_STATE_HOME", dir.file("state").c_str());
    RunRecordFile file("/home/ann/korvalen/KORVALEN.INI", 1);
    // The obstacle is made after the file object, since its place depends on the path that object
    // works out, and before prepare, which has to run into it.
    GetParam().make(dir, file.path());
    EXPECT_FALSE(file.prepare());
    EXPECT_EQ(file.error_number(), GetParam().error);
    EXPECT_FALSE(file.append("line"));
    EXPECT_EQ(file.error_number(), GetParam().error);
}

// Makes only the folders above the file, up to the last slash, so that something else can take the
// file's own place.
void make_folder(const std::string& file)
{
    std::filesystem::create_directories(file.substr(0, file.rfind('/')));
}

INSTANTIATE_TEST_SUITE_P(Places, RecordFileInTheWay,
    testing::Values(
        Obstacle { "StateHomeIsAFile",
            [](const TempDir& dir, const std::string&) { write_bytes(dir.file("state"), "x"); },
            ENOTDIR },
        Obstacle { "AFifoInItsPlace",
            [](const TempDir&, const std::string& file) {
                make_folder(file);
                // A plain open of a FIFO for writing waits until someone opens it for reading, and
                // nobody does here, so the file's kind has to be noticed without such a wait.
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            },
            EINVAL },
        Obstacle { "AFolderInItsPlace",
            [](const TempDir&, const std::string& file) {
                // The whole path is made as folders, so its last part, where the file should be,
                // is a folder too.
                std::filesystem::create_directories(file);
            },
            EISDIR }),
    test_support::RowName());

} // namespace
