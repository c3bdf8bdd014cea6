// The user's folder rule, and the schedule file beside a program taken into the data folder.
#include "platform/api/profile.h"
#include "platform/api/user_data_folder.h"
#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSchedule = "[Schedule1-Entry1]\r\nTitle=Tea\r\nEnabled=1\r\n";

// Each case changes one property of the same temporary folder and puts it back before the next, so
// a refusal can be laid to that property alone.
TEST(IsUsersFolder, OnlyAFolderTheUserOwnsAndMayWriteAndNoPackageMarked)
{
    TempDir dir;
    EXPECT_EQ(IsUsersFolder(dir.path().c_str()), TRUE);
    // A trailing slash names the same folder and does not change the answer.
    EXPECT_EQ(IsUsersFolder((dir.path() + "/").c_str()), TRUE);
    EXPECT_EQ(IsUsersFolder(dir.file("missing").c_str()), FALSE);
    write_bytes(dir.file("file"), "x");
    EXPECT_EQ(IsUsersFolder(dir.file("file").c_str()), FALSE);

    // Read-only for its owner: not to be written, even where the user is root.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_EQ(IsUsersFolder(dir.path().c_str()), FALSE);
    // Write permission comes back before the marker is written: without it a user other than root
    // could not create a file here.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);

    // A package's folder, which root owns and may write, says it is every user's.
    write_bytes(dir.file("system-install"), "");
    EXPECT_EQ(IsUsersFolder(dir.path().c_str()), FALSE);
    // The marker goes, so that it cannot be what decides the root-only case below.
    fs::remove(dir.file("system-install"));

    if (::geteuid() == 0) {
        // Root can give a folder away: one of another user's, open to all, is not root's.
        fs::create_directory(dir.file("other"));
        // chown takes plain numbers, so no account with this id has to exist; it only has to
        // differ from root's 0.
        ASSERT_EQ(::chown(dir.file("other").c_str(), 65534, 65534), 0);
        // chmod sets the mode exactly, whatever the umask left at creation. With writing open to
        // all, ownership is the only ground left for the refusal.
        ASSERT_EQ(::chmod(dir.file("other").c_str(), 0777), 0);
        EXPECT_EQ(IsUsersFolder(dir.file("other").c_str()), FALSE);
    }
}

TEST(GetUserDataFolder, FollowsXdgDataHomeElseHome)
{
    {
        EnvironmentGuard data("XDG_DATA_HOME", "/srv/data");
        // The result is a path with a closing slash, so a file name can be appended directly.
        EXPECT_EQ(GetUserDataFolder(), "/srv/data/korvalen/");
    }
    EnvironmentGuard home("HOME", "/home/ann");
    // Both an empty and a relative value count as unset, so the path is built from HOME.
    for (const char* ignored : { "", "relative" }) {
        EnvironmentGuard data("XDG_DATA_HOME", ignored);
        EXPECT_EQ(GetUserDataFolder(), "/home/ann/.local/share/korvalen/") << ignored;
    }
}

class MoveInUserDataFileTest : public testing::Test {
protected:
    // Declared first because members are initialised in this order and the paths below are built
    // from it.
    TempDir m_dir;
    const std::string m_beside = m_dir.file("program/KORVALEN.INI");
    const std::string m_data = m_dir.file("data/korvalen/KORVALEN.INI");
    // The line expected at the head of a copy. The semicolon makes it an INI comment, and the path
    // in it is what ties the copy to its source.
    const std::string m_note = "; Korvalen copied this file from " + m_beside + "\r\n";

    // Only the program's folder is made here; the data folder is left for the call under test to
    // create.
    void SetUp() override { fs::create_directory(m_dir.file("program")); }

    DataFileMoveResult move() const { return MoveInUserDataFile(m_beside.c_str(), m_data.c_str()); }
};

TEST_F(MoveInUserDataFileTest, WithoutAFileBesideTheProgramMakesThePrivateDataFolderOnly)
{
    const DataFileMoveResult result = move();
    EXPECT_EQ(result.move, DataFileMove::NothingToMove);
    EXPECT_FALSE(result.beside_exists);
    struct stat status { };
    ASSERT_EQ(::stat(m_dir.file("data/korvalen").c_str(), &status), 0);
    // The mask drops the file type bits that stat puts in the same field.
    EXPECT_EQ(status.st_mode & 0777, 0700U);
    // With nothing to copy, no empty data file may appear either.
    EXPECT_FALSE(fs::exists(m_data));
}

