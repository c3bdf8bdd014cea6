// The program list panel: one auto check box per schedule entry, ticked while it is enabled.
#pragma once

#include "platform/win16.h"
#include "program/control_ids.h"

BOOL MAINDSPMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);
