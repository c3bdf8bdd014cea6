// One running copy per set: a copy claims its set beside the schedule file and a second copy on
// that set stops at start-up.
#include "app/exit_codes.h"
#include "platform/core/windows/registry.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "program/globals.h"
#include "tests/support/program_dir.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using program_test::ProgramDir;

// Another process's claim, as a lock on its own open file description (it conflicts with the
// program's claim even inside this process).
class OtherCopy {
public:
    OtherCopy(const ProgramDir& program, int set)
        : m_fd(::open(lock_file(program).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        m_held = try_lock(m_fd, set);
    }
    ~OtherCopy() { ::close(m_fd); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool held() const { return m_held; }
    static std::string lock_file(const ProgramDir& program)
    {
        return program.schedule_file() + ".sets.lock";
    }
    static bool try_lock(int fd, int set)
    {
        struct flock byte { };
        byte.l_type = F_WRLCK;
        byte.l_whence = SEEK_SET;
        byte.l_start = set;
        byte.l_len = 1;
        return ::fcntl(fd, F_OFD_SETLK, &byte) == 0;
    }

private:
    int m_fd;
    bool m_held = false;
};

TEST(ScheduleSetClaim, ASecondCopyOnAnOpenSetSaysSoAndLeavesTheFileAlone)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.write(1, "Title", "Backup");
    const std::string before = read_bytes(program.schedule_file());
    const OtherCopy first(program, 1);
    ASSERT_TRUE(first.held());
    bed.answer_box(IDOK);

    EXPECT_EQ(program.run(), kExitSetAlreadyOpen);

    ASSERT_EQ(bed.message_boxes().size(), 1u);
    EXPECT_EQ(bed.message_boxes()[0].text,
        "Schedule set 1 is already open in another Korvalen window.\nSwitch to that window, or "
        "start Korvalen with another set number.");
    EXPECT_EQ(bed.message_boxes()[0].owner, 0);
    EXPECT_EQ(read_bytes(program.schedule_file()), before);
    EXPECT_TRUE(core::top_level_windows().empty());
}

// A copy on another set runs; once it ends its own set is free again.
TEST(ScheduleSetClaim, CopiesOnOtherSetsRunAndAnEndedCopyLetsGoOfItsSet)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    const OtherCopy other_set(program, 2);
    ASSERT_TRUE(other_set.held());
    bool held_while_running = false;
    bed.then([&] { held_while_running = !OtherCopy(program, 1).held(); }).close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(bed.message_boxes().empty());
    EXPECT_TRUE(held_while_running);
    EXPECT_TRUE(OtherCopy(program, 1).held());
}

// A link planted at the lock file's name is not followed: the copy runs without a claim.
TEST(ScheduleSetClaim, ALinkAtTheLockFilesNameIsNotFollowed)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    const std::filesystem::path target = program.path() / "elsewhere";
    std::filesystem::create_symlink(target, OtherCopy::lock_file(program));
    bed.close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(bed.message_boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(target));
}

} // namespace
