// Access to a dialog's controls by id. Setting a state or a text from code sends no click.
#include "platform/api/dialog.h"

#include "platform/core/windows/layer_state.h"

using namespace core;

// Searches the direct children in their order, so the first of several controls with the same id
// wins. Returns 0 when the window or the id is unknown.
HWND GetDlgItem(HWND dialog, int id)
{
    Window* record = window_record(dialog);
    if (!record)
        return 0;
    for (HWND child : record->children) {
        if (window_record(child)->id == id)
            return child;
    }
    return 0;
}

// A window that is no child has no control id and gives 0.
int GetDlgCtrlID(HWND control)
{
    Window* record = window_record(control);
    return record && record->isChild() ? record->id : 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size)
{
    return GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

// The check goes through the control's own window procedure, which stores it and updates the
// screen.
void CheckDlgButton(HWND dialog, int id, UINT check)
{
    SendMessage(GetDlgItem(dialog, id), BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

// Both ends of the range count: for 10 to 12 with 11 chosen, the states become 0, 1, 0. A checkId
// outside the range clears them all.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(dialog, id, id == checkId ? 1 : 0);
}

LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}
