// Making and destroying window records, shared by CreateWindow and the dialog manager.
#pragma once

#include "platform/core/windows/layer_state.h"

namespace core {

// A new record with a fresh handle, linked to its parent; the back end is not told yet.
Window& new_window_record(WindowKind kind, HWND parent);
// Tells the back end, then sends WM_CREATE; a window that refuses creation is destroyed and 0
// is returned.
HWND finish_creation(Window& record);
// Destroys a window with its owned popups and its children.
void destroy_tree(HWND window);

} // namespace core
