// Dialogs from templates in dialog units: modeless (CreateDialog) and modal (DialogBox).
#include "platform/api/dialog.h"

#include "platform/core/backend/backend.h"
#include "platform/core/dialogs/dialog_internal.h"
#include "platform/core/windows/message_queue.h"
#include "platform/core/windows/modal_owner.h"
#include "platform/core/windows/resource_registry.h"
#include "platform/core/windows/window_classes.h"
#include "platform/core/windows/window_lifecycle.h"

#include <algorithm>

using namespace core;

namespace {

// The dialog procedure sees each message first. A nonzero result is final and becomes the
// message's result; zero means not handled and passes the message to DefDlgProc. The record is not
// touched after the call, since the procedure may destroy the dialog.
LRESULT dialog_window_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* record = window_record(dialog);
    if (record && record->dialogProc) {
        if (BOOL handled = record->dialogProc(dialog, message, wParam, lParam))
            return handled;
    }
    return DefDlgProc(dialog, message, wParam, lParam);
}

// Dialog units to pixels: a quarter of the average character width across, an eighth of the
// character height down, the remainder dropped.
int x_pixels(int units, int baseX) { return units * baseX / 4; }
int y_pixels(int units, int baseY) { return units * baseY / 8; }

// Position and size are rounded separately and then added, so equal sizes give equal pixels
// wherever the control stands. With baseX 7, x 3 and cx 5, left is 21 / 4 = 5, the width 35 / 4 =
// 8 and right 13.
RECT to_pixels(int baseX, int baseY, int x, int y, int cx, int cy)
{
    int left = x_pixels(x, baseX);
    int top = y_pixels(y, baseY);
    return { left, top, left + x_pixels(cx, baseX), top + y_pixels(cy, baseY) };
}

const AccessibleItemTemplate* accessible_entry(const DialogTemplate& dialog, int id)
{
    for (const AccessibleItemTemplate& entry : dialog.accessibleItems) {
        // An id of -1 never matches, so items that share it get no entry. The result points at the
        // template's own entry, not at a copy.
        if (id != -1 && entry.id == id)
            return &entry;
    }
    return nullptr;
}

// shiftX: how far the controls move right, to stay centred in a box widened for its caption.
void create_item(Window& dialog, const DialogTemplate& dialogTemplate,
    const DialogItemTemplate& item, int shiftX)
{
    Window& control = new_window_record(kind_of_class(item.className), dialog.handle);
    const WindowClass* windowClass = find_class(item.className);
    control.className = upper_case(item.className);
    // An item whose class is not registered still gets a working procedure, that of a static.
    control.proc = windowClass ? windowClass->wc.lpfnWndProc : static_proc;
    control.instance = dialog.instance;
    control.style = item.style | WS_CHILD;
    control.id = item.id;
    control.text = std::string(item.text);
    // Visibility and enabling are kept as flags apart from the style bits; can_take_focus reads
    // the flags, so they must be set before the first tab stop is sought.
    control.visible = (item.style & WS_VISIBLE) != 0;
    control.enabled = (item.style & WS_DISABLED) == 0;
    control.accessible = accessible_entry(dialogTemplate, item.id);
    control.rect = to_pixels(dialog.baseUnitX, dialog.baseUnitY, item.x, item.y, item.cx, item.cy);
    control.rect.left += shiftX;
    control.rect.right += shiftX;
    finish_creation(control);
}

