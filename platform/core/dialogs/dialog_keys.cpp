// IsDialogMessage: the keyboard rules that hold for every dialog.
#include "platform/api/dialog.h"

#include "platform/core/dialogs/dialog_internal.h"

#include <cctype>

using namespace core;

namespace {

void send_command(HWND dialog, WPARAM id, HWND control)
{
    SendMessage(dialog, WM_COMMAND, id, MAKELONG(control, BN_CLICKED));
}

// A focused push button takes Enter before the default button does. If it is disabled the key is
// used up and nothing is sent.
void press_enter(HWND dialog, HWND focus, LRESULT code)
{
    Window* focused = window_record(focus);
    if (focused && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        && is_push_button(*focused)) {
        if (focused->enabled)
            send_command(dialog, static_cast<WPARAM>(focused->id), focus);
        return;
    }
    HWND button = default_push_button(dialog);
    // Without a default button the dialog still gets IDOK, with 0 as the control.
    if (!button) {
        send_command(dialog, IDOK, 0);
        return;
    }
    if (IsWindowEnabled(button))
        send_command(dialog, static_cast<WPARAM>(GetDlgCtrlID(button)), button);
}

void press_escape(HWND dialog)
{
    // A disabled Cancel button blocks Escape, but a dialog with no such button still receives
    // IDCANCEL.
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel))
        return;
    send_command(dialog, IDCANCEL, cancel);
}

void move_in_group(HWND dialog, HWND focus, bool previous)
{
    HWND next = GetNextDlgGroupItem(dialog, focus, previous ? TRUE : FALSE);
    // A group with nowhere else to go leaves focus and state alone.
    if (!next || next == focus)
        return;
    focus_by_keyboard(next);
    Window* record = window_record(next);
    // Moving onto an auto radio button also selects it and tells the parent, just as a click
    // would.
    if (record && is_auto_radio(*record))
        click_button(next);
}

// A mnemonic: a button is focused and clicked; a focusable static takes the focus; any other
// static passes the focus to the next control that can take it.
bool press_mnemonic(HWND dialog, char letter)
{
    Window* record = window_record(dialog);
    // mnemonic_of gives upper case, so the typed letter is raised to match: 'o' finds "&OK".
    char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // A copy, because moving the focus sends messages whose handlers may change the dialog's
    // children while this list is still in use.
    const std::vector<HWND> controls = record->children;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Window* control = window_record(controls[i]);
        if (!control || !control->visible || !control->enabled || mnemonic_of(*control) != wanted)
            continue;
        if (control->kind == WindowKind::Button) {
            focus_by_keyboard(controls[i]);
            click_button(controls[i]);
            return true;
        }
        if (control->kind == WindowKind::Static && can_take_focus(*control)) {
            focus_by_keyboard(controls[i]);
            return true;
        }
        if (control->kind == WindowKind::Static) {
            // A label such as "&Name:" leads to the field after it. If no later control can take
            // the focus, the outer search goes on with the remaining controls.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                Window* next = window_record(controls[j]);
                if (can_take_focus(*next)) {
                    focus_by_keyboard(controls[j]);
                    return true;
                }
            }
        }
    }
    return false;
}

// Translation comes first: it produces the character message for a key press, which then passes
// through IsDialogMessage in its turn.
void dispatch(MSG* msg)
{
    TranslateMessage(msg);
    DispatchMessage(msg);
}

} // namespace

// TRUE means that the message has been dealt with, dispatched here if need be, so the caller must
// not dispatch it again. FALSE leaves a message for another window to the caller.
BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (!msg || !window_record(dialog))
        return FALSE;
    if (msg->hwnd != dialog && !is_descendant(msg->hwnd, dialog))
        return FALSE;

    // Only keys ask the control what it wants.
    bool isKey = msg->message == WM_KEYDOWN || msg->message == WM_CHAR;
    LRESULT code = isKey ? SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, 0) : 0;
    bool shift = layer().currentModifiers.shift;

    switch (msg->message) {
    case WM_KEYDOWN:
        // A control that wants all keys gets even Tab, Enter and Escape, so this test stands
        // before them.
        if (code & DLGC_WANTALLKEYS) {
            dispatch(msg);
            return TRUE;
        }
        switch (msg->wParam) {
        case VK_TAB:
            // This break leaves only the inner switch; the key then reaches the control through
            // the dispatch below.
            if (code & DLGC_WANTTAB)
                break;
            if (HWND next = GetNextDlgTabItem(dialog, GetFocus(), shift ? TRUE : FALSE))
                focus_by_keyboard(next);
            // The key is used up even when there is no control to move to.
            return TRUE;
        case VK_RETURN:
            press_enter(dialog, GetFocus(), code);
            return TRUE;
        case VK_ESCAPE:
            press_escape(dialog);
            return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            // Ctrl with an arrow is no dialog key: it goes to the control.
            if ((code & DLGC_WANTARROWS) || layer().currentModifiers.control)
                break;
            move_in_group(dialog, GetFocus(), msg->wParam == VK_LEFT || msg->wParam == VK_UP);
            return TRUE;
        default:
            break;
        }
        dispatch(msg);
        return TRUE;
    case WM_CHAR:
        // A control that wants characters, such as an edit, keeps plain letters as text. A letter
        // typed elsewhere is tried as a mnemonic and dispatched only if none matches.
        if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))
            && press_mnemonic(dialog, static_cast<char>(msg->wParam)))
            return TRUE;
        dispatch(msg);
        return TRUE;
    case WM_SYSCHAR:
        // With Alt held the mnemonic is tried whatever the focused control wants, so it works from
        // within an edit too.
        if (press_mnemonic(dialog, static_cast<char>(msg->wParam)))
            return TRUE;
        dispatch(msg);
        return TRUE;
    default:
        dispatch(msg);
        return TRUE;
    }
}
