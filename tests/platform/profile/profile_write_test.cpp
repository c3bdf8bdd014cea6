// Writing private profile strings: which bytes of the file change, and which never do.
#include "platform/api/profile.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

namespace {

using test_support::PrintTo;

// Rows of a table give a file's bytes before, the writes to make and the exact bytes expected
// after, so a change to an untouched line, line ending or encoding shows. Separate tests cover
// writes that must fail and leave everything as it was, and what replacing a file must keep: its
// permissions, its owner and the symbolic links that lead to it.
const std::string kMegabytes(3 << 20, '\x01');

// A null value deletes the key's line; a null key deletes the section's header and key lines.
struct Write {
    const char* section;
    const char* key;
    const char* value;
};

// The contents are std::string because some rows hold NUL bytes, which would end a C string early.
struct WriteCase {
    const char* name;
    std::optional<std::string> before; // none: no file yet
    std::vector<Write> writes;
    std::string after;
};

// An existing line keeps all up to its equals sign, so "  k = old" becomes "  k =new". A new key
// goes after the section's last key line, or right after the header if it has none. Written lines
// end in CRLF and others keep their own ending, but an unterminated last line gets CRLF once the
// file is rewritten. With duplicates, the first section of the name and the first key in it count.
// The rows use kMegabytes, which must therefore be defined above the table.
const WriteCase kWriteCases[] = {
    { "MissingFileCreated", std::nullopt, { { "S", "k", "v" } }, "[S]\r\nk=v\r\n" },
    { "ExistingKeyKeepsSpelling", "[Sec]\r\nKEY=old\r\n", { { "sec", "key", "new" } },
        "[Sec]\r\nKEY=new\r\n" },
    { "ExistingKeyKeepsItsIndent", "[S]\r\n  k = old\r\n", { { "S", "k", "new" } },
        "[S]\r\n  k =new\r\n" },
    { "OnlyFirstDuplicateChanged", "[S]\r\nk=1\r\nk=2\r\n", { { "S", "k", "3" } },
        "[S]\r\nk=3\r\nk=2\r\n" },
    { "FirstDuplicateSectionChanged", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", { { "S", "k", "3" } },
        "[S]\r\na=1\r\nk=3\r\n[S]\r\nk=2\r\n" },
    { "NewKeysAfterLastKeyLineInOrder", "[A]\r\na=1\r\n\r\n;c\r\n[B]\r\nb=1\r\n",
        { { "A", "x", "1" }, { "A", "y", "2" } },
        "[A]\r\na=1\r\nx=1\r\ny=2\r\n\r\n;c\r\n[B]\r\nb=1\r\n" },
    { "NewKeyRightAfterHeaderOfKeylessSection", "[A]\r\n;c\r\n[B]\r\n", { { "A", "x", "1" } },
        "[A]\r\nx=1\r\n;c\r\n[B]\r\n" },
    { "NewSectionAppendedWithoutBlankLine", "[A]\r\na=1\r\n", { { "B", "b", "2" } },
        "[A]\r\na=1\r\n[B]\r\nb=2\r\n" },
    { "ArgumentsTrimmedValueKeptWhole", std::nullopt, { { "  S ", " k  ", "  v  " } },
        "[S]\r\nk=\"  v  \"\r\n" },
    { "EmptyValueWritesKeyEquals", "[S]\r\nk=v\r\n", { { "S", "k", "" } }, "[S]\r\nk=\r\n" },
    { "LfLinesKeptWrittenLineCrLf", "[A]\na=1\nb=2\n", { { "A", "a", "9" } }, "[A]\na=9\r\nb=2\n" },
    { "CrOnlyLinesKept", "[A]\ra=1\r", { { "A", "b", "2" } }, "[A]\ra=1\rb=2\r\n" },
    { "LastLineGetsCrLf", "[A]\r\n;end", { { "A", "a", "1" } }, "[A]\r\na=1\r\n;end\r\n" },
    { "HeaderWithoutNewlineGetsCrLf", "[A]", { { "A", "a", "1" } }, "[A]\r\na=1\r\n" },
    { "BytesBeforeFirstHeaderKept", "junk\n k=v \r\r\n[A]\r\n", { { "A", "a", "1" } },
        "junk\n k=v \r\r\n[A]\r\na=1\r\n" },
    { "ByteOrderMarkKeptFirstHeaderFound", "\xEF\xBB\xBF[S]\r\nk=1\r\n", { { "S", "k", "2" } },
        "\xEF\xBB\xBF[S]\r\nk=2\r\n" },
    { "ByteOrderMarkAloneKept", "\xEF\xBB\xBF", { { "S", "k", "1" } },
        "\xEF\xBB\xBF[S]\r\nk=1\r\n" },
    { "Latin1BytesKept", "[A]\r\nt=Caf\xE9 cr\xE8me\r\n[B]\r\nb=\xFC\r\n", { { "B", "b", "\xE4" } },
        "[A]\r\nt=Caf\xE9 cr\xE8me\r\n[B]\r\nb=\xE4\r\n" },
    { "SameValueLeavesFileAlone", "[A]\na=1", { { "A", "a", "1" } }, "[A]\na=1" },
    { "NullValueDeletesKeyLine", "[A]\r\na=1\r\nb=2\r\n", { { "A", "a", nullptr } },
        "[A]\r\nb=2\r\n" },
    { "NullValueOnMissingKeyChangesNothing", "[A]\na=1", { { "A", "b", nullptr } }, "[A]\na=1" },
    { "NullKeyDeletesHeaderAndKeysNotComments", "[A]\r\na=1\r\n;c\r\nb=2\r\n[B]\r\nc=3\r\n",
        { { "a", nullptr, nullptr } }, ";c\r\n[B]\r\nc=3\r\n" },
    { "NulAndBinaryBytesOfOtherLinesKept", "\0\xff\r\n[A]\r\na=1\r\n[B]\r\nx=\0y\x80\r\n"s,
        { { "A", "a", "2" } }, "\0\xff\r\n[A]\r\na=2\r\n[B]\r\nx=\0y\x80\r\n"s },
    { "MegabyteLineKept", "[A]\r\n" + kMegabytes + "\r\na=1\r\n", { { "A", "a", "2" } },
        "[A]\r\n" + kMegabytes + "\r\na=2\r\n" },
    { "FileWithoutSectionsKept", "k=v\r\nfree text", { { "A", "a", "1" } },
        "k=v\r\nfree text\r\n[A]\r\na=1\r\n" },
};

class ProfileWrite : public testing::TestWithParam<WriteCase> { };

TEST_P(ProfileWrite, ChangesOnlyWhatWasWritten)
{
    const WriteCase& c = GetParam();
    TempDir dir;
    std::string path = dir.file("test.ini");
    // Without a value there is no file at all, which is not the same as an empty one: the first
    // write has to create it.
    if (c.before)
        write_bytes(path, *c.before);
    // Each write works on the file the one before it left, so x and then y end up in that order.
    for (const Write& w : c.writes)
        EXPECT_TRUE(WritePrivateProfileString(w.section, w.key, w.value, path.c_str()));
    EXPECT_TRUE(same_bytes(c.after, read_bytes(path)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite, testing::ValuesIn(kWriteCases), test_support::RowName());

TEST(ProfileWriteFailures, MissingDirectoryFailsWithoutFile)
{
    TempDir dir;
    std::string path = dir.file("missing/test.ini");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", path.c_str()));
    // The write may create a file but not the folder it belongs in.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// Such writes would not read back as written, or would add keys and sections of their own.
TEST(ProfileWriteFailures, RefusesTextThatBreaksTheLineStructure)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[S]\r\nk=v\r\n");
    // Stored as it is, this value would end its line early and add a section T with a key j.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "x\r\n[T]\r\nj=1", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "k", "v", path.c_str()));
    // The line would be a=b=v, which reads back as key a with the value b=v.
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", path.c_str()));
    // A line that starts with a bracket would be taken for a header, and in the next case one that
    // starts with a semicolon for a comment.
    EXPECT_FALSE(WritePrivateProfileString("S", "[T]", "v", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", ";k", "v", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", path.c_str()));
    EXPECT_EQ(read_bytes(path), "[S]\r\nk=v\r\n");
}

TEST(ProfileWriteFailures, ReadOnlyFileIsNotReplaced)
{
    // Permission bits do not stop root, so the write would succeed and the test would say nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[S]\r\nk=v\r\n");
    // The folder stays writable, so a rename over the file would still work. The refusal has to
    // come from looking at the file's own permissions.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "w", path.c_str()));
    EXPECT_EQ(read_bytes(path), "[S]\r\nk=v\r\n");
}

TEST(ProfileWriteFile, KeepsPermissionsAndOwner)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[S]\r\nk=v\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Only root can give a file to another user, so the owner is checked in a root run alone; the
    // mode is checked in every run.
    bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4321), 0);
    }

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "w", path.c_str()));
    struct stat status { };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask takes in the set-id and sticky bits, so a rewrite that added one of them would fail
    // here as well.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(status.st_uid, 4321u);
        EXPECT_EQ(status.st_gid, 4321u);
    }
}

