// Writes collected by a ProfileWriteBatch: seen by reads at once, on disk in one rewrite at the
// end.
#include "platform/api/profile.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace {

// Profile writes made while a ProfileWriteBatch lives are checked from two sides: through the
// profile calls, which see them at once, and through the raw file, which stays as it was until the
// outermost batch commits or ends. The inode number tells whether the file was replaced, since a
// file put in its place by a rename has another one. Further tests cover a file that cannot be
// written, a refused write, nested batches and a file changed from outside meanwhile.
ino_t inode_of(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::string read_value(const std::string& path, const char* section, const char* key)
{
    char buffer[64];
    GetPrivateProfileString(section, key, "<none>", buffer, sizeof buffer, path.c_str());
    return buffer;
}

TEST(ProfileWriteBatch, ReadsSeeCollectedWritesFileChangesOnceAtCommit)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[A]\r\na=1\r\nb=2\r\n");
    ino_t before = inode_of(path);
    {
        ProfileWriteBatch batch;
        EXPECT_TRUE(WritePrivateProfileString("A", "a", "9", path.c_str()));
        // A null value deletes the key, and the deletion is collected like any other write: reads
        // miss the key while its line is still in the file.
        EXPECT_TRUE(WritePrivateProfileString("A", "b", nullptr, path.c_str()));
        EXPECT_TRUE(WritePrivateProfileString("B", "c", "3", path.c_str()));
        EXPECT_EQ(read_value(path, "A", "a"), "9");
        EXPECT_EQ(read_value(path, "A", "b"), "<none>");
        // Section and key are asked for in the other case, so collected names too must match
        // without regard to case.
        EXPECT_EQ(GetPrivateProfileInt("b", "C", 0, path.c_str()), 3);
        EXPECT_EQ(read_bytes(path), "[A]\r\na=1\r\nb=2\r\n");
        EXPECT_EQ(inode_of(path), before);
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(read_bytes(path), "[A]\r\na=9\r\n[B]\r\nc=3\r\n");
    EXPECT_NE(inode_of(path), before);
}

TEST(ProfileWriteBatch, EndingWithoutCommitAppliesToo)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    {
        // No commit is called here: the end of the scope has to apply the write.
        ProfileWriteBatch batch;
        WritePrivateProfileString("A", "a", "1", path.c_str());
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(read_bytes(path), "[A]\r\na=1\r\n");
}

TEST(ProfileWriteBatch, ReportsTheFileThatCouldNotBeWritten)
{
    TempDir dir;
    std::string good = dir.file("good.ini");
    std::string bad = dir.file("missing/bad.ini");
    ProfileWriteBatch batch;
    // The file that fails is written to first, so the good file shows that one failure does not
    // keep the other files from being written.
    WritePrivateProfileString("A", "a", "1", bad.c_str());
    WritePrivateProfileString("A", "a", "1", good.c_str());
    EXPECT_FALSE(batch.commit());
    EXPECT_EQ(batch.failed_file(), bad);
    EXPECT_EQ(batch.error_number(), ENOENT);
    EXPECT_EQ(read_bytes(good), "[A]\r\na=1\r\n");
    // Once it has failed, what the file really holds is read again.
    EXPECT_EQ(read_value(bad, "A", "a"), "<none>");
}

TEST(ProfileWriteBatch, RefusedWriteMakesTheCommitFail)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    ProfileWriteBatch batch;
    // The refused write returns false at once and is also remembered: commit fails with this path
    // and EINVAL, although the valid write to the same file is applied.
    EXPECT_FALSE(WritePrivateProfileString("A", "a", "two\nlines", path.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("A", "b", "1", path.c_str()));
    EXPECT_FALSE(batch.commit());
    EXPECT_EQ(batch.failed_file(), path);
    EXPECT_EQ(batch.error_number(), EINVAL);
    EXPECT_EQ(read_bytes(path), "[A]\r\nb=1\r\n");
}

TEST(ProfileWriteBatch, InnerBatchHandsItsWritesToTheOuterOne)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    ProfileWriteBatch outer;
    {
        ProfileWriteBatch inner;
        WritePrivateProfileString("A", "a", "1", path.c_str());
        // The inner commit succeeds without touching the disk, as its writes now wait for the
        // outer batch.
        EXPECT_TRUE(inner.commit());
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(outer.commit());
    EXPECT_EQ(read_bytes(path), "[A]\r\na=1\r\n");
}

// Another process rewrote the file while the batch collected: its lines survive the commit.
TEST(ProfileWriteBatch, CommitMergesIntoTheFileAsItIsThen)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[A]\r\na=1\r\n");
    ProfileWriteBatch batch;
    WritePrivateProfileString("A", "a", "2", path.c_str());
    // This goes straight to the file, past the batch. The commit must set only key a in these new
    // bytes, not put back a copy taken at the first write.
    write_bytes(path, "[A]\r\na=1\r\n[Other]\r\nx=1\r\n");
    EXPECT_TRUE(batch.commit());
    EXPECT_EQ(read_bytes(path), "[A]\r\na=2\r\n[Other]\r\nx=1\r\n");
}

} // namespace
