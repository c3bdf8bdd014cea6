// Saves into places that refuse them: a full disk (a small tmpfs filled up) and a read-only
// schedule file, prepared by scripts/prove-fault-places.sh in a mount namespace of its own;
// without that script the tests are skipped. Each time the old file stays byte for byte, the user
// is told once, the change stays in memory, and on the full disk the first save after space is
// back writes it. A program in a read-only folder keeps its schedule in the data folder instead.
#include "platform/headless/test_bed.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/support/environment_guard.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

using test_support::PrintTo;

const std::string kSchedule = "; kept as it is\r\n"
                              "[Schedule1-Entry1]\r\nTitle=Backup\r\nEnabled=0\r\n"
                              "[Schedule1-Entry2]\r\nTitle=Mail\r\nEnabled=0\r\n"
                              "[Schedule1-Entry3]\r\nTitle=Tea\r\nEnabled=0\r\n"
                              "[Schedule2-Entry1]\r\nTitle=Another copy's\r\nEnabled=1\r\n";

std::string read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Fills the file system that holds the folder, so that not one more block fits.
void fill_up(const std::filesystem::path& folder)
{
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))
        && filler.flush()) { }
}

struct FaultPlace {
    const char* name;
    const char* folder_variable; // set by scripts/prove-fault-places.sh
    const char* reason; // as the message names it
    bool space_comes_back;
};

class FaultPlaces : public testing::TestWithParam<FaultPlace> { };

TEST_P(FaultPlaces, OldFileStaysTheUserIsToldOnceAndTheChangeIsKept)
{
    const FaultPlace& row = GetParam();
    const char* folder_name = std::getenv(row.folder_variable);
    if (!folder_name)
        GTEST_SKIP() << "run through scripts/prove-fault-places.sh, which prepares the place";
    const std::filesystem::path folder(folder_name);
    const std::filesystem::path file = folder / "KORVALEN.INI";
    if (row.space_comes_back) {
        std::ofstream(file, std::ios::binary) << kSchedule;
        fill_up(folder);
    }
    ASSERT_EQ(read_bytes(file), kSchedule) << "the script writes this schedule into the place";

    headless::TestBed bed;
    bed.set_module_path((folder / "korvalen").string());
    std::string after_refused_saves;
    bed.click(kFirstProgramBox).answer_box(IDOK).click(kFirstProgramBox + 1).then([&] {
        after_refused_saves = read_bytes(file);
        if (row.space_comes_back)
            std::filesystem::remove(folder / "filler");
    });
    bed.click(kFirstProgramBox + 2).close_main();
    program_test::reset_program_globals();

    EXPECT_EQ(program_test::run_win_main("1"), 0);

    EXPECT_EQ(after_refused_saves, kSchedule);
    ASSERT_EQ(bed.message_boxes().size(), 1u);
    EXPECT_NE(bed.message_boxes()[0].text.find(row.reason), std::string::npos)
        << bed.message_boxes()[0].text;
    EXPECT_EQ(TheSched[0].enabled, 1);
    EXPECT_EQ(TheSched[1].enabled, 1);
    EXPECT_EQ(TheSched[2].enabled, 1);
    const std::string bytes = read_bytes(file);
    if (!row.space_comes_back) {
        EXPECT_EQ(bytes, kSchedule);
        return;
    }
    EXPECT_TRUE(bytes.starts_with("; kept as it is\r\n"));
    EXPECT_NE(
        bytes.find("[Schedule2-Entry1]\r\nTitle=Another copy's\r\nEnabled=1\r\n"), bytes.npos);
    for (const char* title : { "Backup", "Mail", "Tea" }) {
        EXPECT_NE(bytes.find("Title=" + std::string(title) + "\r\nEnabled=1\r\n"), bytes.npos)
            << title;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
            << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Places, FaultPlaces,
    testing::Values(FaultPlace { "FullDisk", "KORVALEN_FULL_DISK_DIR", "No space left", true },
        FaultPlace {
            "ReadOnlyFile", "KORVALEN_READ_ONLY_FILE_DIR", "Read-only file system", false }),
    test_support::RowName());

// The folder is read-only for root as well: the schedule beside the program is copied into the
// data folder, the user is told so once, and the changes are saved there.
TEST(ReadOnlyProgramMount, TheScheduleIsCopiedIntoTheDataFolderAndSavedThere)
{
    const char* folder_name = std::getenv("KORVALEN_READ_ONLY_DIR");
    if (!folder_name)
        GTEST_SKIP() << "run through scripts/prove-fault-places.sh, which prepares the place";
    const std::filesystem::path file = std::filesystem::path(folder_name) / "KORVALEN.INI";
    ASSERT_EQ(read_bytes(file), kSchedule) << "the script writes this schedule into the place";
    const TempDir data_home;
    const EnvironmentGuard data_variable("XDG_DATA_HOME", data_home.path().c_str());
    const std::string data_file = data_home.file("korvalen/KORVALEN.INI");

    headless::TestBed bed;
    bed.set_module_path((std::filesystem::path(folder_name) / "korvalen").string());
    bed.answer_box(IDOK).click(kFirstProgramBox).close_main();
    program_test::reset_program_globals();
    EXPECT_EQ(program_test::run_win_main("1"), 0);

    ASSERT_EQ(bed.message_boxes().size(), 1u);
    EXPECT_NE(
        bed.message_boxes()[0].text.find("copied there from " + file.string()), std::string::npos)
        << bed.message_boxes()[0].text;
    EXPECT_EQ(read_bytes(file), kSchedule);
    const std::string saved = read_bytes(data_file);
    EXPECT_TRUE(saved.starts_with("; Korvalen copied this file from " + file.string()
        + "\r\n"
          "; kept as it is\r\n"))
        << saved;
    EXPECT_NE(saved.find("Title=Backup\r\nEnabled=1\r\n"), saved.npos) << saved;
    EXPECT_NE(saved.find("Title=Another copy's\r\nEnabled=1\r\n"), saved.npos) << saved;
}

} // namespace
