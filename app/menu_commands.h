// The main window's commands (WM_COMMAND).
#pragma once

#include "platform/win16.h"

// Runs the command `wParam`. last_focus is the window that had the focus when the command
// arrived; the modal commands give it back. Ids that are no command go to DefWindowProc.
LRESULT on_command(HWND hWnd, WPARAM wParam, LPARAM lParam, HWND last_focus);
