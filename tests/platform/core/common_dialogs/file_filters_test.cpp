/*
 * Checks three steps behind a file dialog's list: parsing the caller's filter list, deciding
 * whether a filter lists a name, and telling whether a file on disk is a program. The first two
 * work on strings alone, with the program check passed in as a callback; the last one needs real
 * files and makes them in a temporary folder. The tests walk tables and put the row's name in the
 * failure message, so one failing row does not hide the others.
 */
#include "platform/core/common_dialogs/file_filters.h"
#include "platform/core/common_dialogs/program_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using core::FileFilter;

namespace core {

// It stands in the namespace of FileFilter because GoogleTest finds PrintTo by argument-dependent
// lookup. A failed comparison then shows text such as "Wave" { *.wav }.
void PrintTo(const FileFilter& filter, std::ostream* out)
{
    *out << '"' << filter.description << "\" {";
    for (const auto& pattern : filter.patterns)
        *out << ' ' << pattern;
    *out << " }";
}

} // namespace core

namespace {

struct ParseCase {
    const char* name;
    // Built from literals with the s suffix, which keep their length; a plain literal would be cut
    // at its first zero byte.
    std::string list; // zero bytes included
    std::vector<FileFilter> expected;
};

TEST(FileFilters, ParseTheCallersFilterList)
{
    using namespace std::string_literals;
    const ParseCase cases[] = {
        { "ProgramFilter", "Program Files\0*.exe;*.com;*.bat;*.pif\0\0"s,
            { { "Program Files", { "*.exe", "*.com", "*.bat", "*.pif" } } } },
        { "TwoPairs", "Wave Files (*.wav)\0*.wav\0All Files\0*.*\0\0"s,
            { { "Wave Files (*.wav)", { "*.wav" } }, { "All Files", { "*.*" } } } },
        { "BlanksAndEmptyPatterns", "Text\0 *.txt ; ;*.doc;\0\0"s,
            { { "Text", { "*.txt", "*.doc" } } } },
        // A description without its pattern list ends the list instead of reading past it.
        { "DescriptionWithoutPatterns", "Wave\0*.wav\0Lost\0\0"s, { { "Wave", { "*.wav" } } } },
        { "Empty", "\0\0"s, {} },
    };
    // The parser gets a bare pointer without a length, so only the zero bytes in the list can tell
    // it where to stop.
    for (const ParseCase& c : cases)
        EXPECT_EQ(core::parse_filter_list(c.list.data()), c.expected) << c.name;
    EXPECT_TRUE(core::parse_filter_list(nullptr).empty());
}

struct ListCase {
    const char* name;
    std::vector<std::string> patterns;
    const char* file;
    // What the callback answers when the filter asks whether the file is a program.
    bool is_program;
    bool listed;
};

TEST(FileFilters, WhatAFilterLists)
{
    const std::vector<std::string> wave { "*.wav" };
    const std::vector<std::string> programs { "*.exe", "*.com", "*.bat", "*.pif" };
    const ListCase cases[] = {
        { "WaveLowerCase", wave, "chime.wav", false, true },
        { "WaveUpperCase", wave, "chime.WAV", false, true },
        { "WaveMixedCase", wave, "Chime.Wav", false, true },
        { "WaveOtherExtension", wave, "chime.mp3", false, false },
        { "WaveOnlyAsPrefix", wave, "chime.wav.bak", false, false },
        { "WaveNeverListsPrograms", wave, "backup", true, false },
        { "ProgramExtensionAnyCase", programs, "SETUP.EXE", false, true },
        { "BatchFile", programs, "nightly.bat", false, true },
        { "ProgramWithoutExtension", programs, "backup", true, true },
        { "ScriptWithOtherExtension", programs, "report.sh", true, true },
        { "PlainFileUnderProgramFilter", programs, "notes.txt", false, false },
        { "StarDotStarListsNamesWithoutDot", { "*.*" }, "README", false, true },
        { "QuestionMark", { "log?.txt" }, "LOG1.TXT", false, true },
    };
    for (const ListCase& c : cases) {
        FileFilter filter { "F", c.patterns };
        // With the callback saying yes, "backup" is listed under the program patterns though it
        // matches none of them, but not under *.wav.
        EXPECT_EQ(core::filter_lists(filter, c.file, [&] { return c.is_program; }), c.listed)
            << c.name;
    }
}

TEST(FileFilters, ProgramFileIsAnExecuteBitOrAScriptLine)
{
    namespace fs = std::filesystem;
    TempDir dir;
    // Permissions are set after writing and replace what the file was created with, so the result
    // does not depend on the umask.
    auto make = [&](const std::string& name, std::string_view bytes, fs::perms perms) {
        write_bytes(dir.file(name), bytes);
        fs::permissions(dir.file(name), perms);
        return dir.file(name);
    };
    const fs::perms plain = fs::perms::owner_read | fs::perms::owner_write;
    // The literal is split because a hex escape takes in every hex digit after it, and the E of
    // ELF is one.
    make("backup",
        "\x7f"
        "ELF",
        plain | fs::perms::owner_exec);
    make("group-run", "x", plain | fs::perms::group_exec);
    make("report", "#!/bin/sh\necho hi\n", plain);
    make("notes.txt", "#not a script\n", plain);
    make("empty", "", plain);
    fs::create_symlink(dir.file("backup"), dir.file("link-to-backup"));
    // A folder normally has execute bits too, so this row shows that the bits alone are not
    // enough.
    fs::create_directory(dir.file("folder"));

    struct Case {
        const char* name;
        bool expected;
    };
    const Case cases[] = {
        { "backup", true },
        { "group-run", true },
        { "report", true },
        { "notes.txt", false },
        { "empty", false },
        { "link-to-backup", true },
        { "folder", false },
        { "missing", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::is_program_file(dir.file(c.name)), c.expected) << c.name;
}

} // namespace
