/*
 * Builds the program list panel, a child dialog without a caption that holds one check box for
 * each schedule entry. The ids must run on without gaps, as a box's entry is found from its id:
 * 105 is entry 4.
 */
#include "program/control_ids.h"
#include "resources/dialog_font.h"
#include "resources/templates.h"

DialogTemplate main_dialog_template()
{
    // An auto check box flips its own mark on a click, before its parent is notified.
    constexpr DWORD kCheckBox = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    return {
        .name = "MAINDLG",
        .style = WS_CHILD | WS_VISIBLE | DS_SETFONT,
        .x = 5,
        .y = 4,
        .cx = 136,
        .cy = 109,
        .caption = "",
        .fontName = kDialogFontName,
        .fontPointSize = kDialogFontPoints,
        .items = {
            { "BUTTON", "Program 1", kFirstProgramBox, kCheckBox, 15, 16, 101, 12 },
            { "BUTTON", "Program 2", kFirstProgramBox + 1, kCheckBox, 15, 32, 101, 12 },
            { "BUTTON", "Program 3", kFirstProgramBox + 2, kCheckBox, 15, 48, 101, 12 },
            { "BUTTON", "Program 4", kFirstProgramBox + 3, kCheckBox, 15, 64, 101, 12 },
            { "BUTTON", "Program 5", kFirstProgramBox + 4, kCheckBox, 15, 80, 101, 12 },
        },
    };
}
