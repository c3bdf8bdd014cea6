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

// The box has toggled itself; the stored flag is flipped, not read back from the box. The main
// window then brings the box's tip (its next run) up to date.
BOOL on_command(WPARAM wParam, LPARAM lParam)
{
    const int entry = static_cast<int>(wParam) - kFirstProgramBox;
    if (entry < 0 || entry >= kEntryCount || HIWORD(lParam) != BN_CLICKED)
        return TRUE;
    TheSched[entry].enabled = TheSched[entry].enabled == 0 ? 1 : 0;
    SaveSchedule();
    SendMessage(hWndMain, WM_COMMAND, IDM_ENTRYSWITCHED, entry);
    return TRUE;
}

// The panel never closes itself: the IDCANCEL posted here does nothing.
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
        return on_command(wParam, lParam);
    case WM_CLOSE:
        return on_close(hWndDlg);
    case WM_DESTROY:
        return TRUE;
    default:
        return FALSE;
    }
}
