/*
 * Starts the program, runs its message loop and cleans up after it. WinMain builds the hidden main
 * window, finds the schedule's path and claims the set before it loads or runs anything. It then
 * makes the first check, starts the timer and opens the list panel, and only after that shows the
 * window. Failures once the window exists leave through give_up_start, which undoes what was set
 * up and passes on an exit code. The steps share the globals hInst, szAppName, szIniFile,
 * nSchedule and hWndMain, so their order matters.
 */
#include "app/check_timer.h"
#include "app/entry_menu_titles.h"
#include "app/exit_codes.h"
#include "app/main_window_place.h"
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
#include "scheduler/snoozes.h"

#include <cstdio>
#include <cstring>

namespace {

void start_up_message(LPCSTR text) { MessageBox(0, text, nullptr, MB_ICONEXCLAMATION); }

HWND create_main_window()
{
    // Sizes are in dialog units, a quarter of the base width and an eighth of the base height.
    // Multiplying before dividing keeps the fraction: 100 units at a base width of 7 give 175
    // pixels, not 100.
    const DWORD base_units = GetDialogBaseUnits();
    const int nWndx = LOWORD(base_units);
    const int nWndy = HIWORD(base_units);
    return CreateWindow(szAppName, szWinTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
        kMainLeft * nWndx / 4, kMainTop * nWndy / 8, kMainWidth * nWndx / 4,
        kMainHeight * nWndy / 8, 0, 0, hInst, nullptr);
}

// Before the window is shown: it stands off from the windows of the copies open before it.
void cascade_main_window(int slot)
{
    RECT usual {};
    GetWindowRect(hWndMain, &usual);
    // With a base height of 16, each unit of kCascadeStep is 2 pixels.
    const int step_px = kCascadeStep * HIWORD(GetDialogBaseUnits()) / 8;
    const POINT origin = cascaded_main_window_origin(
        usual, slot, step_px, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Only the origin changes. FALSE skips the repaint, which a hidden window does not need.
    MoveWindow(
        hWndMain, origin.x, origin.y, usual.right - usual.left, usual.bottom - usual.top, FALSE);
}

// The box for a launch of a set whose open copy did not answer the call to come forward.
void tell_set_open_elsewhere()
{
    std::snprintf(szString, sizeof szString,
        "Schedule set %d is already open in another Korvalen window, which does not answer.\n"
        "Switch to that window, or start Korvalen with another set number.",
        nSchedule);
    start_up_message(szString);
}

UINT start_check_timer()
{
    if (aim_check_timer())
        return kCheckTimerId;
    MessageBox(hWndMain, "Error setting timer", nullptr, MB_OK);
    // Start-up goes on without the timer, so a failure here does not end the program.
    return 0;
}

// Start-up stops: the hidden main window, the class and the claim on the set go.
std::int16_t give_up_start(std::int16_t exit_code)
{
    // The window goes first, because a class cannot be unregistered while a window of it exists.
    DestroyWindow(hWndMain);
    hWndMain = 0;
    CwUnRegisterClasses();
    // Also reached from the path failure, before a claim has been made.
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

// Must run before CreateDialog is given either pointer. A failure is only reported here; the list
// panel's creation decides whether start-up stops.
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
    // Comes first because the class, its icon and menu, and the main window are all looked up by
    // this name.
    std::strcpy(szAppName, "KORVALEN");
    hInst = hInstance;
    // Under 16-bit Windows a previous instance has already registered the class, so only the first
    // one does.
    if (hPrevInstance == 0 && nCwRegisterClasses() == -1) {
        start_up_message("Error registering class");
        return kExitClassNotRegistered;
    }
    hHourGlass = LoadCursor(0, IDC_WAIT);
    if (lpszCmdLine != nullptr)
        nSchedule = set_number_from_command_line(lpszCmdLine);
    // Made after the command line is read, so the title shows the set actually opened.
    std::snprintf(szWinTitle, sizeof szWinTitle, "Korvalen %d", nSchedule);

    hWndMain = create_main_window();
    if (hWndMain == 0) {
        start_up_message("Error creating main window");
        return kExitNoMainWindow;
    }
    if (!MakePathNames())
        return give_up_start(kExitPathTooLong);
    // The claim needs szIniFile from MakePathNames and must precede LoadSchedule and CheckTimes,
    // or a second copy could run the same entries.
    const SetClaim claim = ClaimScheduleSet(szIniFile, nSchedule);
    if (claim == SetClaim::OpenElsewhere) {
        // A copy that answers is brought forward and this one leaves quietly; the box is for one
        // that does not.
        if (ActivateScheduleSet(szIniFile, nSchedule))
            return give_up_start(kExitSetBroughtForward);
        tell_set_open_elsewhere();
        return give_up_start(kExitSetAlreadyOpen);
    }
    // With BlockedByStranger the set still runs, but this copy does not listen for calls to come
    // forward.
    if (claim == SetClaim::Held)
        ListenForScheduleSet(szIniFile, nSchedule, hWndMain);
    cascade_main_window(ScheduleSetWindowSlot());
    LoadSchedule();
    open_run_history();
    // Missed runs are looked for before the check and note_check_done follows it, the same order
    // on_timer keeps.
    find_missed_at_start_up();
    restore_snoozes();
    CheckTimes(0);
    note_check_done();
    const UINT uTimer = start_check_timer();
    make_panel_procedures();

    // Created here rather than through show_list_panel, so that a failure can end start-up with
    // its own exit code.
    hDlgMAINDSP = CreateDialog(hInst, "MAINDLG", hWndMain, lpfnMAINDSPMsgProc);
    if (hDlgMAINDSP == 0) {
        start_up_message("Error creating main dialog");
        free_panel_procedures();
        KillTimer(hWndMain, uTimer);
        return give_up_start(kExitNoListPanel);
    }
    show_entry_tips();
    show_entry_titles_in_menu();
    ShowWindow(hWndMain, nCmdShow);
    SetFocus(hDlgMAINDSP);
    // Waits until the window is shown, since the box is owned by it.
    if (claim == SetClaim::BlockedByStranger)
        tell_set_not_marked_open();

    const WPARAM exit_code = RunMessageLoop();

    free_panel_procedures();
    KillTimer(hWndMain, uTimer);
    CwUnRegisterClasses();
    // Gives up the set's claim last, once the loop has ended and this copy runs no more checks.
    ReleaseScheduleSet();
    return static_cast<std::int16_t>(exit_code);
}
