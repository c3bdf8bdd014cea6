// The message queue: posted messages first, then the quit message, then painting, then timers;
// when none is there, the back end waits for native input up to the next timer deadline.
#include "platform/core/windows/message_queue.h"

#include "platform/api/dialog.h"
#include "platform/api/window.h"
#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/timers.h"

using namespace core;

namespace {

// A window filter also lets its descendants' messages through, and window 0 accepts all. A range
// of 0 to 0 means no message filter; otherwise both ends are included.
bool matches(const MSG& msg, HWND window, UINT filterMin, UINT filterMax)
{
    if (window && msg.hwnd != window && !is_descendant(msg.hwnd, window))
        return false;
    if (filterMin == 0 && filterMax == 0)
        return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

// A window's paint request is taken only by a call whose filter lets its WM_PAINT through.
bool paint_message(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove)
{
    for (auto& [handle, record] : layer().windows) {
        if (!record->needsPaint || !record->visible)
            continue;
        MSG paint {};
        paint.hwnd = handle;
        paint.message = WM_PAINT;
        if (!matches(paint, window, filterMin, filterMax))
            continue;
        *msg = paint;
        // A look without removal leaves the request standing, so the same WM_PAINT is found again
        // next time.
        if (remove)
            record->needsPaint = false;
        return true;
    }
    return false;
}

// One look at everything that can make a message; fills msg and returns true when one is there.
bool take_message(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove)
{
    auto& state = layer();
    // The oldest message that passes the filter is taken, and earlier ones that do not pass keep
    // their places.
    for (auto it = state.queue.begin(); it != state.queue.end(); ++it) {
        if (matches(it->msg, window, filterMin, filterMax)) {
            *msg = it->msg;
            // GetKeyState answers from these modifiers, so they follow the message found, even
            // when it is only looked at.
            state.currentModifiers = it->modifiers;
            if (remove)
                state.queue.erase(it);
            return true;
        }
    }
    // The quit message is not put through the filter: a caller waiting for one window or message
    // range still learns of it, after the queued messages that match.
    if (state.quitPosted) {
        *msg = {};
        msg->message = WM_QUIT;
        msg->wParam = static_cast<WPARAM>(state.quitCode);
        if (remove)
            state.quitPosted = false;
        return true;
    }
    if (paint_message(msg, window, filterMin, filterMax, remove))
        return true;
    std::int64_t now_ms = backend().monotonic_ms();
    MSG timer;
    // The first call only looks, so a timer that the filter rejects stays due. The second call
    // takes it, with the same time so that both see the same timer.
    if (due_timer_message(&timer, now_ms, false) && matches(timer, window, filterMin, filterMax)) {
        due_timer_message(msg, now_ms, remove);
        return true;
    }
    return false;
}

} // namespace

BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax)
{
    // A wait may end without a message that passes the filter, so each round looks at every source
    // again.
    while (!take_message(msg, window, filterMin, filterMax, true)) {
        std::optional<std::int64_t> deadline = next_timer_deadline();
        // With no timer running, -1 is passed in place of a deadline.
        backend().wait_for_input(deadline ? *deadline : -1);
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    bool remove = (removeFlags & PM_REMOVE) != 0;
    if (take_message(msg, window, filterMin, filterMax, remove))
        return TRUE;
    // Let the back end turn pending native input into messages, without waiting.
    backend().wait_for_input(backend().monotonic_ms());
    return take_message(msg, window, filterMin, filterMax, remove) ? TRUE : FALSE;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Window 0 is allowed: the message is queued for no window, and DispatchMessage will drop it,
    // so the loop that takes it must handle it itself.
    if (window && !window_record(window))
        return FALSE;
    post_with_modifiers(window, message, wParam, lParam, {});
    return TRUE;
}

// Calls the window procedure directly, past the queue, and returns its result. A handle whose
// window is gone gives 0, so callers may send to a window that an earlier handler destroyed.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* record = window_record(window);
    if (!record || !record->proc)
        return 0;
    return record->proc(window, message, wParam, lParam);
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LONG DispatchMessage(const MSG* msg)
{
    if (!msg || !msg->hwnd)
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Only a flag and the code are set; WM_QUIT is made when no queued message matches, so messages
// already posted are still handled. A second call before then replaces the code.
void PostQuitMessage(int exitCode)
{
    layer().quitPosted = true;
    layer().quitCode = exitCode;
}

namespace core {

void post_with_modifiers(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, KeyModifiers modifiers)
{
    QueuedMessage queued;
    queued.msg.hwnd = window;
    queued.msg.message = message;
    queued.msg.wParam = wParam;
    queued.msg.lParam = lParam;
    queued.msg.time = static_cast<DWORD>(backend().monotonic_ms());
    queued.modifiers = modifiers;
    layer().queue.push_back(queued);
}

// One step of a modal loop: true to go on, false once the program is quitting.
bool pump_one_message(HWND dialog, HWND idle_owner)
{
    MSG msg;
    // The owner hears of idleness just before the loop would wait. The look removes nothing, so
    // GetMessage below still gets what it found.
    if (idle_owner && !take_message(&msg, 0, 0, 0, false))
        SendMessage(idle_owner, WM_ENTERIDLE, MSGF_DIALOGBOX, static_cast<LPARAM>(dialog));
    if (!GetMessage(&msg, 0, 0, 0)) {
        // GetMessage has used up the quit message, so it is posted again with its code for the
        // loop outside this one to end as well.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
    }
    // A message that the dialog handled itself must not be dispatched a second time.
    if (dialog && IsDialogMessage(dialog, &msg))
        return true;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return true;
}

} // namespace core
