/*
 * Moves the window equally far right and down, so the tighter direction sets how many steps fit.
 */
#include "app/main_window_place.h"

#include <algorithm>

POINT cascaded_main_window_origin(
    const RECT& usual, int slot, int step_px, int screen_right, int screen_bottom)
{
    if (step_px <= 0 || slot <= 0)
        return { usual.left, usual.top };
    const int room_right = screen_right - usual.right - step_px;
    const int room_down = screen_bottom - usual.bottom - step_px;
    // With usual.right 400, usual.bottom 300, step 20 and a 640 by 400 screen, the rooms are 220
    // and 80: four steps fit, slot 5 is back at the usual place and slot 6 is one step on.
    const int steps_that_fit = std::max(0, std::min(room_right, room_down) / step_px);
    const int steps = slot % (steps_that_fit + 1);
    return { usual.left + steps * step_px, usual.top + steps * step_px };
}
