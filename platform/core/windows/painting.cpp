// Painting: the layer draws nothing itself; WM_PAINT lets a window's procedure run its paint
// code once it is shown or invalidated.
#include "platform/api/window.h"

#include "platform/core/windows/layer_state.h"

#include <map>

using namespace core;

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    Window* record = window_record(window);
    if (record)
        record->needsPaint = false;
    if (paint) {
        *paint = {};
        paint->hdc = record ? window : 0;
        if (record)
            GetClientRect(window, &paint->rcPaint);
    }
    return record ? window : 0;
}

void EndPaint(HWND, const PAINTSTRUCT*) { }

BOOL InvalidateRect(HWND window, const RECT*, BOOL)
{
    Window* record = window_record(window);
    if (!record)
        return FALSE;
    if (record->kind == WindowKind::TopLevel)
        record->needsPaint = true;
    return TRUE;
}

void UpdateWindow(HWND window)
{
    Window* record = window_record(window);
    if (record && record->needsPaint && record->visible)
        SendMessage(window, WM_PAINT, 0, 0);
}

// Windows paint no text of their own, so the mode is only remembered per device context.
int SetBkMode(HDC dc, int mode)
{
    auto [entry, added] = core::layer().backgroundModes.try_emplace(dc, OPAQUE);
    int previous = entry->second;
    entry->second = mode;
    return previous;
}
