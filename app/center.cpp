#include "app/center.h"

#include "program/globals.h"

// Every halving is an integer division of signed values, which truncates toward zero.
void cwCenter(HWND hWnd, std::int16_t top)
{
    RECT window {};
    GetWindowRect(hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;

    RECT client {};
    GetClientRect(hWndMain, &client);
    POINT centre { (client.right - client.left) / 2, (client.bottom - client.top) / 2 };
    ClientToScreen(hWndMain, &centre);

    MoveWindow(hWnd, centre.x - width / 2, centre.y - height / 2 + top, width, height, TRUE);
}
