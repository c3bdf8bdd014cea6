// Placing a panel in the main window.
#pragma once

#include "platform/win16.h"

#include <cstdint>

// Moves the panel to the top-left corner of its parent's client area, keeping its size. It is
// called from WM_INITDIALOG, before the panel is first shown, so nothing is repainted.
void cwCenter2(HWND hWnd, std::int16_t top);
