/*
 * Keeps timers as a plain list in the layer state, each with a period and an absolute deadline on
 * the back end's monotonic clock. No callback runs here: whoever empties the queue asks for a due
 * timer and gets a WM_TIMER message. Taking that message with remove set starts the next period.
 */
#include "platform/core/windows/timers.h"

#include "platform/api/window.h"
#include "platform/core/backend/backend.h"
#include "platform/core/windows/layer_state.h"

#include <algorithm>

using namespace core;

UINT SetTimer(HWND window, UINT id, UINT elapse_ms, TIMERPROC)
{
    // Id 0 is refused because 0 is also the failure result.
    if (!window_record(window) || id == 0)
        return 0;
    std::int64_t now_ms = backend().monotonic_ms();
    for (Timer& timer : layer().timers) {
        if (timer.window == window && timer.id == id) {
            // Setting a timer again restarts it in place, so a window never has two timers with
            // one id.
            timer.period_ms = elapse_ms;
            timer.deadline_ms = now_ms + elapse_ms;
            return id;
        }
    }
    layer().timers.push_back({ window, id, elapse_ms, now_ms + elapse_ms });
    return id;
}

BOOL KillTimer(HWND window, UINT id)
{
    auto& timers = layer().timers;
    auto removed = std::erase_if(
        timers, [&](const Timer& timer) { return timer.window == window && timer.id == id; });
    return removed ? TRUE : FALSE;
}

namespace core {

std::optional<std::int64_t> next_timer_deadline()
{
    std::optional<std::int64_t> earliest;
    for (const Timer& timer : layer().timers) {
        if (!earliest || timer.deadline_ms < *earliest)
            earliest = timer.deadline_ms;
    }
    return earliest;
}

// Of several due timers the one with the earliest deadline goes first; ties keep the order in
// which the timers were set.
bool due_timer_message(MSG* msg, std::int64_t now_ms, bool remove)
{
    Timer* due = nullptr;
    for (Timer& timer : layer().timers) {
        // The strict comparison between deadlines keeps the earlier entry on a tie.
        if (timer.deadline_ms <= now_ms && (!due || timer.deadline_ms < due->deadline_ms))
            due = &timer;
    }
    if (!due)
        return false;
    *msg = {};
    msg->hwnd = due->window;
    msg->message = WM_TIMER;
    msg->wParam = due->id;
    msg->time = static_cast<DWORD>(now_ms);
    // The new period counts from now, so missed periods are not made up: a 50 ms timer due at 100
    // and taken at 230 is next due at 280. The minimum of 1 stops a zero period from being due
    // again at the same now_ms.
    if (remove)
        due->deadline_ms = now_ms + std::max<std::int64_t>(due->period_ms, 1);
    return true;
}

} // namespace core
