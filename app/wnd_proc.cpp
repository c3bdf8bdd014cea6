#include "app/wnd_proc.h"

#include "app/check_timer.h"
#include "app/menu_commands.h"
#include "app/missed_runs_offer.h"
#include "app/panel_commands.h"
#include "app/unsaved_changes.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/alarm_ringing.h"
#include "scheduler/check_times.h"
#include "scheduler/deferred_save.h"
#include "scheduler/entry_tips.h"
#include "scheduler/missed_runs.h"
#include "scheduler/program_ended.h"
#include "scheduler/run_history.h"
#include "scheduler/snoozes.h"

namespace {

LRESULT on_paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hWnd, &ps);
    SetBkMode(hdc, TRANSPARENT);
    EndPaint(hWnd, &ps);
    return 0;
}

// Any timer's tick runs the check; the check timer's own tick first aims the next one, before
// the check, whose boxes may hold it up for long: the checks nested inside them keep to the wall
// clock's :00 and :30. The history's file is trimmed after the check, so no start waits for it.
// The list's tips follow the clock: a fire window passed, a new day.
LRESULT on_timer(WPARAM timer_id)
{
    if (timer_id == kCheckTimerId) {
        const bool early = tick_is_early(ClockTimeMs());
        aim_check_timer();
        if (early)
            return 0;
    }
    find_missed_before_check();
    CheckTimes(1);
    note_check_done();
    show_entry_tips();
    keep_run_history_bounded();
    return 0;
}

LRESULT on_alarm_timer(WPARAM id)
{
    if (id == kSnoozeTimerId)
        bring_back_snoozes();
    else
        end_rings_past_their_time();
    return 0;
}

// A box owned by the main window is up and its loop waits: an alarm box among them is shown.
LRESULT on_enter_idle()
{
    record_alarms_shown();
    return 0;
}

// The timers stood still while the computer slept: the next tick is aimed at the wall clock again
// and the snoozes that came due meanwhile are looked at.
LRESULT on_power_broadcast(WPARAM event)
{
    note_power_event(event);
    if (event == PBT_APMRESUMESUSPEND) {
        aim_check_timer();
        recheck_snoozes();
    }
    return TRUE;
}

// The timer keeps to the monotonic clock, which a set wall clock leaves where it was.
LRESULT on_time_change()
{
    aim_check_timer();
    return 0;
}

LRESULT on_save_schedule()
{
    SaveSchedule();
    return 0;
}

// An open change panel that holds changes asks first; its Cancel keeps the window open.
LRESULT on_close(HWND hWnd)
{
    if (!may_leave_change_panel())
        return 0;
    destroy_panel(hDlgMAINDSP);
    destroy_panel(hDlgCHGDSP);
    if (hWnd == hWndMain) {
        WinHelp(hWndMain, szHelpFileName, HELP_QUIT, 0);
        PostQuitMessage(0);
    }
    DestroyWindow(hWnd);
    return 0;
}

} // namespace

LRESULT WndProc(HWND hWnd, UINT Message, WPARAM wParam, LPARAM lParam)
{
    // The window that had the focus when the last command arrived; modal commands give it back.
    static HWND LastWnd = 0;
    switch (Message) {
    case WM_CREATE:
    case WM_MOVE:
    case WM_SIZE:
        return 0;
    case WM_PAINT:
        return on_paint(hWnd);
    case WM_TIMER:
        if (wParam == kSnoozeTimerId || wParam == kRingTimerId)
            return on_alarm_timer(wParam);
        return on_timer(wParam);
    case WM_SAVESCHEDULE:
        return on_save_schedule();
    case WM_ENTERIDLE:
        return on_enter_idle();
    case WM_POWERBROADCAST:
        return on_power_broadcast(wParam);
    case WM_TIMECHANGE:
        return on_time_change();
    case WM_OFFERMISSED:
        offer_missed_runs();
        return 0;
    case WM_CLOSE:
        return on_close(hWnd);
    case WM_PROGRAMEND:
        return on_program_end(lParam);
    case WM_COMMAND:
        LastWnd = GetFocus();
        return on_command(hWnd, wParam, lParam, LastWnd);
    default:
        return DefWindowProc(hWnd, Message, wParam, lParam);
    }
}
