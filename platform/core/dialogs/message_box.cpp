// Message boxes: the back end shows the box without blocking and the layer runs the modal loop,
// so the program's timers keep running while it is open.
#include "platform/api/message_box.h"

#include "platform/core/backend/backend.h"
#include "platform/core/dialogs/alert_box.h"
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/message_queue.h"
#include "platform/core/windows/modal_owner.h"

#include <utility>

using namespace core;

namespace {

int show_box(MessageBoxRequest box)
{
    auto& state = layer();
    // Each box gets its own id, so a box opened from a timer while another is open finds its own
    // answer in boxAnswers.
    box.id = ++state.lastBoxId;
    if (box.style & MB_ALERT) {
        box.alert = alert_notice(box.text, box.caption);
        box.alert->snooze = (box.style & MB_SNOOZE) != 0;
    }

    ModalOwner modal(box.owner);
    backend().show_message_box(box);
    if (box.alert)
        state.alertsShownAt[box.id] = backend().monotonic_ms();

    // The loop can end without an answer. The box is then still on screen and is closed below, and
    // the result is 0. An answer is erased once read, so the table does not grow.
    bool answered = run_modal_loop(
        0, [&] { return state.boxAnswers.count(box.id) != 0; }, box.owner);
    state.alertsShownAt.erase(box.id);
    int result = 0;
    if (answered) {
        result = state.boxAnswers[box.id];
        state.boxAnswers.erase(box.id);
    } else {
        backend().close_message_box(box.id);
    }
    return result;
}

} // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    return MessageBoxLabeled(owner, text, caption, style, {});
}

int MessageBoxLabeled(
    HWND owner, LPCSTR text, LPCSTR caption, UINT style, std::initializer_list<LPCSTR> labels)
{
    MessageBoxRequest box;
    // A handle that is no longer a window becomes 0, so the box is shown without an owner. Null
    // text or labels become empty strings, while a null caption becomes "Error".
    box.owner = window_record(owner) ? owner : 0;
    box.text = text ? text : "";
    box.caption = caption ? caption : "Error";
    box.style = style;
    for (LPCSTR label : labels)
        box.labels.emplace_back(label ? label : "");
    return show_box(std::move(box));
}
