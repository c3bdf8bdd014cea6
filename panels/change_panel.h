// The change panel: edits every field of entry nCurrentPgm of TheSched.
#pragma once

#include "platform/win16.h"
#include "program/control_ids.h"

BOOL CHGDSPMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);

// Sets every control of the panel hTheWnd from entry nCurrentPgm; also used on an open panel
// whose entry has just been deleted.
void InitChangeDlg(HWND hTheWnd);
