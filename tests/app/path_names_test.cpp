/*
 * Checks how the paths of the schedule file and the help file are derived from the executable's
 * path, up to the lengths at which they stop fitting. The first tests give compose_path_names
 * plain strings and touch no disk. The later ones call make_path_names on real temporary folders
 * and look at the globals it fills, szIniFile and szHelpFileName, and at the message boxes it
 * shows. It takes the file name from szAppName, so each of these tests sets that first. The last
 * group makes the program's folder read-only, which moves the schedule file to the data folder.
 */
#include "app/path_names.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/globals.h"
#include "tests/support/environment_guard.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace {

using test_support::PrintTo;

// A directory of exactly `length` characters, its trailing '/' included.
std::string directory_of_length(std::size_t length)
{
    // The two slashes take 2 of the characters: a length of 137 gives 135 letters. A length below
    // 2 would wrap around, as the type is unsigned.
    return "/" + std::string(length - 2, 'd') + "/";
}

struct PathCase {
    const char* name;
    std::string module_path;
    // False when the program must refuse to start from this path; schedule_file then still holds
    // the text to show in the message.
    bool fits;
    std::string schedule_file;
    std::string help_file;
};

class ComposePathNames : public testing::TestWithParam<PathCase> { };

TEST_P(ComposePathNames, PutsBothFilesInTheExecutablesDirectory)
{
    const PathCase& row = GetParam();
    const PathNames names = compose_path_names(row.module_path, "KORVALEN");
    EXPECT_EQ(names.fits, row.fits);
    EXPECT_EQ(names.schedule_file, row.schedule_file);
    // A refused row has no help path to compare, so its empty help_file is only a filler.
    if (row.fits) {
        EXPECT_EQ(names.help_file, row.help_file);
    }
}

// Both file names are 12 characters long, which puts these three lengths on either side of the
// limits. 137 + 12 = 149 fits for both files. 138 + 12 = 150 still fits for the schedule file, but
// the help path falls back to the directory alone. 139 + 12 = 151 is refused.
const std::string dir137 = directory_of_length(137);
const std::string dir138 = directory_of_length(138);
const std::string dir139 = directory_of_length(139);
// 5 characters and 144 more make 149. There is no telling where the real name would have ended, so
// the expected text is the whole path with "..." after it instead of a directory with a file name.
const std::string cut_path = "/opt/" + std::string(144, 'k');

INSTANTIATE_TEST_SUITE_P(ModulePaths, ComposePathNames,
    testing::Values(PathCase { "Ordinary", "/opt/korvalen/bin/korvalen", true,
                        "/opt/korvalen/bin/KORVALEN.INI", "/opt/korvalen/bin/korvalen.hlp" },
        PathCase { "RootDirectory", "/korvalen", true, "/KORVALEN.INI", "/korvalen.hlp" },
        PathCase { "ExecutableNamedOtherwise", "/opt/tools/other", true, "/opt/tools/KORVALEN.INI",
            "/opt/tools/korvalen.hlp" },
        PathCase { "Directory137KeepsHelpName", dir137 + "korvalen", true, dir137 + "KORVALEN.INI",
            dir137 + "korvalen.hlp" },
        PathCase { "Directory138HelpIsDirectoryAlone", dir138 + "korvalen", true,
            dir138 + "KORVALEN.INI", dir138 },
        PathCase { "Directory139Refused", dir139 + "k", false, dir139 + "KORVALEN.INI", "" },
        // 149 characters fill GetModuleFileName's buffer: the directory may have been cut.
        PathCase { "ModulePathFillingItsBufferRefused", cut_path, false, cut_path + "...", "" }),
    test_support::RowName());

// A folder of the user's whose path, its trailing '/' included, is `length` characters long.
std::string made_directory_of_length(const TempDir& base, std::size_t length)
{
    // The base path and two slashes are taken off the length: with a base of 20 characters, 139
    // leaves 117 letters, and 20 + 1 + 117 + 1 is 139 again. The base may be at most length - 2
    // characters long, or the unsigned count wraps around.
    std::string directory
        = base.path() + "/" + std::string(length - base.path().size() - 2, 'd') + "/";
    std::filesystem::create_directory(directory);
    return directory;
}

TEST(MakePathNames, RefusesATooLongScheduleFilePathWithAMessage)
{
    headless::TestBed bed;
    const TempDir base;
    const std::string dir139 = made_directory_of_length(base, 139);
    std::strcpy(szAppName, "KORVALEN");
    // An old value, so that the empty string expected below proves the refusal clears the path and
    // does not merely leave it unset.
    std::strcpy(szIniFile, "stale");
    // Queued beforehand, because the box comes up inside the call to make_path_names.
    bed.answer_box(IDOK);

    EXPECT_EQ(make_path_names(dir139 + "korvalen"), FALSE);

    EXPECT_STREQ(szIniFile, "");
    EXPECT_STREQ(szHelpFileName, "");
    ASSERT_EQ(bed.message_boxes().size(), 1u);
    const headless::ShownMessageBox& box = bed.message_boxes()[0];
    // No main window exists this early, so the box has no owner.
    EXPECT_EQ(box.owner, 0);
    EXPECT_EQ(box.style, MB_ICONEXCLAMATION);
    EXPECT_NE(box.text.find(dir139 + "KORVALEN.INI"), std::string::npos) << box.text;
}

