/*
 * Turns a click on a time arrow into a one-step change of the current entry. on_time_arrow picks
 * hour or minute by the scroll bar's id, the stepping functions move and wrap the value, and
 * show_entry_time displays the result.
 */
#include "panels/time_arrows.h"

#include "panels/change_panel.h"
#include "panels/change_panel_fill.h"
#include "program/globals.h"
#include "schedule/schedule.h"

namespace {

std::int16_t stepped(std::int16_t value, WPARAM code)
{
    if (code == SB_LINEUP)
        return static_cast<std::int16_t>(value + 1);
    if (code == SB_LINEDOWN)
        return static_cast<std::int16_t>(value - 1);
    return value;
}

} // namespace

std::int16_t stepped_hour(std::int16_t hour, WPARAM code)
{
    hour = stepped(hour, code);
    // The wrap follows the step: 12 counted up becomes 13 and then 1. The entry's pm is not
    // touched.
    if (hour == 0)
        return 12;
    if (hour == 13)
        return 1;
    return hour;
}

std::int16_t stepped_minute(std::int16_t min, WPARAM code)
{
    min = stepped(min, code);
    if (min == -1)
        return 59;
    if (min == 60)
        return 0;
    return min;
}

// The scroll bar's handle is in the high word of lParam.
BOOL on_time_arrow(HWND hWndDlg, WPARAM code, LPARAM lParam)
{
    SCHED_S& entry = TheSched[nCurrentPgm];
    const int id = GetDlgCtrlID(static_cast<HWND>(HIWORD(static_cast<DWORD>(lParam))));
    // Any other id leaves the entry unchanged.
    if (id == kHourArrows)
        entry.hour = stepped_hour(entry.hour, code);
    else if (id == kMinuteArrows)
        entry.min = stepped_minute(entry.min, code);
    show_entry_time(hWndDlg, entry);
    return TRUE;
}
