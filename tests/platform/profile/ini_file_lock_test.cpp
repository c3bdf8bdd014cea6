// The lock every writer of an INI file takes: how long a write waits for it, which lock files it
// refuses, and what it creates.
#include "platform/api/profile.h"
#include "platform/profile/ini_file_lock.h"
#include "tests/platform/profile/lock_holder.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"
#include "tests/support/umask_guard.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using test_support::PrintTo;

// The content before each write; a refused write must leave these exact bytes.
constexpr const char* kBefore = "[S]\r\nk=old\r\n";

// The errno of one write, as the batch that makes it reports it.
int write_error(const std::string& path)
{
    // The error is read only after commit(), and 0 means that the write succeeded.
    ProfileWriteBatch batch;
    WritePrivateProfileString("S", "k", "new", path.c_str());
    batch.commit();
    return batch.error_number();
}

mode_t permissions_of(const std::string& path)
{
    // lstat() reports on the path itself and does not follow a link. A missing file gives 0, which
    // no row expects, so it cannot pass for a lock.
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(IniFileLock, WriteGivesUpOnALockHeldElsewhereAndSucceedsOnceItIsFree)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, kBefore);
    // The lock is a separate file beside the INI file, named by adding ".lock" to its path.
    LockHolder holder(path + ".lock");

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(write_error(path), EWOULDBLOCK);
    const auto waited = std::chrono::steady_clock::now() - start;
    // The write has to wait out the whole limit before giving up, and may overrun it by less than
    // a second. The steady clock keeps changes of the system time out of the measurement.
    EXPECT_GE(waited, profile::kLockWaitLimit);
    EXPECT_LT(waited, profile::kLockWaitLimit + std::chrono::seconds(1));
    EXPECT_EQ(read_bytes(path), kBefore);

    // This returns only after the child has exited, so the lock is certainly free for the next
    // write.
    holder.release();
    EXPECT_EQ(write_error(path), 0);
    EXPECT_EQ(read_bytes(path), "[S]\r\nk=new\r\n");
}

struct PlantedLockCase {
    const char* name;
    // Puts something other than a plain lock file at lock_path before the write.
    void (*plant)(const TempDir& dir, const std::string& lock_path);
};

const PlantedLockCase kPlantedLockCases[] = {
    { "LinkToMissingFile",
        [](const TempDir& dir, const std::string& lock) {
            // The link dangles: opening it with permission to create would make the victim file.
            std::filesystem::create_symlink(dir.file("victim"), lock);
        } },
    { "LinkToOwnFile",
        [](const TempDir& dir, const std::string& lock) {
            // The victim has content, so truncating or writing it through the link would show.
            write_bytes(dir.file("victim"), "mine");
            std::filesystem::create_symlink(dir.file("victim"), lock);
        } },
    { "Directory",
        [](const TempDir&, const std::string& lock) { std::filesystem::create_directory(lock); } },
    { "Fifo",
        [](const TempDir&, const std::string& lock) {
            // Opening a pipe that has no other end can block, so a careless open would hang here.
            ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
        } },
};

class PlantedLock : public testing::TestWithParam<PlantedLockCase> { };

// Nothing is created or written through it, and the write fails at once.
TEST_P(PlantedLock, IsRefused)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, kBefore);
    GetParam().plant(dir, path + ".lock");
    // Listed after planting, so any difference later comes from the write.
    const std::vector<std::string> names = dir.names();
    // Only the link to an existing file has a victim; in the other cases it must still read as
    // empty afterwards.
    const std::string victim = std::filesystem::exists(dir.file("victim")) ? "mine" : "";

    // ENOLCK marks a refused lock, unlike the EWOULDBLOCK of one that stayed busy.
    EXPECT_EQ(write_error(path), ENOLCK);
    EXPECT_EQ(read_bytes(path), kBefore);
    EXPECT_EQ(dir.names(), names);
    EXPECT_EQ(read_bytes(dir.file("victim")), victim);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedLock, testing::ValuesIn(kPlantedLockCases), test_support::RowName());

