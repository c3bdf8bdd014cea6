// Read access to the layer's windows for back ends and the test bed.
#pragma once

#include "platform/core/windows/window.h"

#include <vector>

namespace core {

// The record of a live window, or null.
const Window* find_window(HWND window);
// Live windows without a parent, in creation order.
std::vector<HWND> top_level_windows();
// The window with the keyboard focus, or 0.
HWND focus_window();
// Destroys every window, timer, menu, queued message and class: a fresh layer for the next test.
void reset_layer();

} // namespace core
