// The layer's message queue, shared by GetMessage, PeekMessage and the modal loops.
#pragma once

#include "platform/api/types.h"
#include "platform/core/backend/native_input.h"

namespace core {

// Posts a message that carries the modifier keys held when the native input happened.
void post_with_modifiers(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, KeyModifiers modifiers);
// Runs a nested loop until done() holds or the quit message arrives (which is posted again for
// the outer loop). Returns false when it ended on the quit message.
// Messages for `dialog` go through IsDialogMessage first. A box's owner, when given, gets
// WM_ENTERIDLE each time the loop finds nothing queued, before it waits.
template <typename Done> bool run_modal_loop(HWND dialog, Done done, HWND idle_owner = 0);
// Takes one message (waiting for it) and dispatches it; false on the quit message.
bool pump_one_message(HWND dialog, HWND idle_owner = 0);

} // namespace core

template <typename Done> bool core::run_modal_loop(HWND dialog, Done done, HWND idle_owner)
{
    while (!done()) {
        if (!pump_one_message(dialog, idle_owner))
            return false;
    }
    return true;
}
