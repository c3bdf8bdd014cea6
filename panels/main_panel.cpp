#include "panels/main_panel.h"

#include "panels/center.h"
#include "program/command_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"

namespace {

BOOL on_init_dialog(HWND hWndDlg)
{
    for (int i = 0; i < kEntryCount; ++i) {
        SetDlgItemText(hWndDlg, kFirstProgramBox + i, TheSched[i].title);
        CheckDlgButton(hWndDlg, kFirstProgramBox + i, static_cast<UINT>(TheSched[i].enabled));
    }
    SetFocus(GetDlgItem(hWndDlg, kFirstProgramBox + nCurrentPgm));
    cwCenter2(hWndDlg, 0);
    // FALSE keeps the focus where it was put instead of on the first tab stop.
    return FALSE;
}

// Enter arrives as IDOK, as no push button takes it, and opens the focused entry for change.
// Posted: the change command destroys this panel.
void on_enter_key(HWND hWndDlg)
{
    const HWND focus = GetFocus();
    const int entry = GetDlgCtrlID(focus) - kFirstProgramBox;
    if (IsChild(hWndDlg, focus) && entry >= 0 && entry < kEntryCount)
        PostMessage(hWndMain, WM_COMMAND, static_cast<WPARAM>(IDM_CHANGE1 + entry), 0);
}

// The box has toggled itself; the stored flag is flipped, not read back from the box. The main
// window then brings the box's tip (its next run) up to date.
BOOL on_command(HWND hWndDlg, WPARAM wParam, LPARAM lParam)
{
    if (wParam == IDOK) {
        on_enter_key(hWndDlg);
        return TRUE;
    }
    const int entry = static_cast<int>(wParam) - kFirstProgramBox;
    if (entry < 0 || entry >= kEntryCount || HIWORD(lParam) != BN_CLICKED)
        return TRUE;
    TheSched[entry].enabled = TheSched[entry].enabled == 0 ? 1 : 0;
    SaveSchedule();
    SendMessage(hWndMain, WM_COMMAND, IDM_ENTRYSWITCHED, entry);
    return TRUE;
}

// The panel never closes itself: the IDCANCEL posted here, as Escape's, does nothing.
BOOL on_close(HWND hWndDlg)
{
    PostMessage(hWndDlg, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

} // namespace

BOOL MAINDSPMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam)
{
    switch (Message) {
    case WM_INITDIALOG:
        return on_init_dialog(hWndDlg);
    case WM_COMMAND:
        return on_command(hWndDlg, wParam, lParam);
    case WM_CLOSE:
        return on_close(hWndDlg);
    case WM_DESTROY:
        return TRUE;
    default:
        return FALSE;
    }
}
