// Running WinMain on the test bed. WinMain finds its schedule file beside the test executable,
// a file that every test process shares, so each test owns one schedule set: ScheduleSet clears
// that set's sections before and after the test, and the file's writes keep the other sets.
#pragma once

#include "app/path_names.h"
#include "platform/win16.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "tests/app/schedule_sections.h"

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

class ScheduleSet : public ScheduleSections {
public:
    explicit ScheduleSet(int set)
        : ScheduleSections(shared_schedule_file(), set)
    {
        clear();
    }
    ~ScheduleSet() { clear(); }
    ScheduleSet(const ScheduleSet&) = delete;
    ScheduleSet& operator=(const ScheduleSet&) = delete;

    std::string command_line() const { return std::to_string(set()); }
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
