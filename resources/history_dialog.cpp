/*
 * Builds the template of the History window: a label, a scrolling list and a Close button. The
 * list starts empty, so the lines must be added once the window exists.
 */
#include "program/control_ids.h"
#include "resources/dialog_font.h"
#include "resources/templates.h"

// Wide enough for a history line in full: when, the entry's number and title, and its fate.
DialogTemplate history_dialog_template()
{
    // The label's Alt+R moves the focus to the next control, so its row must stay directly before
    // the list's.
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
    constexpr DWORD kList
        = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
    constexpr DWORD kClose = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
    // List and button both end at 334 (6 + 328 and 284 + 50), leaving a margin of 6 in the width
    // of 340.
    return {
        .name = "HISTORYDLG",
        .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .x = 10,
        .y = 10,
        .cx = 340,
        .cy = 170,
        .caption = "History",
        .fontName = kDialogFontName,
        .fontPointSize = kDialogFontPoints,
        .items = {
            { "STATIC", "&Runs of this set, newest first:", kHistoryLabel, kLabel, 6, 6, 200, 8 },
            { "LISTBOX", "", kHistoryList, kList, 6, 16, 328, 128 },
            { "BUTTON", "Close", kHistoryCloseButton, kClose, 284, 150, 50, 14 },
        },
    };
}
