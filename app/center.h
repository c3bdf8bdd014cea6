// Centring a window on the main window's client area.
#pragma once

#include "platform/win16.h"

#include <cstdint>

// Moves hWnd, keeping its size, so that its centre lies on the centre of hWndMain's client
// area, `top` pixels lower. The place is not kept on the screen.
void cwCenter(HWND hWnd, std::int16_t top);
