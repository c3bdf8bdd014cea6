#include "app/check_timer.h"
#include "app/exit_codes.h"
#include "app/main_window_size.h"
#include "app/message_loop.h"
#include "app/path_names.h"
#include "app/set_number.h"
#include "app/window_class.h"
#include "panels/change_panel.h"
#include "panels/main_panel.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/check_times.h"
#include "scheduler/entry_tips.h"
#include "scheduler/missed_runs.h"
#include "scheduler/run_history.h"

#include <cstdio>
#include <cstring>

namespace {

void start_up_message(LPCSTR text) { MessageBox(0, text, nullptr, MB_ICONEXCLAMATION); }

HWND create_main_window()
{
    const DWORD base_units = GetDialogBaseUnits();
    const int nWndx = LOWORD(base_units);
    const int nWndy = HIWORD(base_units);
    return CreateWindow(szAppName, szWinTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
        kMainLeft * nWndx / 4, kMainTop * nWndy / 8, kMainWidth * nWndx / 4,
        kMainHeight * nWndy / 8, 0, 0, hInst, nullptr);
}

UINT start_check_timer()
{
    if (aim_check_timer())
        return kCheckTimerId;
    MessageBox(hWndMain, "Error setting timer", nullptr, MB_OK);
    return 0;
}

// Start-up stops: the hidden main window, the class and the claim on the set go.
std::int16_t give_up_start(std::int16_t exit_code)
{
    DestroyWindow(hWndMain);
    hWndMain = 0;
    CwUnRegisterClasses();
    ReleaseScheduleSet();
    return exit_code;
}

// Said once, over the running window: the set runs, but nothing keeps a second copy off it.
void tell_set_not_marked_open()
{
    std::snprintf(szString, sizeof szString,
        "Schedule set %d cannot be marked as open in %s.sets.lock: a program that is not "
        "Korvalen holds a lock there.\nKorvalen runs the set anyway. Until that program ends, do "
        "not open set %d in a second Korvalen window, or its entries may run twice.",
        nSchedule, szIniFile, nSchedule);
    MessageBox(hWndMain, szString, "Korvalen", MB_OK | MB_ICONEXCLAMATION);
}

void make_panel_procedures()
{
    lpfnMAINDSPMsgProc = MakeProcInstance(MAINDSPMsgProc, hInst);
    if (lpfnMAINDSPMsgProc == nullptr)
        start_up_message("Error creating main dialog proc");
    lpfnCHGDSPMsgProc = MakeProcInstance(CHGDSPMsgProc, hInst);
    if (lpfnCHGDSPMsgProc == nullptr)
        start_up_message("Error creating change dialog proc");
}

void free_panel_procedures()
{
    FreeProcInstance(lpfnMAINDSPMsgProc);
    FreeProcInstance(lpfnCHGDSPMsgProc);
}

} // namespace

std::int16_t WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    std::strcpy(szAppName, "KORVALEN");
    hInst = hInstance;
    if (hPrevInstance == 0 && nCwRegisterClasses() == -1) {
        start_up_message("Error registering class");
        return kExitClassNotRegistered;
    }
    hHourGlass = LoadCursor(0, IDC_WAIT);
    if (lpszCmdLine != nullptr)
        nSchedule = set_number_from_command_line(lpszCmdLine);
    std::snprintf(szWinTitle, sizeof szWinTitle, "Korvalen %d", nSchedule);

    hWndMain = create_main_window();
    if (hWndMain == 0) {
        start_up_message("Error creating main window");
        return kExitNoMainWindow;
    }
    if (!MakePathNames())
        return give_up_start(kExitPathTooLong);
    const SetClaim claim = ClaimScheduleSet(szIniFile, nSchedule);
    if (claim == SetClaim::OpenElsewhere) {
        std::snprintf(szString, sizeof szString,
            "Schedule set %d is already open in another Korvalen window.\nSwitch to that window, "
            "or start Korvalen with another set number.",
            nSchedule);
        start_up_message(szString);
        return give_up_start(kExitSetAlreadyOpen);
    }
    LoadSchedule();
    open_run_history();
    find_missed_at_start_up();
    CheckTimes(0);
    note_check_done();
    const UINT uTimer = start_check_timer();
    make_panel_procedures();

    hDlgMAINDSP = CreateDialog(hInst, "MAINDLG", hWndMain, lpfnMAINDSPMsgProc);
    if (hDlgMAINDSP == 0) {
        start_up_message("Error creating main dialog");
        free_panel_procedures();
        KillTimer(hWndMain, uTimer);
        return give_up_start(kExitNoListPanel);
    }
    show_entry_tips();
    ShowWindow(hWndMain, nCmdShow);
    SetFocus(hDlgMAINDSP);
    if (claim == SetClaim::BlockedByStranger)
        tell_set_not_marked_open();

    const WPARAM exit_code = RunMessageLoop();

    free_panel_procedures();
    KillTimer(hWndMain, uTimer);
    CwUnRegisterClasses();
    ReleaseScheduleSet();
    return static_cast<std::int16_t>(exit_code);
}
