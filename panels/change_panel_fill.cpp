/*
 * Copies the current schedule entry into the change panel's controls, formatting text in the
 * shared buffer szString. InitChangeDlg must set the AM and PM buttons before it calls
 * show_entry_time, which takes the half of the day from those buttons and not from the entry. The
 * filled state is noted last, so that it covers every control set here.
 */
#include "panels/change_panel_fill.h"

#include "panels/change_panel.h"
#include "program/globals.h"

#include <cstdio>

void show_entry_time(HWND hWndDlg, const SCHED_S& entry)
{
    std::snprintf(szString, sizeof szString, "%02d:%02d", entry.hour, entry.min);
    SetDlgItemText(hWndDlg, kTimeStatic, szString);
    const char* half = IsDlgButtonChecked(hWndDlg, kPmButton) ? "PM" : "AM";
    // Overwrites the padded text: 7 and 5 give "07:05" above and "7:05 PM" here.
    std::snprintf(szString, sizeof szString, "%d:%02d %s", entry.hour, entry.min, half);
    SetWindowValue(GetDlgItem(hWndDlg, kTimeStatic), szString);
}

void show_program_label(HWND hWndDlg, const SCHED_S& entry)
{
    SetDlgItemText(hWndDlg, kProgramLabel, entry.alarm_only == 0 ? "Pro&gram:" : "Soun&d:");
}

void InitChangeDlg(HWND hTheWnd)
{
    const SCHED_S& entry = TheSched[nCurrentPgm];
    SetDlgItemText(hTheWnd, kTitleEdit, entry.title);
    SetDlgItemText(hTheWnd, kProgramEdit, entry.program);
    // The seven day boxes need consecutive ids, in the order of valid_days.
    for (int day = 0; day < 7; ++day)
        CheckDlgButton(hTheWnd, kFirstDayBox + day, entry.valid_days[day]);
    CheckDlgButton(hTheWnd, kSkipNextBox, static_cast<UINT>(entry.skip_next));
    CheckDlgButton(hTheWnd, kRunOnceBox, static_cast<UINT>(entry.run_once));
    CheckDlgButton(hTheWnd, kAlarmOnlyBox, static_cast<UINT>(entry.alarm_only));
    CheckDlgButton(hTheWnd, kCatchUpBox, static_cast<UINT>(entry.catch_up));
    // Checks one of the pair and clears the other, which may be set from an earlier entry.
    CheckRadioButton(hTheWnd, kAmButton, kPmButton, entry.pm == 1 ? kPmButton : kAmButton);
    show_entry_time(hTheWnd, entry);
    show_program_label(hTheWnd, entry);
    // nCurrentPgm counts from 0, so index 0 reads "Entry 1".
    std::snprintf(szString, sizeof szString, "Entry %d", nCurrentPgm + 1);
    SetDlgItemText(hTheWnd, kEntryLabel, szString);
    note_change_panel_filled(hTheWnd);
}
