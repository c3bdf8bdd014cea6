// One schedule set's five sections in one schedule file, written and read back by a test
// through the profile functions, as the program would find them.
#pragma once

#include "platform/win16.h"
#include "schedule/schedule.h"

#include <string>
#include <utility>

namespace program_test {

class ScheduleSections {
public:
    ScheduleSections(std::string file, int set)
        : m_file(std::move(file))
        , m_set(set)
    {
    }

    const std::string& file() const { return m_file; }
    int set() const { return m_set; }

    // entry counts from 1, as in the file.
    void write(int entry, const char* key, const char* value) const
    {
        WritePrivateProfileString(section(entry).c_str(), key, value, m_file.c_str());
    }
    std::string read(int entry, const char* key) const
    {
        char value[300] = {};
        GetPrivateProfileString(
            section(entry).c_str(), key, "(missing)", value, sizeof value, m_file.c_str());
        return value;
    }
    // Removes the set's five sections; other sets' stay.
    void clear() const
    {
        for (int entry = 1; entry <= kEntryCount; ++entry)
            WritePrivateProfileString(section(entry).c_str(), nullptr, nullptr, m_file.c_str());
    }

private:
    std::string section(int entry) const
    {
        return "Schedule" + std::to_string(m_set) + "-Entry" + std::to_string(entry);
    }

    std::string m_file;
    int m_set;
};

// An enabled entry as the schedule file holds it.
struct EntryLines {
    const char* title;
    const char* time; // "06:05PM"
    const char* days; // "MW"
    const char* alarm = "1";
    const char* program = "";
    const char* ignore_next = "0";
    const char* run_once = "0";
};

// entry counts from 1, as in the file.
inline void write_entry(const ScheduleSections& sections, int entry, const EntryLines& lines)
{
    sections.write(entry, "Title", lines.title);
    sections.write(entry, "Program", lines.program);
    sections.write(entry, "Enabled", "1");
    sections.write(entry, "IgnoreNext", lines.ignore_next);
    sections.write(entry, "RunOnce", lines.run_once);
    sections.write(entry, "Alarm", lines.alarm);
    sections.write(entry, "Time", lines.time);
    sections.write(entry, "Days", lines.days);
}

} // namespace program_test
