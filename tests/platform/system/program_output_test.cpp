// Started programs' output and error output go to the user's journal when it takes a stream,
// otherwise to a bounded log in Korvalen's state folder, never to Korvalen's own terminal.
#include "platform/system/journal_output.h"
#include "platform/system/output_log.h"
#include "platform/win16.h"
#include "tests/support/environment_guard.h"
#include "tests/support/poll.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool journal_takes_streams()
{
    const int stream = sys::open_journal_stream();
    if (stream < 0)
        return false;
    close(stream);
    return true;
}

fs::perms permissions(const std::string& path)
{
    return fs::status(path).permissions() & fs::perms::all;
}

const std::string full_log(sys::kOutputLogLimitBytes, 'f');

} // namespace

TEST(ProgramOutput, ReachesTheLogUnderTheTitleWhenThereIsNoJournal)
{
    if (journal_takes_streams())
        GTEST_SKIP() << "the user's journal takes the output here (the desktop test reads it)";
    const TempDir state;
    const EnvironmentGuard home("XDG_STATE_HOME", state.path().c_str());
    const std::string command_line = "sh -c 'echo to output; echo to error >&2'";
    DWORD pid = 0;
    ASSERT_GE(WinExecEx(command_line.c_str(), SW_SHOW, "Backup", 0, &pid), 32u);

    const std::string log = sys::output_log_path(state.file("korvalen"));
    const std::string started
        = "korvalen: \"Backup\" started as process " + std::to_string(pid) + ": " + command_line;
    ASSERT_TRUE(test_support::poll_until(
        [&] { return read_bytes(log).find("to error\n") != std::string::npos; },
        std::chrono::seconds(10)))
        << read_bytes(log);
    const std::string text = read_bytes(log);
    // "YYYY-MM-DD HH:MM:SS " and the line that names the program come before its output.
    EXPECT_EQ(text.substr(20, started.size() + 1), started + "\n") << text;
    EXPECT_NE(text.find("\nto output\n"), std::string::npos) << text;
    EXPECT_EQ(permissions(log), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(permissions(state.file("korvalen")), fs::perms::owner_all);
}

TEST(ProgramOutput, GoesNowhereWhenNeitherJournalNorLogCanBeHadAndTheProgramStillRuns)
{
    if (journal_takes_streams())
        GTEST_SKIP() << "the user's journal takes the output here";
    const TempDir dir;
    write_bytes(dir.file("not-a-folder"), "");
    const EnvironmentGuard home("XDG_STATE_HOME", dir.file("not-a-folder").c_str());
    const std::string ran = dir.file("ran");
    ASSERT_GE(WinExec(("sh -c 'echo lost; touch " + ran + "'").c_str(), SW_SHOW), 32u);
    EXPECT_TRUE(
        test_support::poll_until([&] { return fs::exists(ran); }, std::chrono::seconds(10)));
}

// The log is bounded: once it has reached the limit it becomes the one old log, replacing the
// old one before it, and a new log begins; a log below the limit is appended to.
TEST(ProgramOutput, AFullLogBecomesTheOneOldLog)
{
    const TempDir state;
    const std::string log = sys::output_log_path(state.path());
    const std::string old_log = log + ".1";
    write_bytes(log, full_log.substr(1));
    write_bytes(old_log, "older still\n");
    auto append = [&](const std::string& text) {
        const int fd = sys::open_output_log(state.path());
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(fd);
    };

    append("f");
    EXPECT_TRUE(same_bytes(full_log, read_bytes(log)));
    EXPECT_EQ(read_bytes(old_log), "older still\n");

    append("new\n");
    EXPECT_EQ(read_bytes(log), "new\n");
    EXPECT_TRUE(same_bytes(full_log, read_bytes(old_log)));
    EXPECT_EQ(
        state.names(), (std::vector<std::string> { "program-output.log", "program-output.log.1" }));
}