// The copy reads as the original: its note is a comment ahead of the first section, behind a
// byte order mark the original had.
TEST_F(MoveInUserDataFileTest, CopiesOnceWithANoteAndKnowsItsCopyAfterwards)
{
    for (const std::string mark : { "", "\xEF\xBB\xBF" }) {
        // The second pass must start without a data file, or the first pass's noted copy would be
        // found instead of a new one being made.
        fs::remove_all(m_dir.file("data"));
        write_bytes(m_beside, mark + std::string(kSchedule));

        const DataFileMoveResult result = move();
        EXPECT_EQ(result.move, DataFileMove::Copied);
        EXPECT_TRUE(result.beside_exists);
        // The mark must remain the very first bytes, so the note goes between it and the first
        // section.
        EXPECT_TRUE(same_bytes(mark + m_note + std::string(kSchedule), read_bytes(m_data)));
        char title[16] = {};
        GetPrivateProfileString(
            "Schedule1-Entry1", "Title", "", title, sizeof title, m_data.c_str());
        EXPECT_STREQ(title, "Tea");
        // The whole listing is compared, so a temporary file left behind by the copying would fail
        // here.
        EXPECT_EQ(
            names_in(m_dir.file("data/korvalen")), std::vector<std::string> { "KORVALEN.INI" });

        // Saves change the copy; it stays known by its note.
        WritePrivateProfileString("Schedule1-Entry1", "Title", "Coffee", m_data.c_str());
        EXPECT_EQ(move().move, DataFileMove::CopiedBefore);
        // Neither the move nor the later save may touch the file beside the program.
        EXPECT_TRUE(same_bytes(mark + std::string(kSchedule), read_bytes(m_beside)));
    }
}

TEST_F(MoveInUserDataFileTest, ADataFileOfItsOwnIsKeptAndTheOneBesideIsToldOf)
{
    write_bytes(m_beside, kSchedule);
    fs::create_directories(m_dir.file("data/korvalen"));
    write_bytes(m_data, "[Schedule2-Entry1]\r\nTitle=Mine\r\n");
    // The data file carries no note, so it counts as the user's own: it is kept unchanged, and the
    // result reports the other file as left where it was.
    EXPECT_EQ(move().move, DataFileMove::LeftBeside);
    EXPECT_EQ(read_bytes(m_data), "[Schedule2-Entry1]\r\nTitle=Mine\r\n");

    // A copy of another program's file is not a copy of this one.
    write_bytes(m_data, "; Korvalen copied this file from /opt/other/KORVALEN.INI\r\n");
    // The note has the right form but names another path than m_beside, so the form alone is not
    // enough.
    EXPECT_EQ(move().move, DataFileMove::LeftBeside);
}

TEST_F(MoveInUserDataFileTest, AControlCharacterInThePathCannotEndTheNote)
{
    // Copied as it is, the line feed would end the comment and the rest of the path would read as
    // a section header, ahead of the real one with the same name.
    const std::string odd_folder = m_dir.file("odd\n[Schedule1-Entry1]");
    fs::create_directory(odd_folder);
    const std::string odd = odd_folder + "/KORVALEN.INI";
    write_bytes(odd, kSchedule);
    ASSERT_EQ(MoveInUserDataFile(odd.c_str(), m_data.c_str()).move, DataFileMove::Copied);
    const std::string copy = read_bytes(m_data);
    // The line feed is written as a question mark, which keeps the note on one line: "odd\n["
    // becomes "odd?[".
    EXPECT_TRUE(copy.starts_with("; Korvalen copied this file from " + m_dir.file("odd?[")))
        << copy;
    // The note now differs from the real path by that one character, and the copy must still be
    // recognised.
    EXPECT_EQ(MoveInUserDataFile(odd.c_str(), m_data.c_str()).move, DataFileMove::CopiedBefore);
}

TEST_F(MoveInUserDataFileTest, FailuresSayWhyAndWhetherAFileStandsBesideTheProgram)
{
    write_bytes(m_beside, kSchedule);
    // A plain file named "data" makes data/korvalen impossible to create, hence ENOTDIR below.
    write_bytes(m_dir.file("data"), "a file where the folder's parent should be");
    DataFileMoveResult result = move();
    EXPECT_EQ(result.move, DataFileMove::FolderNotMade);
    EXPECT_EQ(result.error_number, ENOTDIR);
    EXPECT_TRUE(result.beside_exists);

    // With the obstacle gone the folder can be made, so the next failure comes from the copying
    // itself.
    fs::remove(m_dir.file("data"));
    fs::remove(m_beside);
    // A directory under the file's name exists but cannot be read as a file, which gives EISDIR
    // while beside_exists stays true.
    fs::create_directory(m_beside);
    result = move();
    EXPECT_EQ(result.move, DataFileMove::NotCopied);
    EXPECT_EQ(result.error_number, EISDIR);
    EXPECT_TRUE(result.beside_exists);
    // A failed copy must leave nothing at the data path, where a later call would find it.
    EXPECT_FALSE(fs::exists(m_data));
}

} // namespace
