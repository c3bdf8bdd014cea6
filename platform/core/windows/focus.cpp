// Keyboard focus. A dialog given the focus passes it on to the control that had it last.
#include "platform/api/dialog.h"
#include "platform/api/window.h"

#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"

using namespace core;

namespace {

// The dialog a control belongs to, or 0.
HWND owning_dialog(HWND window)
{
    for (Window* record = window_record(window); record; record = window_record(record->parent)) {
        if (Window* parent = window_record(record->parent);
            parent && parent->kind == WindowKind::Dialog)
            return parent->handle;
    }
    return 0;
}

HWND focus_target(HWND window)
{
    Window* record = window_record(window);
    if (!record || record->kind != WindowKind::Dialog)
        return window;
    if (record->lastFocus && window_record(record->lastFocus))
        return record->lastFocus;
    HWND first = GetNextDlgTabItem(window, 0, FALSE);
    return first ? first : window;
}

} // namespace

HWND SetFocus(HWND window)
{
    auto& state = layer();
    HWND previous = state.focus;
    if (window && !window_record(window))
        return 0;
    HWND target = focus_target(window);
    if (target == previous)
        return previous;

    if (previous)
        SendMessage(previous, WM_KILLFOCUS, target, 0);
    // The old window's handler may have moved the focus or destroyed the target.
    if (target && !window_record(target))
        return previous;
    state.focus = target;
    if (HWND dialog = owning_dialog(target))
        window_record(dialog)->lastFocus = target;
    backend().focus_changed(previous, target);
    if (target)
        SendMessage(target, WM_SETFOCUS, previous, 0);
    return previous;
}

HWND GetFocus() { return layer().focus; }
