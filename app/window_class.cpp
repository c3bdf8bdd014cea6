/*
 * Registers and removes the main window's class; hInst and szAppName must be filled first, since
 * the class, icon and menu share that name.
 */
#include "app/window_class.h"

#include "app/wnd_proc.h"
#include "program/globals.h"

std::int16_t nCwRegisterClasses()
{
    WNDCLASS wndclass {};
    wndclass.style = CS_HREDRAW | CS_VREDRAW | CS_BYTEALIGNWINDOW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInst;
    wndclass.hIcon = LoadIcon(hInst, szAppName);
    wndclass.hCursor = LoadCursor(0, IDC_ARROW);
    // A system colour is passed as its index plus 1, so that index 0 differs from no brush.
    wndclass.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wndclass.lpszMenuName = szAppName;
    wndclass.lpszClassName = szAppName;
    return RegisterClass(&wndclass) ? 0 : -1;
}

void CwUnRegisterClasses() { UnregisterClass(szAppName, hInst); }
