#include "panels/change_panel.h"

#include "panels/browse_file.h"
#include "panels/center.h"
#include "panels/change_panel_fill.h"
#include "panels/time_arrows.h"
#include "program/command_ids.h"
#include "program/globals.h"
#include "schedule/entry_title.h"
#include "schedule/schedule.h"

#include <cstdio>
#include <cstring>

namespace {

// The time display read back: room for the panel's own "hh:mm" form.
constexpr int kTimeTextSize = 10;

SCHED_S& current_entry() { return TheSched[nCurrentPgm]; }

// When an entry is due: Ok gives it a new turn for the day only when this changed, so that
// mending the title or program of an entry that has just run does not run it again.
struct DueTime {
    std::int16_t hour, min, pm;
    std::uint8_t days[7];
    bool operator==(const DueTime&) const = default;
};

DueTime due_time_of(const SCHED_S& entry)
{
    DueTime due { entry.hour, entry.min, entry.pm, {} };
    std::memcpy(due.days, entry.valid_days, sizeof due.days);
    return due;
}

// The edited entry's due time as the panel opened it; the arrows step the entry itself.
DueTime g_opened_due {};

BOOL on_init_dialog(HWND hWndDlg)
{
    // The edits take no more than Ok stores, so nothing is cut unseen.
    SendDlgItemMessage(hWndDlg, kTitleEdit, EM_LIMITCHARACTERS, kTitleMax, 0);
    SendDlgItemMessage(hWndDlg, kProgramEdit, EM_LIMITTEXT, kProgramMax, 0);
    InitChangeDlg(hWndDlg);
    g_opened_due = due_time_of(current_entry());
    cwCenter2(hWndDlg, 0);
    // TRUE: the dialog manager puts the focus on the first tab stop, the Title edit.
    return TRUE;
}

// No push button is the default, so Enter arrives as IDOK unless Ok or Cancel has the focus;
// elsewhere it moves on like Tab.
void on_enter_key(HWND hWndDlg)
{
    const int focus_id = GetDlgCtrlID(GetFocus());
    if (focus_id == kOkButton || focus_id == kCancelButton)
        PostMessage(hWndDlg, WM_COMMAND, static_cast<WPARAM>(focus_id), 0);
    else
        PostMessage(hWndDlg, WM_NEXTDLGCTL, 0, 0);
}

UINT checked(HWND hWndDlg, int id) { return IsDlgButtonChecked(hWndDlg, id) ? 1 : 0; }

// The main window destroys this panel before the SendMessage returns; nothing may follow it.
void back_to_list_panel() { SendMessage(hWndMain, WM_COMMAND, IDM_MAINDSP, 0); }

void on_ok(HWND hWndDlg)
{
    SCHED_S& entry = current_entry();
    GetDlgItemText(hWndDlg, kTitleEdit, entry.title, sizeof entry.title);
    cut_title(entry.title);
    GetDlgItemText(hWndDlg, kProgramEdit, entry.program, kProgramMax + 1);
    for (int day = 0; day < 7; ++day)
        entry.valid_days[day] = static_cast<std::uint8_t>(checked(hWndDlg, kFirstDayBox + day));
    entry.skip_next = static_cast<std::int16_t>(checked(hWndDlg, kSkipNextBox));

    GetDlgItemText(hWndDlg, kTimeStatic, szString, kTimeTextSize);
    int hour = entry.hour;
    int min = entry.min;
    std::sscanf(szString, "%d:%d", &hour, &min);
    entry.hour = static_cast<std::int16_t>(hour);
    entry.min = static_cast<std::int16_t>(min);

    entry.run_once = static_cast<std::int16_t>(checked(hWndDlg, kRunOnceBox));
    entry.alarm_only = static_cast<std::int16_t>(checked(hWndDlg, kAlarmOnlyBox));
    entry.catch_up = static_cast<std::int16_t>(checked(hWndDlg, kCatchUpBox));
    entry.pm = static_cast<std::int16_t>(checked(hWndDlg, kPmButton));
    // enabled stays as it is: the list panel switches it.
    if (due_time_of(entry) != g_opened_due)
        forget_last_turn(entry);
    SaveSchedule();
    back_to_list_panel();
}

// Drops every change that the file does not hold, the arrows' and Alarm only's included. The
// entries keep their turns of the day, so none that has run runs again.
void on_cancel()
{
    ReloadSchedule();
    back_to_list_panel();
}

void on_alarm_only(HWND hWndDlg, LPARAM lParam)
{
    if (HIWORD(static_cast<DWORD>(lParam)) != BN_CLICKED)
        return;
    SCHED_S& entry = current_entry();
    entry.alarm_only = static_cast<std::int16_t>(IsDlgButtonChecked(hWndDlg, kAlarmOnlyBox));
    show_program_label(hWndDlg, entry);
}

// An alarm's sound is given by its bare file name, found beside the executable; a program by
// its full path. The entry itself changes only on Ok.
void on_browse(HWND hWndDlg)
{
    const bool alarm = current_entry().alarm_only != 0;
    if (BrowseFileOpen(hWndDlg, alarm ? kBrowseWaveFile : kBrowseProgram) == 0)
        return;
    const char* shown = szNewFileName;
    if (alarm) {
        if (const char* last_separator = std::strrchr(szNewFileName, '/'))
            shown = last_separator + 1;
    }
    SetDlgItemText(hWndDlg, kProgramEdit, shown);
}

// Escape, and WM_CLOSE, arrive as IDCANCEL and act as the Cancel button, as in any dialog.
BOOL on_command(HWND hWndDlg, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case IDOK:
        on_enter_key(hWndDlg);
        break;
    case kOkButton:
        on_ok(hWndDlg);
        break;
    case IDCANCEL:
    case kCancelButton:
        on_cancel();
        break;
    case kAmButton:
    case kPmButton:
        // The time as read says AM or PM.
        show_entry_time(hWndDlg, current_entry());
        break;
    case kAlarmOnlyBox:
        on_alarm_only(hWndDlg, lParam);
        break;
    case kBrowseButton:
        on_browse(hWndDlg);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL on_close(HWND hWndDlg)
{
    PostMessage(hWndDlg, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

} // namespace

BOOL CHGDSPMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam)
{
    switch (Message) {
    case WM_INITDIALOG:
        return on_init_dialog(hWndDlg);
    case WM_COMMAND:
        return on_command(hWndDlg, wParam, lParam);
    case WM_VSCROLL:
        return on_time_arrow(hWndDlg, wParam, lParam);
    case WM_CLOSE:
        return on_close(hWndDlg);
    case WM_DESTROY:
        return TRUE;
    default:
        return FALSE;
    }
}
