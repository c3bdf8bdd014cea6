#include "app/wnd_proc.h"

#include "app/globals.h"
#include "scheduler/check_times.h"

namespace {

LRESULT on_paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hWnd, &ps);
    SetBkMode(hdc, TRANSPARENT);
    EndPaint(hWnd, &ps);
    return 0;
}

LRESULT on_timer()
{
    CheckTimes(1);
    return 0;
}

void destroy_panel(HWND& panel)
{
    if (panel == 0)
        return;
    DestroyWindow(panel);
    panel = 0;
}

LRESULT on_close(HWND hWnd)
{
    destroy_panel(hDlgMAINDSP);
    destroy_panel(hDlgCHGDSP);
    if (hWnd == hWndMain) {
        // The help engine is told to quit here (WinHelp with HELP_QUIT) once the layer has it.
        PostQuitMessage(0);
    }
    DestroyWindow(hWnd);
    return 0;
}

} // namespace

LRESULT WndProc(HWND hWnd, UINT Message, WPARAM wParam, LPARAM lParam)
{
    switch (Message) {
    case WM_CREATE:
    case WM_MOVE:
    case WM_SIZE:
        return 0;
    case WM_PAINT:
        return on_paint(hWnd);
    case WM_TIMER:
        return on_timer();
    case WM_CLOSE:
        return on_close(hWnd);
    default:
        return DefWindowProc(hWnd, Message, wParam, lParam);
    }
}
