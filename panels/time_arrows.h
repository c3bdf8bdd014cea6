// The change panel's time arrows: two scroll bars used only as up and down arrows.
#pragma once

#include "platform/win16.h"

#include <cstdint>

// One arrow step of a 12-hour clock's hour, 1 to 12: SB_LINEUP counts up, SB_LINEDOWN down,
// any other code leaves it. Only the values just outside the range wrap (0 to 12, 13 to 1), so
// a damaged value walks back one step at a time.
std::int16_t stepped_hour(std::int16_t hour, WPARAM code);

// The same for the minute, 0 to 59: -1 wraps to 59 and 60 to 0; hours do not carry.
std::int16_t stepped_minute(std::int16_t min, WPARAM code);

// WM_VSCROLL of the panel: steps the entry's hour or minute at once, not waiting for Ok, and
// shows the time again whatever the code.
BOOL on_time_arrow(HWND hWndDlg, WPARAM code, LPARAM lParam);
