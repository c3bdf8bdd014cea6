// Running WinMain on the test bed. WinMain finds its schedule file beside the test executable,
// a file that every test process shares, so each test owns one schedule set: ScheduleSet clears
// that set's sections before and after the test, and the file's writes keep the other sets.
#pragma once

#include "app/globals.h"
#include "app/path_names.h"
#include "platform/win16.h"
#include "schedule/schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace app_test {

// The schedule file as WinMain finds it.
inline std::string shared_schedule_file()
{
    char module_path[kPathSize] = {};
    const int length = GetModuleFileName(0, module_path, kPathSize - 1);
    return compose_path_names(
        std::string_view(module_path, static_cast<std::size_t>(length)), "KORVALEN")
        .schedule_file;
}

class ScheduleSet {
public:
    explicit ScheduleSet(int set)
        : m_set(set)
        , m_file(shared_schedule_file())
    {
        clear();
    }
    ~ScheduleSet() { clear(); }
    ScheduleSet(const ScheduleSet&) = delete;
    ScheduleSet& operator=(const ScheduleSet&) = delete;

    int number() const { return m_set; }
    std::string command_line() const { return std::to_string(m_set); }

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

private:
    std::string section(int entry) const
    {
        return "Schedule" + std::to_string(m_set) + "-Entry" + std::to_string(entry);
    }
    void clear() const
    {
        for (int entry = 1; entry <= kEntryCount; ++entry)
            WritePrivateProfileString(section(entry).c_str(), nullptr, nullptr, m_file.c_str());
    }

    int m_set;
    std::string m_file;
};

// The shell's globals as a freshly started copy has them.
inline void reset_shell_globals(std::int16_t current_pgm = 0)
{
    nSchedule = 1;
    nCurrentPgm = current_pgm;
    hWndMain = 0;
    hDlgMAINDSP = 0;
    hDlgCHGDSP = 0;
}

inline std::int16_t run_win_main(std::string command_line)
{
    return WinMain(1, 0, command_line.data(), SW_SHOWNORMAL);
}

} // namespace app_test