// Builds the dialog hidden, then its controls in template order, which is also their tab order,
// then runs WM_INITDIALOG, places the focus and shows the window if the template asks for it.
// Gives 0 for a null or integer name, an unknown template, a child without a valid parent, or a
// dialog destroyed while it initialises.
HWND create_from_template(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc)
{
    if (!templateName || IsIntResource(templateName))
        return 0;
    const DialogTemplate* found = find_dialog_template(templateName);
    if (!found)
        return 0;
    bool child = (found->style & WS_CHILD) != 0;
    if (child && !window_record(parent))
        return 0;

    Window& dialog = new_window_record(WindowKind::Dialog, child ? parent : 0);
    HWND handle = dialog.handle;
    dialog.className = "DIALOG";
    dialog.proc = dialog_window_proc;
    dialog.dialogProc = proc;
    dialog.owner = child ? 0 : parent;
    dialog.instance = instance;
    // WS_VISIBLE is held back so that the window does not appear before its controls exist and
    // WM_INITDIALOG has run; the template's own style is consulted for it at the end.
    dialog.style = found->style & ~WS_VISIBLE;
    dialog.text = std::string(found->caption);
    dialog.baseUnitX = backend().base_unit_x();
    dialog.baseUnitY = backend().base_unit_y();
    RECT client
        = to_pixels(dialog.baseUnitX, dialog.baseUnitY, found->x, found->y, found->cx, found->cy);
    int shiftX = 0;
    if (child) {
        dialog.rect = client;
    } else {
        // A popup's template position counts from its owner's client area; the template size
        // is the client size, to which the frame is added. The box is at least as wide as the
        // window manager needs to show its whole caption.
        POINT origin { client.left, client.top };
        if (window_record(parent))
            ClientToScreen(parent, &origin);
        FrameInsets insets = backend().frame_insets(dialog);
        const int width = std::max(client.right - client.left + insets.left + insets.right,
            backend().caption_width_px(dialog.text));
        // Half the extra width goes to each side. A client width of 200 with insets of 4 and 4
        // needs 208; a caption that needs 260 widens the box to 260 and shifts the controls by 26.
        shiftX = (width - (client.right - client.left + insets.left + insets.right)) / 2;
        dialog.rect = { origin.x, origin.y, origin.x + width,
            origin.y + (client.bottom - client.top) + insets.top + insets.bottom };
    }
    backend().window_created(dialog);
    for (const DialogItemTemplate& item : found->items)
        create_item(*window_record(handle), *found, item, shiftX);

    HWND firstTabStop = GetNextDlgTabItem(handle, 0, FALSE);
    // A nonzero result asks for the focus to be set on the first tab stop; zero leaves it where
    // the procedure put it.
    BOOL setFocus = dialog_window_proc(handle, WM_INITDIALOG, firstTabStop, 0);
    // The dialog procedure may have destroyed the dialog, or just the control found before the
    // call, so both handles are checked again before use.
    if (!IsWindow(handle))
        return 0;
    if (setFocus && firstTabStop && IsWindow(firstTabStop))
        focus_by_keyboard(firstTabStop);
    if (found->style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOWNORMAL);
    return handle;
}

} // namespace

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC dialogProc)
{
    return create_from_template(instance, templateName, parent, dialogProc);
}

// Returns the value given to EndDialog, or -1 when the dialog could not be created or was
// destroyed before its result could be read.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc)
{
    HWND dialog = create_from_template(instance, templateName, owner, dialogProc);
    if (!dialog)
        return -1;
    {
        // The owner is enabled again before the dialog goes.
        ModalOwner modal(owner);
        // EndDialog may already have been called during WM_INITDIALOG. The dialog is then not
        // shown here, and the loop's condition holds from the start.
        if (!window_record(dialog)->ended)
            ShowWindow(dialog, SW_SHOWNORMAL);
        run_modal_loop(
            dialog,
            [dialog] {
                // The record is looked up on each test because a handler may destroy the dialog,
                // which must end the loop too.
                Window* record = window_record(dialog);
                return !record || record->ended;
            },
            window_record(owner) ? owner : 0);
    }
    Window* record = window_record(dialog);
    int result = record ? record->endResult : -1;
    if (record)
        DestroyWindow(dialog);
    return result;
}

// Only notes the result. DialogBox destroys the window after its loop sees the flag, so the
// handler that calls this can go on using the dialog.
void EndDialog(HWND dialog, int result)
{
    if (Window* record = window_record(dialog)) {
        record->ended = true;
        record->endResult = result;
    }
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NEXTDLGCTL: {
        // With lParam set, wParam is the control to focus; otherwise wParam is a direction,
        // nonzero for the previous tab stop.
        HWND target = lParam ? static_cast<HWND>(wParam)
                             : GetNextDlgTabItem(dialog, GetFocus(), wParam ? TRUE : FALSE);
        if (target)
            focus_by_keyboard(target);
        return 0;
    }
    case WM_SETFOCUS: {
        Window* record = window_record(dialog);
        // Focus given to the dialog itself is passed on to the control that had it last, or to the
        // first tab stop. Plain SetFocus leaves an edit's selection alone.
        HWND target
            = record && record->lastFocus ? record->lastFocus : GetNextDlgTabItem(dialog, 0, FALSE);
        if (target && IsWindow(target))
            SetFocus(target);
        return 0;
    }
    case DM_GETDEFID: {
        HWND button = default_push_button(dialog);
        return button ? MAKELONG(static_cast<WORD>(GetDlgCtrlID(button)), DC_HASDEFID) : 0;
    }
    case WM_CLOSE:
        // Closing counts as Cancel. The command is posted, so it is handled later from the queue,
        // and the dialog stays until its procedure acts on it.
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        return 0;
    default:
        return DefWindowProc(dialog, message, wParam, lParam);
    }
}

// Converts each edge on its own, unlike to_pixels: with baseX 7, a right edge of 8 gives 56 / 4 =
// 14. A null rect or unknown dialog changes nothing.
void MapDialogRect(HWND dialog, RECT* rect)
{
    Window* record = window_record(dialog);
    if (!record || !rect)
        return;
    const int baseX = record->baseUnitX;
    const int baseY = record->baseUnitY;
    *rect = { x_pixels(rect->left, baseX), y_pixels(rect->top, baseY), x_pixels(rect->right, baseX),
        y_pixels(rect->bottom, baseY) };
}
