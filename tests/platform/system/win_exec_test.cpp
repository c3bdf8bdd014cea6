/*
 * Starts real programs through WinExec and checks what reaches the child, which value a failed
 * start returns, and that many starts leave nothing behind. Most of what the child sees comes back
 * through a helper program: run_probe gives it a file to write, waits until that file exists and
 * hands back its lines, from which with_prefix picks one kind of fact. Started programs run on
 * their own, so results are polled for and not read at once. The last test compares /proc before
 * and after its starts, which only works once the first start has settled.
 */
#include "platform/api/exec.h"
#include "platform/system/child_reaper.h"
#include "tests/support/poll.h"
#include "tests/support/proof_scale.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string probe = std::string(KORVALEN_TOOLS_DIR) + "/exec_probe";

// The started programs run on their own.
bool eventually(const std::function<bool()>& done)
{
    return test_support::poll_until(done, std::chrono::seconds(10));
}

std::vector<std::string> lines_of(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> with_prefix(
    const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(prefix))
            found.push_back(line.substr(prefix.size()));
    return found;
}

// The listing holds a descriptor of its own while it runs, and that number is in the set too. Two
// calls still compare equal when nothing else changed, because the system hands out the lowest
// free number each time.
std::set<std::string> open_descriptors()
{
    std::set<std::string> fds;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd"))
        fds.insert(entry.path().filename());
    return fds;
}

int zombie_children()
{
    int zombies = 0;
    const std::string me = std::to_string(getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        // A process may end between the listing and this open. The read then fails and the entry
        // is skipped, as are entries of /proc that are no process.
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!entry.is_directory() || !std::getline(stat, line))
            continue;
        // pid (comm) state ppid ...: the command name may hold blanks, so read after its ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        // From "812 (a b) Z 640 ..." the text after the last ')' gives state "Z" and parent "640".
        // It counts only if 640 is this test's own process.
        std::string state, parent;
        rest >> state >> parent;
        zombies += state == "Z" && parent == me;
    }
    return zombies;
}

class WinExecTest : public testing::Test {
protected:
    // Starts the probe with `arguments` and returns what it wrote.
    std::vector<std::string> run_probe(const std::string& arguments)
    {
        // A fresh name for each run, so that the wait below cannot be satisfied by an earlier
        // report. The path goes into the command line unquoted and must hold no blanks.
        const fs::path out = m_dir / ("probe" + std::to_string(m_runs++));
        EXPECT_GE(WinExec((probe + " " + out.string() + " " + arguments).c_str(), 5), 32);
        EXPECT_TRUE(eventually([&] { return fs::exists(out); })) << "the probe never wrote";
        return lines_of(out);
    }

    fs::path file_with(const std::string& name, const std::string& content, fs::perms perms)
    {
        fs::path path = m_dir / name;
        // The temporary stream closes at the end of this statement. The permissions come after it,
        // since a file without the write bit could not be opened for writing.
        std::ofstream(path) << content;
        fs::permissions(path, perms);
        return path;
    }

    // Must stay declared before m_dir, which is initialised from it.
    const TempDir m_temp;
    const fs::path m_dir { m_temp.path() };
    int m_runs = 0;
};

TEST_F(WinExecTest, PassesTheWordsAsArgumentsWithoutAShell)
{
    const auto lines = run_probe(R"('two words' "say \"hi\"" $HOME * ~ a\ b)");
    EXPECT_EQ(with_prefix(lines, "arg "),
        (std::vector<std::string> { "two words", R"(say "hi")", "$HOME", "*", "~", "a b" }));
    EXPECT_EQ(lines.back(), "end");
}

TEST_F(WinExecTest, ChildHasItsOwnSessionNullInputAndNoInheritedDescriptors)
{
    const int leaky = open("/dev/null", O_RDONLY); // deliberately without O_CLOEXEC
    // Had it landed on 0, 1 or 2, the child's own standard descriptors would hide it.
    ASSERT_GE(leaky, 3);
    const auto lines = run_probe("");
    close(leaky);
    EXPECT_EQ(with_prefix(lines, "fd "), (std::vector<std::string> { "0", "1", "2" }));
    EXPECT_EQ(with_prefix(lines, "stdin "), std::vector<std::string> { "/dev/null" });
    EXPECT_EQ(with_prefix(lines, "session_leader "), std::vector<std::string> { "1" });
}

TEST_F(WinExecTest, ReportsWhyAProgramCouldNotStart)
{
    const fs::path no_run_bit = file_with("script.sh", "#!/bin/sh\n", fs::perms::owner_read);
    const fs::path not_a_program
        = file_with("garbage", std::string("\x01\x02\x03\x04 not a program\n"),
            fs::perms::owner_read | fs::perms::owner_exec);
    // 2 means nothing was found to run, 3 that the directory part leads nowhere, 5 that the path
    // exists but may not be run, and 11 that its content is no program.
    const struct {
        const char* name;
        std::string command_line;
        UINT expected;
    } cases[] = {
        { "empty command line", "", 2 },
        { "only blanks", " \t ", 2 },
        { "program not on PATH", "korvalen-no-such-program --flag", 2 },
        { "missing file in an existing directory", (m_dir / "missing").string(), 2 },
        { "missing directory", (m_dir / "no-dir/prog").string(), 3 },
        { "file used as a directory", (no_run_bit / "prog").string(), 3 },
        { "file without run bit", no_run_bit.string(), 5 },
        { "directory", m_dir.string(), 5 },
        { "not an executable format", not_a_program.string(), 11 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinExec(c.command_line.c_str(), 5), c.expected) << c.name;
    // Kept out of the table because a std::string cannot be built from a null pointer.
    EXPECT_EQ(WinExec(nullptr, 5), 2);
}

// 1,000 starts, 10,000 in the long form.
TEST_F(WinExecTest, ManyStartsLeaveNoZombieAndNoDescriptor)
{
    ASSERT_GE(WinExec("true", 5), 32); // the first start sets up the reaper for good
    // Once the reaper has let go of the child, its descriptor for it is closed too.
    ASSERT_TRUE(eventually([] { return sys::running_children().empty(); }));
    ASSERT_EQ(zombie_children(), 0);
    // Taken after the first start, so the descriptors the reaper keeps for good belong to the
    // baseline.
    const std::set<std::string> before = open_descriptors();
    const int starts = test_support::proof_size(1000, 10000);
    for (int i = 0; i < starts; ++i)
        ASSERT_GE(WinExec("true", 5), 32) << "start " << i;
    EXPECT_TRUE(eventually([] { return zombie_children() == 0; })) << zombie_children();
    EXPECT_TRUE(eventually([&] { return open_descriptors() == before; }));
}

} // namespace
