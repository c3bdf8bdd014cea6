// A set's check note on disk: read back as written, kept apart per schedule file and set, made
// in a missing state folder, and a note that is not one reads as none.
#include "platform/api/check_note.h"
#include "tests/support/environment_guard.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using test_support::PrintTo;

constexpr const char* kFile = "/home/ann/korvalen/KORVALEN.INI";

class CheckNoteTest : public testing::Test {
protected:
    TempDir dir;
    // Declared after dir because its value is built from it; the guard is also destroyed before
    // the folder.
    EnvironmentGuard state { "XDG_STATE_HOME", dir.file("state").c_str() };

    // The one note file in the state folder.
    std::filesystem::path note_file() const
    {
        // Directory order is unspecified, so the result is only meaningful while a single note
        // exists. The iterator throws if the folder has not been made yet.
        for (const auto& file : std::filesystem::directory_iterator(dir.file("state/korvalen")))
            return file.path();
        return {};
    }
};

TEST_F(CheckNoteTest, ReadsBackPerScheduleFileAndSet)
{
    std::time_t when = 0;
    EXPECT_FALSE(ReadCheckNote(kFile, 1, &when)) << "no note before the first";
    ASSERT_TRUE(WriteCheckNote(kFile, 1, 1'798'000'000));
    ASSERT_TRUE(WriteCheckNote(kFile, 2, 1'798'000'100));
    // Replaces the first note of set 1; the reads below show the new time and that set 2 kept its
    // own.
    ASSERT_TRUE(WriteCheckNote(kFile, 1, 1'798'000'030));
    EXPECT_TRUE(ReadCheckNote(kFile, 1, &when));
    EXPECT_EQ(when, 1'798'000'030);
    EXPECT_TRUE(ReadCheckNote(kFile, 2, &when));
    EXPECT_EQ(when, 1'798'000'100);
    // Same file name and set number, but another folder: the whole path tells notes apart.
    EXPECT_FALSE(ReadCheckNote("/home/ann/other/KORVALEN.INI", 1, &when));
    // The folder must be open to its owner alone, exactly 0700.
    EXPECT_EQ(std::filesystem::status(dir.file("state/korvalen")).permissions()
            & std::filesystem::perms::all,
        std::filesystem::perms::owner_all);
}

struct DamagedNote {
    const char* name;
    const char* text;
};

// The fixture is already a testing::Test, so only the parameter interface is added.
class DamagedCheckNote : public CheckNoteTest, public testing::WithParamInterface<DamagedNote> { };

TEST_P(DamagedCheckNote, ReadsAsNone)
{
    ASSERT_TRUE(WriteCheckNote(kFile, 1, 1'798'000'000));
    // A real note is written first so that there is a file to find; truncating it leaves the
    // damaged text as its whole content.
    std::ofstream(note_file(), std::ios::trunc) << GetParam().text;
    // A value no note here holds, to show that a failed read leaves the caller's variable alone.
    std::time_t when = 7;
    EXPECT_FALSE(ReadCheckNote(kFile, 1, &when));
    EXPECT_EQ(when, 7);
}

// Two rows begin with a valid time, so a reader that stopped after the digits would wrongly accept
// them. The last has more digits than a 64-bit time can hold.
INSTANTIATE_TEST_SUITE_P(Notes, DamagedCheckNote,
    testing::Values(DamagedNote { "Empty", "" }, DamagedNote { "TwoLines", "1798000000\n\n" },
        DamagedNote { "Words", "yesterday\n" }, DamagedNote { "Trailing", "1798000000 x\n" },
        DamagedNote { "TooLarge", "99999999999999999999999\n" }),
    test_support::RowName());

} // namespace