TEST(IniFileLock, RefusesALockOfAnotherOwnerUnlessItIsTheFileOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    constexpr uid_t kNobody = 65534;
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, kBefore);
    write_bytes(path + ".lock", "");
    // The INI file still belongs to root, so the lock's owner is neither the writer nor the file's
    // owner.
    ASSERT_EQ(::chown((path + ".lock").c_str(), kNobody, kNobody), 0);

    EXPECT_EQ(write_error(path), ENOLCK);
    EXPECT_EQ(read_bytes(path), kBefore);

    // Nothing about the lock changes here; matching the INI file's owner is enough to have it
    // accepted.
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(write_error(path), 0);
    EXPECT_EQ(read_bytes(path), "[S]\r\nk=new\r\n");
}

struct LockModeCase {
    const char* name;
    std::optional<mode_t> file_mode; // none: no INI file yet
    std::optional<mode_t> old_lock_mode; // none: no lock file yet
    mode_t expected;
};

// A class of users gets read and write bits on the lock only if it may write the INI file, and no
// more than it has there. For 0664 the owner and group keep 6 and the others, who only read, get
// 0, which gives 0660; 0620 stays 0620. Execute bits are dropped, so 0775 also gives 0660. An
// existing lock can only lose bits: 0644 beside a 0644 file becomes 0600, while 0600 beside a 0666
// file stays.
const LockModeCase kLockModeCases[] = {
    { "NewFileGetsPrivateLock", std::nullopt, std::nullopt, 0600 },
    { "ReadersGetNoLock", 0644, std::nullopt, 0600 },
    { "GroupWritersShareIt", 0664, std::nullopt, 0660 },
    { "EveryWriterShares", 0666, std::nullopt, 0666 },
    { "WriteOnlyGroupGetsNoRead", 0620, std::nullopt, 0620 },
    { "NoExecuteBits", 0775, std::nullopt, 0660 },
    { "WideOldLockNarrowed", 0644, 0644, 0600 },
    { "NarrowOldLockNotWidened", 0666, 0600, 0600 },
};

class LockMode : public testing::TestWithParam<LockModeCase> { };

TEST_P(LockMode, NeverWiderThanTheFileGivesToWriters)
{
    const LockModeCase& c = GetParam();
    // With a usual umask a new lock could come out narrower than asked for, and the 0666 row would
    // fail.
    UmaskGuard no_mask(0);
    TempDir dir;
    std::string path = dir.file("test.ini");
    std::string lock = path + ".lock";
    if (c.file_mode) {
        write_bytes(path, kBefore);
        // Set explicitly, so the row's mode does not depend on how the file was created.
        ASSERT_EQ(::chmod(path.c_str(), *c.file_mode), 0);
    }
    if (c.old_lock_mode) {
        write_bytes(lock, "");
        ASSERT_EQ(::chmod(lock.c_str(), *c.old_lock_mode), 0);
    }
    EXPECT_EQ(write_error(path), 0);
    EXPECT_EQ(permissions_of(lock), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockMode, testing::ValuesIn(kLockModeCases), test_support::RowName());

struct NotAFileCase {
    const char* name;
    void (*make)(const std::string& path);
    int error;
};

// Paths that exist but are no regular file. A directory has its own error; a pipe and a link to a
// device share EINVAL.
const NotAFileCase kNotAFileCases[] = {
    { "Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, EINVAL },
    { "Directory", [](const std::string& path) { std::filesystem::create_directory(path); },
        EISDIR },
    { "LinkToDevice",
        [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); },
        EINVAL },
};

class NotAFile : public testing::TestWithParam<NotAFileCase> { };

TEST_P(NotAFile, GetsNoLockOrTemporaryFileBesideIt)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    GetParam().make(path);
    EXPECT_EQ(write_error(path), GetParam().error);
    // The planted entry must be the only name left, so neither a lock nor a temporary file was
    // created.
    EXPECT_EQ(dir.names(), std::vector<std::string> { "test.ini" });
    // For the link, a lock placed beside its target would land here, outside the temporary folder.
    EXPECT_FALSE(std::filesystem::exists("/dev/null.lock"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotAFile, testing::ValuesIn(kNotAFileCases), test_support::RowName());

} // namespace
