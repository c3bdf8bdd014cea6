// Window classes, windows, the message queue, timers, focus, geometry, menus, cursors and icons.
#pragma once

#include "platform/api/messages.h"
#include "platform/api/styles.h"
#include "platform/api/types.h"

#include <cstdint>
#include <ctime>

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// Window classes.
BOOL RegisterClass(const WNDCLASS* wndClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);

// Windows.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int showCommand);
BOOL IsWindowVisible(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
HWND GetParent(HWND window);
// Whether window is a child of parent, or a child of one of its children.
BOOL IsChild(HWND parent, HWND window);
HWND FindWindow(LPCSTR className, LPCSTR windowName);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void SetWindowText(HWND window, LPCSTR text);
// A text longer than size - 1 bytes is cut after its last whole character that fits.
int GetWindowText(HWND window, LPSTR buffer, int size);
int GetWindowTextLength(HWND window);
// Sets the text the desktop shows beside a window under the mouse pointer (its tooltip), which a
// screen reader reads as the window's description; a null or empty text takes both away. FALSE
// when the handle names no window.
BOOL SetWindowTip(HWND window, LPCSTR text);
// Sets the value a screen reader reads for a control that shows it in a short form of its own (a
// spin button showing "07:15" reads "7:15 AM"); the desktop announces each change. FALSE when
// the handle names no window.
BOOL SetWindowValue(HWND window, LPCSTR text);

// Geometry. Child windows are placed in their parent's client coordinates.
void GetWindowRect(HWND window, RECT* rect);
void GetClientRect(HWND window, RECT* rect);
// SM_CXSCREEN and SM_CYSCREEN: how far right and down a window may go on the screen, in pixels
// (desktop panels at the right or bottom edge are left out).
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int nIndex);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
DWORD GetDialogBaseUnits();

// Painting.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void UpdateWindow(HWND window);
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
int SetBkMode(HDC dc, int mode);

// The message queue.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// SendMessage with a text (LB_ADDSTRING) or a buffer to fill (LB_GETTEXT) for lParam. A pointer
// does not fit in the 32-bit LPARAM here, so the window procedure gets a stand-in that names the
// pointer only while this call runs; a procedure that is sent a text never writes into it.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPCSTR text);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPSTR buffer);
BOOL TranslateMessage(const MSG* msg);
LONG DispatchMessage(const MSG* msg);
void PostQuitMessage(int exitCode);

// Timers.
UINT SetTimer(HWND window, UINT id, UINT elapse_ms, TIMERPROC timerProc);
BOOL KillTimer(HWND window, UINT id);

// The wall clock as the program sees it: the real clock on the desktop, the virtual one in tests.
std::time_t ClockTime();
// The same wall clock in milliseconds since the epoch.
std::int64_t ClockTimeMs();
std::tm ClockLocalTime(std::time_t when);
// Milliseconds on the monotonic clock that the timers run on. It stands still while the computer
// sleeps and does not move when the wall clock is set (WM_TIMECHANGE tells of a set).
DWORD GetTickCount();

// Focus.
HWND SetFocus(HWND window);
HWND GetFocus();

// The keyboard: whether VK_SHIFT, VK_CONTROL or VK_MENU was down when the message being handled
// was made (the result is negative then); other keys read as up.
std::int16_t GetKeyState(int virtualKey);

// Menus.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_HELP = 0x4000;
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU GetMenu(HWND window);
// Gives the command item `item` of the menu or of one of its popups (MF_BYCOMMAND) the text
// newItem ('&' marks the mnemonic, a tab begins the shortcut); the menu bar of every window that
// holds the menu shows it at once. Only MF_BYCOMMAND | MF_STRING is offered, and the item keeps
// its command: newId must be `item`. FALSE when no such item is found.
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, LPCSTR newItem);

// Cursors and icons.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
