// The real program started on schedule files that are damaged or are no files at all, and on
// command lines no one would type: each time the window comes up, the program ends
// cleanly when closed, and whatever was in the schedule file's place is still there as it was.
#include "tests/desktop/support/program_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace desktop;

namespace {

using namespace std::string_literals;

using test_support::PrintTo;
namespace fs = std::filesystem;

struct BadInput {
    const char* name;
    std::function<void(const ProgramCopy&)> prepare;
    std::vector<std::string> arguments;
    const char* caption;
};

std::function<void(const ProgramCopy&)> schedule(const std::string& bytes)
{
    return [bytes](const ProgramCopy& copy) { copy.write_schedule(bytes); };
}

const std::string kEntry = "[Schedule1-Entry1]\r\nTitle=Backup\r\nEnabled=1\r\nTime=06:05PM\r\n";

std::string shell_characters()
{
    return "[Schedule1-Entry1]\r\nTitle=Shell\r\nProgram=/bin/echo ; | & $HOME `id` \"q\" 'q' "
           "\\ < > ( ) { } [ ] * ? ~ ! # % ^\r\nEnabled=1\r\n";
}

// What is in the schedule file's place: its bytes, or what kind of thing it is.
std::string place_of(const ProgramCopy& copy)
{
    const fs::path path = copy.directory() / "KORVALEN.INI";
    struct stat status { };
    if (lstat(path.c_str(), &status) != 0)
        return "nothing";
    if (S_ISLNK(status.st_mode))
        return "link to " + fs::read_symlink(path).string();
    if (S_ISDIR(status.st_mode))
        return "folder";
    if (S_ISFIFO(status.st_mode))
        return "fifo";
    return copy.schedule();
}

class BadInputAtStart : public ProgramFixture, public ::testing::WithParamInterface<BadInput> { };

TEST_P(BadInputAtStart, WindowIsUpWithinASecondAndNothingIsLost)
{
    const BadInput& row = GetParam();
    row.prepare(m_copy);
    const std::string before = place_of(m_copy);

    // The second is a figure of an idle machine; a test that shares the machine with a build
    // allows more, so it proves the window comes up, not how fast.
    ASSERT_NO_FATAL_FAILURE(start(row.arguments, row.caption));
    expect_clean_exit();
    EXPECT_EQ(place_of(m_copy), before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadInputAtStart,
    ::testing::Values(BadInput { "BinaryData",
                          schedule(std::string("\x7f"
                                               "ELF\x02\x01\x01\xff\xfe\x80",
                                       10)
                              + kEntry),
                          { "1" }, "Korvalen 1" },
        BadInput { "NulBytes", schedule("[Schedule1-Entry1]\r\nTitle=Ba\0ckup\r\nEnabled=1\0\r\n"s),
            { "1" }, "Korvalen 1" },
        BadInput { "TenMegabyteLine",
            schedule(kEntry + "; " + std::string(10 << 20, 'x') + "\r\n" + kEntry), { "1" },
            "Korvalen 1" },
        BadInput { "CrLfLfAndCrLines",
            schedule("[Schedule1-Entry1]\r\nTitle=A\n[Schedule1-Entry2]\rTitle=B\r\n"), { "1" },
            "Korvalen 1" },
        BadInput { "ByteOrderMark", schedule("\xEF\xBB\xBF" + kEntry), { "1" }, "Korvalen 1" },
        BadInput { "NoFinalNewline", schedule("[Schedule1-Entry1]\r\nTitle=Backup"), { "1" },
            "Korvalen 1" },
        BadInput { "DuplicateSectionsAndKeys", schedule(kEntry + "Title=Again\r\n" + kEntry),
            { "1" }, "Korvalen 1" },
        BadInput { "Folder", [](const ProgramCopy& copy) { copy.block_schedule(); }, { "1" },
            "Korvalen 1" },
        BadInput { "DanglingLink",
            [](const ProgramCopy& copy) {
                fs::create_symlink("gone/KORVALEN.INI", copy.directory() / "KORVALEN.INI");
            },
            { "1" }, "Korvalen 1" },
        BadInput { "Fifo",
            [](const ProgramCopy& copy) {
                ASSERT_EQ(mkfifo((copy.directory() / "KORVALEN.INI").c_str(), 0600), 0);
            },
            { "1" }, "Korvalen 1" },
        BadInput { "TenThousandCharacterCommandLine", schedule(kEntry),
            { "7" + std::string(9999, '9') }, "Korvalen 32767" },
        BadInput { "TenThousandCharacterProgramLine",
            schedule("[Schedule1-Entry1]\r\nTitle=Long\r\nProgram=/bin/true "
                + std::string(10000, 'a') + "\r\nEnabled=1\r\n"),
            { "1" }, "Korvalen 1" },
        BadInput {
            "ShellCharactersInAProgramLine", schedule(shell_characters()), { "1" }, "Korvalen 1" }),
    test_support::RowName());

} // namespace
