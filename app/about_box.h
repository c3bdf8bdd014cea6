// The About box.
#pragma once

#include "platform/win16.h"

#include <string>
#include <string_view>

BOOL ABOUTMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);

// Runs the About box over hWnd, then gives the focus back to last_focus.
void show_about_box(HWND hWnd, HWND last_focus);

// What the box shows as the software date: the build identification after its first blank,
// or the compile date when it holds no blank.
std::string software_date(std::string_view build_id, std::string_view compile_date);
