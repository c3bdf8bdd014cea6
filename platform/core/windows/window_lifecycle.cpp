/*
 * Creates and destroys window records in step with the back end and the window's own procedure.
 * Creation links the record first, lets the caller fill it in, and then announces it through
 * finish_creation. Destruction runs over owned popups and children recursively and removes each
 * record last, so handlers and the back end can still look it up. Both directions send messages
 * whose handlers may change the window table.
 */
#include "platform/core/windows/window_lifecycle.h"

#include "platform/api/window.h"
#include "platform/core/backend/backend.h"

#include <algorithm>

namespace core {

namespace {
    void unlink_from_parent(const Window& record)
    {
        if (Window* parent = window_record(record.parent)) {
            auto& children = parent->children;
            children.erase(
                std::remove(children.begin(), children.end(), record.handle), children.end());
        }
    }

    // Clears what still refers to the window by handle: its timers, any remembered focus and the
    // current focus.
    void drop_window_state(HWND window)
    {
        auto& state = layer();
        std::erase_if(
            state.timers, [window](const Timer& timer) { return timer.window == window; });
        for (auto& [handle, record] : state.windows) {
            if (record->lastFocus == window)
                record->lastFocus = 0;
        }
        if (state.focus == window) {
            state.focus = 0;
        }
    }
} // namespace

Window& new_window_record(WindowKind kind, HWND parent)
{
    auto record = std::make_unique<Window>();
    record->handle = next_free_handle(layer().lastHandle, layer().windows);
    record->kind = kind;
    record->parent = parent;
    // The map takes over the pointer, not the object, so this reference stays valid after the
    // move.
    Window& made = *record;
    layer().windows.emplace(made.handle, std::move(record));
    if (Window* parentRecord = window_record(parent))
        parentRecord->children.push_back(made.handle);
    return made;
}

HWND finish_creation(Window& record)
{
    // The handle is copied because the WM_CREATE handler may destroy the window and with it the
    // record.
    HWND handle = record.handle;
    backend().window_created(record);
    if (SendMessage(handle, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(handle);
        return 0;
    }
    return handle;
}

// Destroys the windows owned by `window`, its children, then the window itself: WM_DESTROY goes
// to the window before its children, and the back end hears of children first.
void destroy_tree(HWND window)
{
    Window* record = window_record(window);
    if (!record || record->destroying)
        return;
    // This mark makes a nested call for the same window return at once, for example when its
    // WM_DESTROY handler calls DestroyWindow. The record therefore survives until the erase below.
    record->destroying = true;

    // The popups are collected first because destroying one erases it from the map being walked.
    // One that is already gone by its turn is skipped by the check at the top.
    std::vector<HWND> owned;
    for (auto& [handle, other] : layer().windows) {
        if (other->owner == window && !other->destroying)
            owned.push_back(handle);
    }
    for (HWND popup : owned)
        destroy_tree(popup);

    // The control losing the focus hears of it (a push button drops its default look).
    HWND oldFocus = layer().focus;
    // Done before WM_DESTROY, while the control losing the focus still has a record.
    if (oldFocus == window || is_descendant(oldFocus, window))
        SetFocus(0);

    SendMessage(window, WM_DESTROY, 0, 0);
    record = window_record(window);
    // A copy is needed: each child removes itself from the parent's list as it goes.
    std::vector<HWND> children = record->children;
    for (HWND child : children)
        destroy_tree(child);

    record = window_record(window);
    // The back end, the unlinking and the menu all read the record, so erasing it has to come
    // last.
    backend().window_destroyed(*record);
    unlink_from_parent(*record);
    drop_window_state(window);
    destroy_menu(record->menu);
    layer().windows.erase(window);
}

} // namespace core
