// The BUTTON class: push buttons, check boxes, radio buttons and group boxes. The state lives
// here; the back end only shows it.
#include "platform/api/dialog.h"

#include "platform/core/backend/backend.h"
#include "platform/core/dialogs/dialog_internal.h"
#include "platform/core/windows/private_messages.h"
#include "platform/core/windows/window_classes.h"

#include <algorithm>

using namespace core;

namespace {

DWORD type_of(const Window& record) { return record.style & BS_TYPEMASK; }

// The back end hears only of real changes, so setting the same state twice is silent.
void set_check(Window& record, UINT check)
{
    if (record.check == check)
        return;
    record.check = check;
    backend().window_changed(record, Change::Check);
}

// Clears the other auto radio buttons of the button's group.
void clear_group_radios(Window& button)
{
    Window* dialog = window_record(button.parent);
    if (!dialog)
        return;
    const std::vector<HWND>& controls = dialog->children;
    auto at = static_cast<std::size_t>(
        std::find(controls.begin(), controls.end(), button.handle) - controls.begin());
    // A button that its parent does not list has no group to clear.
    if (at == controls.size())
        return;
    for (std::size_t i = group_start(controls, at); i < group_end(controls, at); ++i) {
        Window* other = window_record(controls[i]);
        // Only auto radio buttons are cleared; a check box or a plain radio button in the same
        // group keeps its state.
        if (other != &button && is_auto_radio(*other))
            set_check(*other, 0);
    }
}

// The look follows the focus and is kept apart from the style, so it does not change which button
// has BS_DEFPUSHBUTTON.
void set_default_look(Window& record, bool pushed)
{
    if (record.pushed == pushed)
        return;
    record.pushed = pushed;
    backend().window_changed(record, Change::Default);
}

// The answer steers IsDialogMessage: the two push button codes make Enter press the focused button
// itself instead of the dialog's default one.
LRESULT dialog_code(const Window& record)
{
    switch (type_of(record)) {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_AUTORADIOBUTTON:
    case BS_RADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

} // namespace

namespace core {

// Mouse, space bar, arrow keys and mnemonics all end here, so the test for disabled buttons and
// group boxes covers each of them. The new state is set before the parent is told, so its
// WM_COMMAND handler already reads the new value.
void click_button(HWND button)
{
    Window* record = window_record(button);
    if (!record || !record->enabled || type_of(*record) == BS_GROUPBOX)
        return;
    switch (type_of(*record)) {
    case BS_AUTOCHECKBOX:
        set_check(*record, record->check ? 0 : 1);
        break;
    case BS_AUTO3STATE:
        // The states run 0, 1, 2 and back to 0.
        set_check(*record, static_cast<UINT>((record->check + 1) % 3));
        break;
    case BS_AUTORADIOBUTTON:
        set_check(*record, 1);
        clear_group_radios(*record);
        break;
    // Push buttons and the types that are not automatic keep their state; for them a click is only
    // the message to the parent.
    default:
        break;
    }
    // The low word of lParam carries the button's handle, the high word the notification code.
    if (Window* parent = window_record(record->parent))
        SendMessage(parent->handle, WM_COMMAND, static_cast<WPARAM>(record->id),
            MAKELONG(button, BN_CLICKED));
}

LRESULT button_proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* record = window_record(window);
    if (!record)
        return 0;
    switch (message) {
    case WM_GETDLGCODE:
        return dialog_code(*record);
    case BM_GETCHECK:
        return record->check;
    case BM_SETCHECK:
        // Setting a state this way neither tells the parent nor clears the rest of a radio group;
        // CheckRadioButton does the clearing by id.
        set_check(*record, wParam);
        return 0;
    case BM_SETSTYLE:
        // Only the type bits are replaced, so style bits outside the mask, such as WS_TABSTOP and
        // WS_GROUP, survive.
        record->style = (record->style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK);
        backend().window_changed(*record, Change::Default);
        return 0;
    case WM_LBUTTONDOWN:
    case LM_TAKE_FOCUS:
        if (record->enabled && type_of(*record) != BS_GROUPBOX)
            SetFocus(window);
        return 0;
    case WM_LBUTTONUP:
        click_button(window);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE)
            click_button(window);
        return 0;
    case WM_SETFOCUS:
        if (is_push_button(*record))
            set_default_look(*record, true);
        return 0;
    case WM_KILLFOCUS:
        if (is_push_button(*record))
            set_default_look(*record, false);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace core
