// The main window procedure.
#pragma once

#include "platform/win16.h"

LRESULT WndProc(HWND hWnd, UINT Message, WPARAM wParam, LPARAM lParam);
