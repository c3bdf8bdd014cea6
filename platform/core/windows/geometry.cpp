// Window geometry: rectangles, client areas, coordinate conversion, dialog base units.
#include "platform/api/window.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"

using namespace core;

namespace {

// A child has no frame, so its whole rectangle is client area.
FrameInsets insets_of(const Window& record)
{
    if (record.isChild())
        return {};
    return backend().frame_insets(record);
}

// The top-left corner of a window's client area on the screen.
POINT client_origin(const Window& record)
{
    FrameInsets insets = insets_of(record);
    POINT origin { record.rect.left + insets.left, record.rect.top + insets.top };
    // A child's rectangle is relative to its parent's client area, so the parents' origins add up.
    // With a top-level window at (100, 50), insets of 4 left and 30 top, and a child at (10, 20),
    // the child's origin is (104 + 10, 80 + 20) = (114, 100).
    if (record.isChild()) {
        if (Window* parent = window_record(record.parent)) {
            POINT parentOrigin = client_origin(*parent);
            origin.x += parentOrigin.x;
            origin.y += parentOrigin.y;
        }
    }
    return origin;
}

} // namespace

void GetWindowRect(HWND window, RECT* rect)
{
    Window* record = window_record(window);
    if (!record || !rect)
        return;
    *rect = record->rect;
    // Both edges of each axis move by the same amount, so the size stays as stored.
    if (record->isChild()) {
        if (Window* parent = window_record(record->parent)) {
            POINT origin = client_origin(*parent);
            rect->left += origin.x;
            rect->right += origin.x;
            rect->top += origin.y;
            rect->bottom += origin.y;
        }
    }
}

int GetSystemMetrics(int nIndex)
{
    const RECT area = backend().work_area();
    switch (nIndex) {
    case SM_CXSCREEN:
        return area.right;
    case SM_CYSCREEN:
        return area.bottom;
    default:
        return 0;
    }
}

void GetClientRect(HWND window, RECT* rect)
{
    Window* record = window_record(window);
    if (!record || !rect)
        return;
    FrameInsets insets = insets_of(*record);
    // A window smaller than its frame would come out negative, so each size is held at 0: a width
    // of 6 with insets of 4 and 4 gives 0, not -2.
    int width = record->rect.right - record->rect.left - insets.left - insets.right;
    int height = record->rect.bottom - record->rect.top - insets.top - insets.bottom;
    *rect = { 0, 0, width < 0 ? 0 : width, height < 0 ? 0 : height };
}

void ClientToScreen(HWND window, POINT* point)
{
    Window* record = window_record(window);
    if (!record || !point)
        return;
    POINT origin = client_origin(*record);
    point->x += origin.x;
    point->y += origin.y;
}

void ScreenToClient(HWND window, POINT* point)
{
    Window* record = window_record(window);
    if (!record || !point)
        return;
    POINT origin = client_origin(*record);
    point->x -= origin.x;
    point->y -= origin.y;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    Window* record = window_record(window);
    if (!record)
        return FALSE;
    // The tests below need the old rectangle after the record is overwritten. They read this copy
    // and the arguments rather than the record, because the WM_MOVE handler may destroy the
    // window.
    RECT old = record->rect;
    record->rect = { x, y, x + width, y + height };
    // The record and the back end are brought up to date before any message goes out, so a handler
    // that asks for the client area sees the new size.
    backend().window_changed(*record, Change::Geometry);
    // This just marks the window; the WM_PAINT comes later from the message queue.
    if (repaint && record->kind == WindowKind::TopLevel)
        record->needsPaint = true;
    if (old.left != x || old.top != y)
        SendMessage(window, WM_MOVE, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
    if (old.right - old.left != width || old.bottom - old.top != height)
        SendMessage(
            window, WM_SIZE, 0, MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
    return TRUE;
}

DWORD GetDialogBaseUnits()
{
    // The horizontal unit goes in the low word and the vertical in the high word: 8 and 16 give
    // 0x00100008.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(backend().system_base_unit_x()),
        static_cast<WORD>(backend().system_base_unit_y())));
}
