// The program list panel: one auto check box per schedule entry, ticked while it is enabled.
#pragma once

#include "platform/win16.h"

// Check box kFirstProgramBox + i stands for entry i of TheSched.
constexpr int kFirstProgramBox = 101;

BOOL MAINDSPMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);
