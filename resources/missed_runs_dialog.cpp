#include "program/control_ids.h"
#include "resources/dialog_font.h"
#include "resources/templates.h"

// One line a missed moment, with its choice; the two buttons set the choice of the selected
// line's entry. The list comes first in the tab order, so arrows and the mnemonics serve it.
DialogTemplate missed_runs_dialog_template()
{
    constexpr DWORD kLeft = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
    constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP
        | WS_GROUP | LBS_NOTIFY;
    constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON;
    constexpr DWORD kDefaultButton
        = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON;
    constexpr DWORD kBox
        = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    return {
        .name = "MISSEDDLG",
        .style = kBox,
        .x = 10,
        .y = 20,
        .cx = 240,
        .cy = 150,
        .caption = "Korvalen: missed runs",
        .fontName = kDialogFontName,
        .fontPointSize = kDialogFontPoints,
        .items = {
            { "STATIC", "", kMissedHeading, kLeft, 6, 6, 228, 16 },
            { "LISTBOX", "", kMissedList, kList, 6, 24, 228, 84 },
            { "STATIC", "Programs run only if you choose Run now; alarms are not rung late.", -1,
                kLeft, 6, 111, 228, 9 },
            { "BUTTON", "&Run now", kMissedRunNow, kButton, 6, 126, 50, 16 },
            { "BUTTON", "&Skip", kMissedSkip, kButton, 62, 126, 50, 16 },
            { "BUTTON", "OK", IDOK, kDefaultButton, 184, 126, 50, 16 },
        },
    };
}
