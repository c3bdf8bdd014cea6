#include "panels/change_panel.h"

#include "panels/browse_file.h"
#include "panels/center.h"
#include "panels/change_panel_fill.h"
#include "panels/new_entry.h"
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

// The edited entry as the panel was filled with it: its due time, the fields as Ok would read
// them from the controls then, and whether it was a blank entry. The arrows and Alarm only
// change the entry itself, so only this tells what the panel has changed.
DueTime g_opened_due {};
SCHED_S g_opened_shown {};
bool g_opened_blank = false;

BOOL on_init_dialog(HWND hWndDlg)
{
    // The edits take no more than Ok stores, so nothing is cut unseen.
    SendDlgItemMessage(hWndDlg, kTitleEdit, EM_LIMITCHARACTERS, kTitleMax, 0);
    SendDlgItemMessage(hWndDlg, kProgramEdit, EM_LIMITTEXT, kProgramMax, 0);
    InitChangeDlg(hWndDlg);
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

// The fields that the panel edits, as Ok stores them from the controls; the others stay.
void read_shown_entry(HWND hWndDlg, SCHED_S& entry)
{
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
}

bool same_edits(const SCHED_S& a, const SCHED_S& b)
{
    return std::strcmp(a.title, b.title) == 0 && std::strcmp(a.program, b.program) == 0
        && std::memcmp(a.valid_days, b.valid_days, sizeof a.valid_days) == 0
        && a.skip_next == b.skip_next && a.hour == b.hour && a.min == b.min
        && a.run_once == b.run_once && a.alarm_only == b.alarm_only && a.catch_up == b.catch_up
        && a.pm == b.pm;
}

void on_ok(HWND hWndDlg)
{
    save_change_panel(hWndDlg);
    back_to_list_panel();
}

void on_cancel()
{
    discard_change_panel();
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

void note_change_panel_filled(HWND hWndDlg)
{
    const SCHED_S& entry = current_entry();
    g_opened_due = due_time_of(entry);
    g_opened_blank = is_blank_entry(entry, nCurrentPgm);
    g_opened_shown = entry;
    read_shown_entry(hWndDlg, g_opened_shown);
}

bool change_panel_holds_changes(HWND hWndDlg)
{
    SCHED_S shown = current_entry();
    read_shown_entry(hWndDlg, shown);
    return !same_edits(shown, g_opened_shown);
}

// enabled stays as it is, as the list panel switches it; only a blank entry that is saved off
// with a day to run on is offered to be switched on, or it would never run.
void save_change_panel(HWND hWndDlg)
{
    SCHED_S& entry = current_entry();
    read_shown_entry(hWndDlg, entry);
    if (due_time_of(entry) != g_opened_due)
        forget_last_turn(entry);
    if (g_opened_blank && entry.enabled == 0 && has_a_day(entry)
        && ask_to_switch_on(hWndDlg, nCurrentPgm))
        entry.enabled = 1;
    SaveSchedule();
}

// Drops every change that the file does not hold, the arrows' and Alarm only's included. The
// entries keep their turns of the day, so none that has run runs again.
void discard_change_panel() { ReloadSchedule(); }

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