// The write goes through to the link's target; the lock stays beside the link, so nothing is
// left in the target's folder.
TEST(ProfileWriteFile, ReplacesLinkTargetAndLocksBesideTheLink)
{
    TempDir dir;
    std::filesystem::create_directory(dir.file("program"));
    std::filesystem::create_directory(dir.file("system"));
    std::string target = dir.file("system/real.ini");
    std::string link = dir.file("program/link.ini");
    write_bytes(target, "[S]\r\nk=v\r\n");
    std::filesystem::create_symlink(target, link);

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "w", link.c_str()));
    // A rename onto the link's own path would leave a regular file here and the target unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(read_bytes(target), "[S]\r\nk=w\r\n");
    EXPECT_EQ(
        names_in(dir.file("program")), (std::vector<std::string> { "link.ini", "link.ini.lock" }));
    EXPECT_EQ(names_in(dir.file("system")), std::vector<std::string> { "real.ini" });
}

// Each link stays a link, and the file where the chain ends is created, as a live link is
// written through.
TEST(ProfileWriteFile, DanglingLinksGetTheirTargetCreated)
{
    TempDir dir;
    std::filesystem::create_directory(dir.file("real"));
    // A relative target counts from the folder that holds the link, not from the process's working
    // directory.
    std::filesystem::create_symlink("real/target.ini", dir.file("relative.ini"));
    // The chain is absolute.ini to relative.ini to real/target.ini, so following one link is not
    // enough.
    std::filesystem::create_symlink(dir.file("relative.ini"), dir.file("absolute.ini"));

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", dir.file("absolute.ini").c_str()));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("absolute.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("relative.ini")));
    EXPECT_EQ(read_bytes(dir.file("real/target.ini")), "[S]\r\nk=v\r\n");
    // The only lock lies beside the link the caller named, with none for the link in the middle of
    // the chain.
    EXPECT_EQ(dir.names(),
        (std::vector<std::string> { "absolute.ini", "absolute.ini.lock", "real", "relative.ini" }));
    EXPECT_EQ(names_in(dir.file("real")), std::vector<std::string> { "target.ini" });
}

TEST(ProfileWriteFailures, LinkLoopFailsWithoutFiles)
{
    TempDir dir;
    // The two links point at each other, so following them never reaches a file; the write has to
    // give up.
    std::filesystem::create_symlink("b.ini", dir.file("a.ini"));
    std::filesystem::create_symlink("a.ini", dir.file("b.ini"));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", dir.file("a.ini").c_str()));
    // Not even a lock file may be left when the links lead nowhere.
    EXPECT_EQ(dir.names(), (std::vector<std::string> { "a.ini", "b.ini" }));
}

} // namespace
