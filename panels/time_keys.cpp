#include "panels/time_keys.h"

#include "program/control_ids.h"

namespace {

bool held(int virtual_key) { return GetKeyState(virtual_key) < 0; }

} // namespace

BOOL TranslateTimeKey(HWND hDlg, const MSG* msg)
{
    if (msg->message != WM_KEYDOWN || (msg->wParam != VK_UP && msg->wParam != VK_DOWN)
        || !held(VK_CONTROL) || held(VK_MENU))
        return FALSE;
    if (msg->hwnd != hDlg && !IsChild(hDlg, msg->hwnd))
        return FALSE;
    const HWND arrows = GetDlgItem(hDlg, held(VK_SHIFT) ? kMinuteArrows : kHourArrows);
    const WPARAM code = msg->wParam == VK_UP ? SB_LINEUP : SB_LINEDOWN;
    SendMessage(hDlg, WM_VSCROLL, code, MAKELONG(0, arrows));
    return TRUE;
}
