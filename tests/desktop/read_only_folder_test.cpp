// The real program in a folder that is not the user's to write, as a system install has it: the
// schedule file beside it is copied into the user's data folder, the user is told so, and the
// changes are saved there while the file beside the program stays as it was.
#include "tests/desktop/support/program_fixture.h"
#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

constexpr const char* kSchedule = "[Schedule1-Entry1]\r\nTitle=Other set\r\nEnabled=0\r\n"
                                  "[Schedule3-Entry1]\r\nTitle=Backup\r\nEnabled=0\r\n";

class ReadOnlyProgramFolder : public ProgramFixture {
protected:
    void TearDown() override { ::chmod(m_copy.directory().c_str(), 0755); }

    TempDir m_data_home;
    EnvironmentGuard m_data_variable { "XDG_DATA_HOME", m_data_home.path().c_str() };
    const std::string m_data_file = m_data_home.file("korvalen/KORVALEN.INI");
};

TEST_F(ReadOnlyProgramFolder, TakesTheScheduleIntoTheDataFolderSaysSoAndSavesThere)
{
    m_copy.write_schedule(kSchedule);
    // The program's error output goes to a file in its folder, made before the folder is shut.
    std::ofstream(m_copy.directory() / "stderr.txt").flush();
    ASSERT_EQ(::chmod(m_copy.directory().c_str(), 0555), 0);

    m_program = m_copy.start({ "3" });
    const std::optional<WindowId> box = wait_for_window("Korvalen", kProgramTimeout);
    ASSERT_TRUE(box) << "no box about the copy; stderr: " << m_copy.error_output();
    press_keys(*box, { "Return" });
    const std::optional<WindowId> window = wait_for_window("Korvalen 3", kProgramTimeout);
    ASSERT_TRUE(window) << "stderr: " << m_copy.error_output();
    m_window = *window;

    press_keys(m_window, { "space" }); // the focus starts on the first entry's box
    EXPECT_TRUE(wait_until(
        [&] { return ini_value(read_bytes(m_data_file), "Schedule3-Entry1", "Enabled") == "1"; },
        5s))
        << read_bytes(m_data_file);
    EXPECT_EQ(ini_value(read_bytes(m_data_file), "Schedule1-Entry1", "Title"), "Other set");
    EXPECT_EQ(m_copy.schedule(), kSchedule);
    EXPECT_TRUE(std::filesystem::exists(m_data_file + ".sets.lock"));
    expect_clean_exit();
}

} // namespace
