// Where the main window opens while other copies' windows are open: cascaded from its usual place
// a step down and right for each window place before its own, so that the earlier windows'
// captions and left edges stay in sight. Free of side effects.
#pragma once

#include "platform/win16.h"

// The step between cascaded windows, in dialog units of the system font's height: a little more
// than the window manager's caption bar.
constexpr int kCascadeStep = 14;

// usual: the window's rectangle at its usual place; slot: its place among the open copies'
// windows (0 for the first); screen_right, screen_bottom: how far a window may go. Steps that
// would take the window past the screen's right or bottom edge (with a step to spare for the
// window manager's frame) start again at the usual place.
POINT cascaded_main_window_origin(
    const RECT& usual, int slot, int step_px, int screen_right, int screen_bottom);
