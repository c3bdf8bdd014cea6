// A schedule file that is a link to a file in another folder: a save writes through to the
// target and the link stays a link, while the lock files stay in the program's folder, where the
// program looks for them, and nothing is left beside the target.
#include "platform/headless/test_bed.h"
#include "program/control_ids.h"
#include "tests/support/program_dir.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using program_test::ProgramDir;
using program_test::ScheduleSections;

TEST(LinkedScheduleFile, ASaveWritesTheTargetAndLocksInTheProgramsFolder)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    const TempDir elsewhere;
    const std::string target = elsewhere.file("schedule.ini");
    write_bytes(target, "; kept\r\n");
    const ScheduleSections target_sections(target, 1);
    target_sections.write(1, "Title", "Backup");
    target_sections.write(1, "Enabled", "0");
    std::filesystem::remove(elsewhere.file("schedule.ini.lock"));
    std::filesystem::create_symlink(target, program.schedule_file());
    bed.click(kFirstProgramBox).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(std::filesystem::is_symlink(program.schedule_file()));
    EXPECT_EQ(target_sections.read(1, "Enabled"), "1");
    EXPECT_TRUE(read_bytes(target).starts_with("; kept\r\n"));
    EXPECT_EQ(elsewhere.names(), std::vector<std::string> { "schedule.ini" });
    EXPECT_EQ(names_in(program.path()),
        (std::vector<std::string> {
            "KORVALEN.INI", "KORVALEN.INI.lock", "KORVALEN.INI.sets.lock" }));
}

} // namespace