TEST(MakePathNames, FillsBothPathsWhenTheyFit)
{
    headless::TestBed bed;
    const TempDir base;
    const std::string dir138 = made_directory_of_length(base, 138);
    std::strcpy(szAppName, "KORVALEN");

    EXPECT_EQ(make_path_names(dir138 + "korvalen"), TRUE);

    EXPECT_EQ(szIniFile, dir138 + "KORVALEN.INI");
    // At 138 characters the help name no longer fits, and the directory alone, with its trailing
    // slash, is a success and not an error: no box appears.
    EXPECT_EQ(szHelpFileName, dir138);
    EXPECT_TRUE(bed.message_boxes().empty());
}

// A program folder that is not the user's: the schedule file lives in the data folder, which
// takes in the file beside the program once and says so.
class ReadOnlyProgramFolder : public testing::Test {
protected:
    // The order of these members matters: the environment variable and both file paths are built
    // from the temporary folders, which must be initialised before them.
    headless::TestBed m_bed;
    TempDir m_program;
    TempDir m_data_home;
    EnvironmentGuard m_data_variable { "XDG_DATA_HOME", m_data_home.path().c_str() };
    const std::string m_beside = m_program.file("KORVALEN.INI");
    const std::string m_data_file = m_data_home.file("korvalen/KORVALEN.INI");

    void SetUp() override
    {
        std::strcpy(szAppName, "KORVALEN");
        // A global that outlives each test; a value left true by an earlier one would break the
        // check that a successful copy leaves it false.
        bSaveFailureTold = false;
        // Written while the folder still accepts new files; the mode set next takes the write
        // permission away.
        write_bytes(m_beside, "[Schedule1-Entry1]\r\nTitle=Tea\r\n");
        ::chmod(m_program.path().c_str(), 0555);
    }
    // Gives the write permission back before the members are destroyed, since files cannot be
    // deleted from a folder without it.
    void TearDown() override { ::chmod(m_program.path().c_str(), 0755); }

    // Can be called again within one test to play a second start on the same folders.
    BOOL make() const { return make_path_names(m_program.file("korvalen")); }
};

TEST_F(ReadOnlyProgramFolder, KeepsTheScheduleInTheDataFolderAndTellsOfTheCopyOnce)
{
    m_bed.answer_box(IDOK);
    ASSERT_EQ(make(), TRUE);
    EXPECT_EQ(szIniFile, m_data_file);
    EXPECT_EQ(szHelpFileName, m_program.file("korvalen.hlp"));
    EXPECT_NE(read_bytes(m_data_file).find("Title=Tea"), std::string::npos);
    ASSERT_EQ(m_bed.message_boxes().size(), 1u);
    const std::string& text = m_bed.message_boxes()[0].text;
    // The message has to name the read-only folder, the new place of the schedule and the file
    // that was copied, so the user can find both files.
    for (const std::string& named : { m_program.path() + "/", m_data_file, m_beside })
        EXPECT_NE(text.find(named), std::string::npos) << named << " in: " << text;

    // The data file exists by now, so this call takes it as it is. No further answer is queued,
    // and the count of boxes stays at 1.
    ASSERT_EQ(make(), TRUE);
    EXPECT_EQ(szIniFile, m_data_file);
    EXPECT_EQ(m_bed.message_boxes().size(), 1u) << "the copy is told of once";
    EXPECT_FALSE(bSaveFailureTold);
}

// The program runs on the file beside it, and its first failed save says nothing more.
TEST_F(ReadOnlyProgramFolder, ADataFolderThatCannotBeMadeIsToldWithItsPathAndNothingIsSaved)
{
    // A plain file holds the name the data folder needs, so making anything below it fails with
    // ENOTDIR, whose text the message must carry.
    write_bytes(m_data_home.file("korvalen"), "a file in the folder's place");
    m_bed.answer_box(IDOK);
    ASSERT_EQ(make(), TRUE);
    // Start-up still succeeds: the path falls back to the read-only file, where the schedule can
    // be read but not stored.
    EXPECT_EQ(szIniFile, m_beside);
    EXPECT_TRUE(bSaveFailureTold);
    ASSERT_EQ(m_bed.message_boxes().size(), 1u);
    const std::string& text = m_bed.message_boxes()[0].text;
    EXPECT_NE(text.find(m_data_home.file("korvalen/")), std::string::npos) << text;
    EXPECT_NE(text.find(std::strerror(ENOTDIR)), std::string::npos) << text;
}

} // namespace
