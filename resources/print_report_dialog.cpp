/*
 * Builds the template of the box shown while a report prints: three centred lines of text that
 * read as one sentence, above a Cancel button.
 */
#include "resources/dialog_font.h"
#include "resources/templates.h"

// Not WS_VISIBLE: the printing code shows the box once the job has started.
DialogTemplate print_report_dialog_template()
{
    // Each line is as wide as the box, 90, so centring its text centres it in the box.
    constexpr DWORD kLine = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER;
    // The button's id 2 is IDCANCEL, the command that Esc sends too.
    constexpr DWORD kCancel = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_PUSHBUTTON;
    return {
        .name = "PRINTREPORT",
        .style = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .x = 20,
        .y = 20,
        .cx = 90,
        .cy = 64,
        .caption = "Print Report",
        .fontName = kDialogFontName,
        .fontPointSize = kDialogFontPoints,
        .items = {
            { "BUTTON", "Cancel", 2, kCancel, 29, 44, 32, 14 },
            { "STATIC", "Sending", -1, kLine, 0, 8, 90, 8 },
            { "STATIC", "report", -1, kLine, 0, 18, 90, 8 },
            { "STATIC", "to print spooler.", -1, kLine, 0, 28, 90, 8 },
        },
    };
}
