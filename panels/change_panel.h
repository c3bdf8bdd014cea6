// The change panel: edits every field of entry nCurrentPgm of TheSched.
#pragma once

#include "platform/win16.h"
#include "program/control_ids.h"

BOOL CHGDSPMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);

// Sets every control of the panel hTheWnd from entry nCurrentPgm; also used on an open panel
// whose entry has just been deleted.
void InitChangeDlg(HWND hTheWnd);

// Notes what the panel shows once it has been filled, the base of change_panel_holds_changes.
void note_change_panel_filled(HWND hWndDlg);

// Whether Ok would store anything other than what the panel showed when it was filled.
bool change_panel_holds_changes(HWND hWndDlg);

// Ok without leaving the panel: stores the entry as the panel shows it and saves the set.
void save_change_panel(HWND hWndDlg);

// Cancel without leaving the panel: drops what the file does not hold.
void discard_change_panel();
