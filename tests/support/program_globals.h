// The program's process-wide globals as a freshly started copy has them, and WinMain run on the
// test bed with a command line.
#pragma once

#include "panels/browse_file.h"
#include "platform/win16.h"
#include "print/print_schedule.h"
#include "program/globals.h"
#include "schedule/schedule.h"

#include <cstdint>
#include <string>

namespace program_test {

inline void reset_program_globals(std::int16_t current_pgm = 0)
{
    szAppName[0] = szWinTitle[0] = szIniFile[0] = szHelpFileName[0] = szString[0] = '\0';
    szNewFileName[0] = '\0';
    hInst = 0;
    hWndMain = 0;
    hHourGlass = 0;
    lpfnMAINDSPMsgProc = nullptr;
    lpfnCHGDSPMsgProc = nullptr;
    hDlgMAINDSP = 0;
    hDlgCHGDSP = 0;
    bSaveFailureTold = false;
    nCurrentPgm = current_pgm;
    for (SCHED_S& entry : TheSched)
        entry = SCHED_S {};
    nSchedule = 1;
    bAbort = 0;
    hAbortDlgWnd = 0;
    hSaveCursor = 0;
}

inline std::int16_t run_win_main(std::string command_line)
{
    return WinMain(1, 0, command_line.data(), SW_SHOWNORMAL);
}

} // namespace program_test
