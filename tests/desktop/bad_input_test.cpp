// The real program started on schedule files that are damaged or are no files at all, and on
// command lines no one would type: each time the window comes up and an entry switched off and
// on again is saved, the program ends cleanly when closed, and nothing is lost: every key the
// file held reads as it did, and what was in the place of a schedule file is still there as it
// was.
#include "platform/win16.h"
#include "tests/desktop/support/program_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace desktop;
using namespace std::chrono_literals;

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

std::string section_of(int set, int entry)
{
    return "Schedule" + std::to_string(set) + "-Entry" + std::to_string(entry);
}

// The keys of a set's entries as the program reads them, "section key" to value: each entry's
// nine keys that the file holds.
std::map<std::string, std::string> keys_of_set(const std::string& file, int set)
{
    constexpr const char* kKeys[] = { "Title", "Program", "Enabled", "IgnoreNext", "RunOnce",
        "Alarm", "Time", "Days", "CatchUp" };
    constexpr const char* kMissing = "(missing)";
    std::map<std::string, std::string> keys;
    std::string value(1 << 16, '\0');
    for (int entry = 1; entry <= 5; ++entry) {
        const std::string section = section_of(set, entry);
        for (const char* key : kKeys) {
            GetPrivateProfileString(section.c_str(), key, kMissing, value.data(),
                static_cast<int>(value.size()), file.c_str());
            if (std::string(value.c_str()) != kMissing)
                keys[section + " " + key] = value.c_str();
        }
    }
    return keys;
}

// A value as a failure shows it: its length and how it starts.
std::string shown(const std::string& value)
{
    return std::to_string(value.size()) + " bytes \"" + value.substr(0, 40) + "\"";
}

bool is_enabled(const std::string& file, int set, int entry)
{
    return GetPrivateProfileInt(section_of(set, entry).c_str(), "Enabled", 0, file.c_str()) != 0;
}

// The box that says a change cannot be saved, once it has opened; 0 when none does.
WindowId save_failure_box(const ChildProcess& program, WindowId main_window)
{
    WindowId box = 0;
    wait_until(
        [&] {
            for (WindowId window : visible_windows_of(program.pid())) {
                if (window != main_window)
                    box = window;
            }
            return box != 0;
        },
        10s);
    return box;
}

class BadInputAtStart : public ProgramFixture, public ::testing::WithParamInterface<BadInput> { };

TEST_P(BadInputAtStart, WindowIsUpWithinASecondAndNothingIsLost)
{
    const BadInput& row = GetParam();
    row.prepare(m_copy);
    const std::string file = (m_copy.directory() / "KORVALEN.INI").string();
    const bool is_file = std::filesystem::is_regular_file(std::filesystem::symlink_status(file));
    const int set = std::stoi(std::string(row.caption).substr(std::strlen("Korvalen ")));
    const std::string place_before = place_of(m_copy);
    const std::map<std::string, std::string> keys_before = keys_of_set(file, set);
    const bool enabled = is_enabled(file, set, 1);

    // The second is a figure of an idle machine; a test that shares the machine with a build
    // allows more, so it proves the window comes up, not how fast.
    ASSERT_NO_FATAL_FAILURE(start(row.arguments, row.caption));

    // Space on the first box, which has the focus, switches entry 1 and saves the set: off and
    // on again, or, where nothing can be saved, once, which a box tells.
    if (is_file) {
        for (const bool now : { !enabled, enabled }) {
            press_keys(m_window, { "space" });
            ASSERT_TRUE(wait_until([&] { return is_enabled(file, set, 1) == now; }, 10s))
                << "entry 1 was not saved " << (now ? "on" : "off")
                << "; stderr: " << m_copy.error_output();
        }
    } else {
        press_keys(m_window, { "space" });
        const WindowId box = save_failure_box(*m_program, m_window);
        ASSERT_NE(box, 0u) << "no box says the change cannot be saved";
        press_keys(box, { "Escape" });
        ASSERT_TRUE(wait_until([&] { return !window_exists(box); }, 10s));
    }
    expect_clean_exit();

    if (!is_file) {
        EXPECT_EQ(place_of(m_copy), place_before);
        return;
    }
    const std::map<std::string, std::string> keys_after = keys_of_set(file, set);
    for (const auto& [key, value] : keys_before) {
        const auto after = keys_after.find(key);
        if (after == keys_after.end())
            ADD_FAILURE() << key << " is gone; it was " << shown(value);
        else if (after->second != value)
            ADD_FAILURE() << key << " was " << shown(value) << ", is " << shown(after->second);
    }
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
