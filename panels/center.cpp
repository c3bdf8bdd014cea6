#include "panels/center.h"

// top is part of the routine's contract but does not change where a panel goes.
void cwCenter2(HWND hWnd, std::int16_t /*top*/)
{
    RECT rect {};
    GetWindowRect(hWnd, &rect);
    MoveWindow(hWnd, 0, 0, rect.right - rect.left, rect.bottom - rect.top, FALSE);
}
