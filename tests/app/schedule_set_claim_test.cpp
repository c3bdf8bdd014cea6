// One running copy per set: a copy claims its set beside the schedule file and a second copy on
// that set stops at start-up, while a lock that no copy takes keeps no set from starting.
#include "app/exit_codes.h"
#include "app/main_window_place.h"
#include "app/main_window_size.h"
#include "platform/core/windows/registry.h"
#include "platform/headless/test_bed.h"
#include "platform/system/activation_socket.h"
#include "platform/win16.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "tests/support/environment_guard.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"
#include "tests/support/umask_guard.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <future>
#include <grp.h>
#include <optional>
#include <ostream>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using program_test::ProgramDir;
using test_support::PrintTo;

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
    int descriptor() const { return m_fd; }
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

// A copy that holds the set and listens for it, in another thread of the test: it answers the
// first request that comes within the wait.
class ListeningCopy {
public:
    ListeningCopy(const ProgramDir& program, int set)
        : m_claim(program, set)
        , m_listener(sys::activation_socket_path(program.schedule_file(), set))
        , m_answered(std::async(std::launch::async, [this] {
            pollfd readable { m_listener.descriptor(), POLLIN, 0 };
            return ::poll(&readable, 1, 30000) == 1 && m_listener.take_requests();
        }))
    {
    }
    bool listening() const { return m_claim.held() && m_listener.descriptor() >= 0; }
    bool answered() { return m_answered.get(); }

private:
    OtherCopy m_claim;
    sys::ActivationListener m_listener;
    std::future<bool> m_answered;
};

// A private runtime folder, where the copies' sockets go.
class PrivateRuntimeDir {
    TempDir m_dir;
    EnvironmentGuard m_variable { "XDG_RUNTIME_DIR", m_dir.path().c_str() };
};

TEST(ScheduleSetClaim, ASecondCopyOnAnOpenSetBringsThatWindowForwardAndEnds)
{
    const PrivateRuntimeDir runtime;
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.write(1, "Title", "Backup");
    const std::string before = read_bytes(program.schedule_file());
    ListeningCopy first(program, 1);
    ASSERT_TRUE(first.listening());

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(first.answered());
    EXPECT_TRUE(bed.message_boxes().empty());
    EXPECT_EQ(read_bytes(program.schedule_file()), before);
    EXPECT_TRUE(core::top_level_windows().empty());
}

// The open copy does not listen (an older version, or no runtime folder): the box, and code 5.
TEST(ScheduleSetClaim, ASecondCopyOnAnOpenSetThatDoesNotAnswerSaysSoAndLeavesTheFileAlone)
{
    const PrivateRuntimeDir runtime;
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
        "Schedule set 1 is already open in another Korvalen window, which does not answer.\n"
        "Switch to that window, or start Korvalen with another set number.");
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

// The window place of a copy open before: the lowest one, beside that copy's own set.
TEST(ScheduleSetClaim, AWindowOpenedWhileAnotherCopysIsOpenStandsAStepOff)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    const OtherCopy other_set(program, 2);
    ASSERT_TRUE(other_set.held());
    struct flock first_place { };
    first_place.l_type = F_WRLCK;
    first_place.l_whence = SEEK_SET;
    first_place.l_start = 0x10000;
    first_place.l_len = 1;
    ASSERT_EQ(::fcntl(other_set.descriptor(), F_OFD_SETLK, &first_place), 0);
    RECT window {};
    int unit_x = 0, unit_y = 0;
    bed.then([&] {
           GetWindowRect(hWndMain, &window);
           unit_x = LOWORD(GetDialogBaseUnits());
           unit_y = HIWORD(GetDialogBaseUnits());
       })
        .close_main();

    EXPECT_EQ(program.run(), 0);

    const int step = kCascadeStep * unit_y / 8;
    EXPECT_EQ(window.left, kMainLeft * unit_x / 4 + step);
    EXPECT_EQ(window.top, kMainTop * unit_y / 8 + step);
    EXPECT_EQ(window.right - window.left, kMainWidth * unit_x / 4);
}

struct PlantedClaimFileCase {
    const char* name;
    void (*plant)(const std::string& lock_file, const std::filesystem::path& victim);
};

const PlantedClaimFileCase kPlantedClaimFileCases[] = {
    { "LinkNotFollowed",
        [](const std::string& lock_file, const std::filesystem::path& victim) {
            std::filesystem::create_symlink(victim, lock_file);
        } },
    { "FifoNotWaitedFor",
        [](const std::string& lock_file, const std::filesystem::path&) {
            ASSERT_EQ(::mkfifo(lock_file.c_str(), 0600), 0);
        } },
};

class PlantedClaimFile : public testing::TestWithParam<PlantedClaimFileCase> { };

// Something planted at the lock file's name is not used: the copy runs without a claim.
TEST_P(PlantedClaimFile, IsPassedOver)
{
    headless::TestBed bed;
    const ProgramDir program(bed);
    const std::filesystem::path victim = program.path() / "elsewhere";
    GetParam().plant(OtherCopy::lock_file(program), victim);
    bed.close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(bed.message_boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(victim));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedClaimFile, testing::ValuesIn(kPlantedClaimFileCases), test_support::RowName());

