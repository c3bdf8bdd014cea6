// The temporary files of a rewrite: what a killed writer leaves behind is removed by the next
// one, and nothing that a live writer holds or that is not of their naming is touched.
#include "platform/api/profile.h"
#include "tests/platform/profile/lock_holder.h"
#include "tests/support/proof_scale.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int temporary_files_in(const TempDir& dir)
{
    int count = 0;
    for (const std::string& name : dir.names())
        count += name.find(".tmp.") != std::string::npos;
    return count;
}

TEST(TemporaryFiles, NextWriteRemovesAbandonedOnesOnly)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[S]\r\nk=old\r\n");
    write_bytes(dir.file("test.ini.tmp.AAAAAAAAAAAA"), "[S]\r\nk=half");
    LockHolder live_writer(dir.file("test.ini.tmp.BBBBBBBBBBBB"));
    write_bytes(dir.file("test.ini.tmp.short"), "");
    write_bytes(dir.file("other.ini.tmp.CCCCCCCCCCCC"), "");
    write_bytes(dir.file("victim"), "mine");
    std::filesystem::create_symlink(dir.file("victim"), dir.file("test.ini.tmp.DDDDDDDDDDDD"));

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "new", path.c_str()));
    EXPECT_EQ(dir.names(),
        (std::vector<std::string> { "other.ini.tmp.CCCCCCCCCCCC", "test.ini", "test.ini.lock",
            "test.ini.tmp.BBBBBBBBBBBB", "test.ini.tmp.DDDDDDDDDDDD", "test.ini.tmp.short",
            "victim" }));
    EXPECT_EQ(read_bytes(dir.file("victim")), "mine");
}

// In a folder that several users write, another user's file of the same pattern is not the
// writer's to remove, abandoned or not.
TEST(TemporaryFiles, AnotherUsersFileIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    constexpr uid_t kOtherUser = 4321;
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[S]\r\nk=old\r\n");
    const std::string theirs = dir.file("test.ini.tmp.EEEEEEEEEEEE");
    write_bytes(theirs, "theirs");
    ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "new", path.c_str()));
    EXPECT_EQ(read_bytes(theirs), "theirs");
}

pid_t start_endless_writer(const std::string& path)
{
    std::string tool = KORVALEN_TOOLS_DIR "/schedule_writer";
    std::string passes = "1000000";
    std::string set = "1";
    char* argv[]
        = { tool.data(), const_cast<char*>(path.c_str()), set.data(), passes.data(), nullptr };
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ), 0) << tool;
    return pid;
}

// Every line ends in CRLF and is a header seen once or a key line. The five entries of the set
// come from one save: their titles name the same pass.
void expect_one_save(const std::string& path)
{
    std::string first;
    for (int entry = 1; entry <= 5; ++entry) {
        const std::string section = "Schedule1-Entry" + std::to_string(entry);
        char title[32];
        GetPrivateProfileString(section.c_str(), "Title", "", title, sizeof title, path.c_str());
        const std::string title_text = title;
        const std::string pass = title_text.substr(title_text.find(" p") + 1);
        if (entry == 1)
            first = pass;
        EXPECT_EQ(pass, first) << section << ": " << title_text;
    }
}

void expect_clean_file(const std::string& bytes)
{
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    std::set<std::string> headers;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find("\r\n", start);
        std::string line = bytes.substr(start, end - start);
        start = end + 2;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        if (line.starts_with('['))
            EXPECT_TRUE(headers.insert(line).second) << "twice: " << line;
        else
            EXPECT_NE(line.find('='), std::string::npos) << line;
    }
    EXPECT_EQ(headers.size(), 5u);
}

// 40 kills, 200 in the long form.
TEST(TemporaryFiles, SavesKilledHalfwayLeaveNothingAfterTheNextSave)
{
    const int kKills = test_support::proof_size(40, 200);
    TempDir dir;
    std::string path = dir.file("KORVALEN.INI");
    const unsigned seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay_ms(10, 60);

    int left_behind = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t writer = start_endless_writer(path);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
        // Each writer's first save removed what the one before it left.
        int temporary = temporary_files_in(dir);
        EXPECT_LE(temporary, 1);
        if (!std::filesystem::exists(path))
            continue; // killed before its first save
        expect_clean_file(read_bytes(path));
        expect_one_save(path);
        left_behind += temporary;
    }
    EXPECT_GT(left_behind, 0) << "no kill hit a save halfway: the test proved nothing";

    ASSERT_TRUE(WritePrivateProfileString("Schedule1-Entry1", "Title", "final", path.c_str()));
    EXPECT_EQ(dir.names(), (std::vector<std::string> { "KORVALEN.INI", "KORVALEN.INI.lock" }));
    expect_clean_file(read_bytes(path));
    char title[16];
    GetPrivateProfileString("Schedule1-Entry1", "Title", "", title, sizeof title, path.c_str());
    EXPECT_STREQ(title, "final");
}

} // namespace
