// Several processes rewriting one INI file at once, each its own sections: no save fails for want
// of the lock, none loses another's sections, no line is lost or written twice. Sixteen writers;
// 200 saves each, 500 in the long form.
#include "platform/api/profile.h"
#include "tests/support/proof_scale.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kWriters = 16;
const int kPasses = test_support::proof_size(200, 500);

pid_t start_writer(const std::string& path, int set)
{
    std::string tool = KORVALEN_TOOLS_DIR "/schedule_writer";
    std::string set_text = std::to_string(set);
    std::string passes = std::to_string(kPasses);
    char* argv[]
        = { tool.data(), const_cast<char*>(path.c_str()), set_text.data(), passes.data(), nullptr };
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv, environ), 0) << tool;
    return pid;
}

// Every line is the hand-written comment, a section header seen once, or one of the nine keys of
// an entry, each once in its section.
void expect_clean_structure(const std::string& bytes)
{
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    std::set<std::string> headers;
    std::set<std::string> keys; // of the section being read
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        std::string line = bytes.substr(start, end - start);
        start = end + 2;
        ++lines;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        if (line.starts_with('[')) {
            EXPECT_TRUE(headers.insert(line).second) << "twice: " << line;
            keys.clear();
        } else if (!line.starts_with(';')) {
            ASSERT_NE(line.find('='), std::string::npos) << line;
            EXPECT_TRUE(keys.insert(line.substr(0, line.find('='))).second) << "twice: " << line;
        }
    }
    EXPECT_EQ(headers.size(), static_cast<std::size_t>(kWriters * 5));
    EXPECT_EQ(lines, 1 + headers.size() * 10) << "a comment, then a header and nine keys an entry";
}

TEST(ConcurrentWriters, EveryProcessKeepsItsLastSave)
{
    TempDir dir;
    std::string path = dir.file("KORVALEN.INI");
    write_bytes(path, "; shared by every copy\r\n");

    std::vector<pid_t> writers;
    for (int set = 1; set <= kWriters; ++set)
        writers.push_back(start_writer(path, set));
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A writer whose save fails aborts: it has no back end to show the message on.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT
                       ? std::string("a save failed")
                       : "writer status " + std::to_string(status));
    }

    std::string bytes = read_bytes(path);
    EXPECT_TRUE(bytes.starts_with("; shared by every copy\r\n"));
    expect_clean_structure(bytes);
    for (int set = 1; set <= kWriters; ++set) {
        for (int entry = 1; entry <= 5; ++entry) {
            // Streamed, not "S" + std::to_string(): see set_label() in resources_test.cpp.
            std::ostringstream section;
            section << "Schedule" << set << "-Entry" << entry;
            std::ostringstream expected;
            expected << "S" << set << " E" << entry << " p" << kPasses;
            char title[32];
            GetPrivateProfileString(
                section.str().c_str(), "Title", "", title, sizeof title, path.c_str());
            EXPECT_EQ(title, expected.str());
        }
    }
}

} // namespace
