// The History window: what became of the running set's due moments, newest first, one record
// a line in plain words.
#pragma once

#include "platform/win16.h"

BOOL HISTORYMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);

// Runs the History window over hWnd, then gives the focus back to last_focus. It is modal, as
// the About box is: the time check goes on in its loop.
void show_history_box(HWND hWnd, HWND last_focus);
