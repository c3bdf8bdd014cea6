#include "panels/time_keys.h"

#include "panels/change_panel_fill.h"
#include "panels/typed_time.h"
#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"

#include <string>

namespace {

bool held(int virtual_key) { return GetKeyState(virtual_key) < 0; }

// The digits typed on the time since it last did anything else; an arrow, another key, a key
// elsewhere or another panel's time starts a new time.
std::string g_typed_digits;
HWND g_typed_on = 0;

void press_arrow(HWND hDlg, int arrows_id, WPARAM virtual_key)
{
    g_typed_digits.clear();
    const WPARAM code = virtual_key == VK_UP ? SB_LINEUP : SB_LINEDOWN;
    SendMessage(hDlg, WM_VSCROLL, code, MAKELONG(0, GetDlgItem(hDlg, arrows_id)));
}

// Like the arrows, the typed time is written into the entry at once.
void type_digit(HWND hDlg, HWND time, char digit)
{
    if (time != g_typed_on)
        g_typed_digits.clear();
    g_typed_on = time;
    g_typed_digits += digit;
    if (g_typed_digits.size() > 4)
        g_typed_digits = std::string(1, digit);
    const std::optional<TypedTime> typed = typed_time(g_typed_digits);
    if (!typed)
        return;
    SCHED_S& entry = TheSched[nCurrentPgm];
    entry.hour = typed->hour;
    if (typed->min)
        entry.min = *typed->min;
    show_entry_time(hDlg, entry);
}

bool is_arrow(const MSG* msg)
{
    return msg->message == WM_KEYDOWN && (msg->wParam == VK_UP || msg->wParam == VK_DOWN);
}

bool is_digit(const MSG* msg)
{
    return msg->message == WM_CHAR && msg->wParam >= '0' && msg->wParam <= '9' && !held(VK_MENU);
}

} // namespace

BOOL TranslateTimeKey(HWND hDlg, const MSG* msg)
{
    if (msg->hwnd != hDlg && !IsChild(hDlg, msg->hwnd))
        return FALSE;
    const bool on_time = msg->hwnd == GetDlgItem(hDlg, kTimeStatic);
    if (on_time && is_digit(msg)) {
        type_digit(hDlg, msg->hwnd, static_cast<char>(msg->wParam));
        return TRUE;
    }
    // A digit's own key-down comes before its character and leaves the digits typed so far.
    const bool digit_key = msg->message == WM_KEYDOWN && msg->wParam >= '0' && msg->wParam <= '9';
    if ((msg->message == WM_KEYDOWN || msg->message == WM_CHAR) && !digit_key)
        g_typed_digits.clear();
    if (!is_arrow(msg) || held(VK_MENU) || !(held(VK_CONTROL) || on_time))
        return FALSE;
    press_arrow(hDlg, held(VK_SHIFT) ? kMinuteArrows : kHourArrows, msg->wParam);
    return TRUE;
}
