// Fuzz target over a load and a save of one schedule set on arbitrary schedule file contents. An
// input is two bytes, the set number (1 to 32767) and which entry to change, then the file's
// bytes. The set is loaded, the entry switched over and renamed, and the set saved.
// Properties: the save changes no byte outside the first sections of the set's five names (a last
// line without a line end may get CRLF), and a load after the save gives back what was saved.
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/fuzz/plain_ini_lines.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using fuzz_support::check;
using profile::kByteOrderMark;

// A folder of the process's own for the schedule file, removed when the process ends.
class FuzzFolder {
public:
    FuzzFolder()
        : m_folder(std::filesystem::temp_directory_path()
            / ("korvalen-schedule-fuzz-" + std::to_string(::getpid())))
        , m_schedule((m_folder / "KORVALEN.INI").string())
    {
        std::filesystem::create_directories(m_folder);
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    const std::string& schedule() const { return m_schedule; }

private:
    std::filesystem::path m_folder;
    std::string m_schedule;
};

const std::string& schedule_path()
{
    static const FuzzFolder folder;
    return folder.schedule();
}

std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The bytes of every line outside the first section of each of the set's names.
std::string outside_the_set(std::string_view file, int set)
{
    const std::vector<fuzz_support::PlainLine> lines = fuzz_support::plain_lines(file);
    std::vector<bool> inside(lines.size(), false);
    for (int entry = 1; entry <= kEntryCount; ++entry) {
        const std::string name
            = "Schedule" + std::to_string(set) + "-Entry" + std::to_string(entry);
        const fuzz_support::Region region = fuzz_support::first_section(lines, name);
        for (std::size_t i = region.begin; i < region.end; ++i)
            inside[i] = true;
    }
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!inside[i])
            bytes += lines[i].bytes;
    }
    return bytes;
}

// What a load is expected to give back of a saved entry: the switches as the file holds them.
bool same_as_saved(const SCHED_S& saved, const SCHED_S& loaded)
{
    return std::strcmp(saved.title, loaded.title) == 0
        && std::strcmp(saved.program, loaded.program) == 0
        && (saved.enabled != 0) == (loaded.enabled != 0)
        && (saved.skip_next != 0) == (loaded.skip_next != 0)
        && (saved.run_once != 0) == (loaded.run_once != 0)
        && (saved.alarm_only != 0) == (loaded.alarm_only != 0)
        && (saved.catch_up != 0) == (loaded.catch_up != 0) && saved.hour == loaded.hour
        && saved.min == loaded.min && (saved.pm == 1) == (loaded.pm == 1)
        && std::memcmp(saved.valid_days, loaded.valid_days, sizeof saved.valid_days) == 0;
}

// Times of two digits or fewer are written as they read; longer ones are cut by the Time limit.
bool time_fits(const SCHED_S& entry)
{
    return entry.hour >= 0 && entry.hour <= 99 && entry.min >= 0 && entry.min <= 99;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int set = data[0] % 4 + 1; // few sets, so that the file's sections are often the set's
    const int changed = data[1] % kEntryCount;
    const std::string_view file(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string& path = schedule_path();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(file.data(), static_cast<std::streamsize>(file.size()));
    std::strcpy(szIniFile, path.c_str());
    nSchedule = static_cast<std::int16_t>(set);

    LoadSchedule();
    SCHED_S& entry = TheSched[changed];
    entry.enabled = entry.enabled ? 0 : 1;
    std::snprintf(entry.title, sizeof entry.title, "Fuzz %d", changed + 1);
    SaveSchedule();

    // The byte order mark belongs to no line, to the reader as here.
    const std::string written = read_bytes(path);
    std::string_view before = file;
    std::string_view after = written;
    if (before.starts_with(kByteOrderMark)) {
        check(after.starts_with(kByteOrderMark), "the byte order mark is kept");
        before.remove_prefix(kByteOrderMark.size());
        after.remove_prefix(kByteOrderMark.size());
    }
    std::string kept = outside_the_set(before, set);
    if (written != file && fuzz_support::open_at_end(fuzz_support::plain_lines(kept)))
        kept += "\r\n";
    check(outside_the_set(after, set) == kept, "a save changes no byte outside the set's sections");

    SCHED_S saved[kEntryCount];
    std::memcpy(saved, TheSched, sizeof saved);
    LoadSchedule();
    for (int index = 0; index < kEntryCount; ++index) {
        if (time_fits(saved[index]))
            check(same_as_saved(saved[index], TheSched[index]), "a load gives back what was saved");
    }
    return 0;
}
