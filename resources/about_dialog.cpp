/*
 * Builds the template of the About box as plain data: the styles are put together first, then the
 * box and its rows. Each row gives a control's class, text, id and style, then its position and
 * size. Rows with id -1 are fixed text that no code needs to address.
 */
#include "program/control_ids.h"
#include "resources/dialog_font.h"
#include "resources/templates.h"

// kBuildDateStatic receives the build's date and time when the box opens; the other statics are the
// maker's notice, each text short enough for its box.
DialogTemplate about_dialog_template()
{
    constexpr DWORD kLeft = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
    constexpr DWORD kCentred = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER;
    // The button with this style has id 1, the value of IDOK, and as the default button it also
    // answers Enter.
    constexpr DWORD kDefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    // DS_SETFONT is what makes the template's font name and point size count.
    constexpr DWORD kBox = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
        | DS_SYSMODAL | DS_SETFONT;
    return {
        .name = "ABOUTDLG",
        .style = kBox,
        .x = 11,
        .y = 23,
        .cx = 142,
        .cy = 102,
        .caption = "About",
        .fontName = kDialogFontName,
        .fontPointSize = kDialogFontPoints,
        .items = {
            { "BUTTON", "OK", 1, kDefaultButton, 104, 7, 37, 19 },
            { "STATIC", "", kBuildDateStatic, kLeft, 65, 32, 72, 8 },
            { "STATIC", "Software Date:", -1, kLeft, 6, 32, 54, 8 },
            { "STATIC", "Korvalen", -1, kCentred, 15, 7, 79, 9 },
            { "STATIC", "Version 1.0", -1, kLeft, 32, 18, 46, 8 },
            { "STATIC", "A small desktop scheduler for programs and alarms", -1, kLeft, 7, 52, 129,
                15 },
            { "STATIC", "Copyright (C) 2026", -1, kLeft, 24, 69, 84, 10 },
            { "STATIC", "Licence: MIT", -1, kLeft, 24, 80, 59, 10 },
            { "STATIC", "Korvalen authors", -1, kLeft, 24, 90, 80, 10 },
        },
    };
}