mode_t permissions_of(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A read lock that a program of another user takes on the claim file, opened as that user, from
// a child process that holds it until the test ends.
class StrangersReadLock {
public:
    static constexpr uid_t kStranger = 4321;

    StrangersReadLock(const std::string& path, off_t start, off_t length)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            char held = take_lock(path, start, length) ? '1' : '0';
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            char ignored;
            while (::read(release[0], &ignored, 1) > 0) { }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release_fd = release[1];
        char held = '0';
        m_held = m_pid > 0 && ::read(ready[0], &held, 1) == 1 && held == '1';
        ::close(ready[0]);
    }
    ~StrangersReadLock()
    {
        ::close(m_release_fd);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    StrangersReadLock(const StrangersReadLock&) = delete;
    StrangersReadLock& operator=(const StrangersReadLock&) = delete;

    bool held() const { return m_held; }

private:
    // In the child: only calls that are safe after a fork.
    static bool take_lock(const std::string& path, off_t start, off_t length)
    {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kStranger, kStranger, kStranger) != 0
            || ::setresuid(kStranger, kStranger, kStranger) != 0)
            return false;
        const int fd = ::open(path.c_str(), O_RDONLY);
        struct flock range { };
        range.l_type = F_RDLCK;
        range.l_whence = SEEK_SET;
        range.l_start = start;
        range.l_len = length;
        return fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &range) == 0;
    }

    pid_t m_pid = -1;
    int m_release_fd = -1;
    bool m_held = false;
};

struct StrangersLockCase {
    const char* name;
    off_t start;
    off_t length; // 0: to the end of the file
};

const StrangersLockCase kStrangersLockCases[] = {
    { "OnTheSetsByte", 1, 1 },
    { "OnTheWholeFile", 0, 0 },
};

class StrangersLock : public testing::TestWithParam<StrangersLockCase> { };

// A claim file that an older version or a umask left readable by everyone: the set runs, says
// once that it is not marked as open, and the file is made private for the next start.
TEST_P(StrangersLock, KeepsNoSetFromStarting)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a lock of another user needs root, to run a child as that user";
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.write(1, "Title", "Backup");
    ASSERT_EQ(::chmod(program.schedule_file().c_str(), 0644), 0);
    ASSERT_EQ(::chmod(program.path().c_str(), 0755), 0);
    const std::string lock_file = OtherCopy::lock_file(program);
    write_bytes(lock_file, "");
    ASSERT_EQ(::chmod(lock_file.c_str(), 0644), 0);
    const StrangersReadLock stranger(lock_file, GetParam().start, GetParam().length);
    ASSERT_TRUE(stranger.held());
    bed.answer_box(IDOK).click(kFirstProgramBox).close_main();

    EXPECT_EQ(program.run(), 0);

    ASSERT_EQ(bed.message_boxes().size(), 1u);
    EXPECT_EQ(bed.message_boxes()[0].text,
        "Schedule set 1 cannot be marked as open in " + lock_file
            + ": a program that is not Korvalen holds a lock there.\nKorvalen runs the set "
              "anyway. Until that program ends, do not open set 1 in a second Korvalen window, "
              "or its entries may run twice.");
    EXPECT_NE(bed.message_boxes()[0].owner, 0);
    EXPECT_EQ(program.read(1, "Enabled"), "1");
    EXPECT_EQ(permissions_of(lock_file), 0600u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrangersLock, testing::ValuesIn(kStrangersLockCases), test_support::RowName());

struct ClaimModeCase {
    const char* name;
    mode_t schedule_file_mode;
    std::optional<mode_t> old_claim_mode; // none: no claim file yet
    mode_t expected;
};

// Only the owner may read the claim file; group and others may write it where they may write the
// schedule file.
const ClaimModeCase kClaimModeCases[] = {
    { "ReadersGetNothing", 0644, std::nullopt, 0600 },
    { "WritersMayOnlyWrite", 0666, std::nullopt, 0622 },
    { "WideOldFileNarrowed", 0644, 0644, 0600 },
    { "ReadBitsOfAnOldFileDropped", 0664, 0666, 0620 },
    { "NarrowOldFileNotWidened", 0666, 0600, 0600 },
};

class ClaimMode : public testing::TestWithParam<ClaimModeCase> { };

TEST_P(ClaimMode, NeverLetsAnotherUserRead)
{
    const ClaimModeCase& c = GetParam();
    const UmaskGuard no_mask(0);
    headless::TestBed bed;
    const ProgramDir program(bed);
    program.write(1, "Title", "Backup");
    ASSERT_EQ(::chmod(program.schedule_file().c_str(), c.schedule_file_mode), 0);
    const std::string lock_file = OtherCopy::lock_file(program);
    if (c.old_claim_mode) {
        write_bytes(lock_file, "");
        ASSERT_EQ(::chmod(lock_file.c_str(), *c.old_claim_mode), 0);
    }
    bed.close_main();

    EXPECT_EQ(program.run(), 0);

    EXPECT_TRUE(bed.message_boxes().empty());
    EXPECT_EQ(permissions_of(lock_file), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimMode, testing::ValuesIn(kClaimModeCases), test_support::RowName());

} // namespace
