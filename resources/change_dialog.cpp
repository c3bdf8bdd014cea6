#include "program/control_ids.h"
#include "resources/dialog_font.h"
#include "resources/templates.h"

// The controls in tab order, which is their order on screen: the right column runs from the time
// down to Catch up. Sunday comes last among the day boxes although its id is the first. Groups,
// in which the arrow keys move: the days, the time with its arrows, Am and Pm, the switches and
// the push buttons. Every control the user can reach has a mnemonic of its own; the time, whose
// text is its value, takes Alt+K from its row in the accessibility table. A screen reader hears
// the arrows as "Hour up" to "Minute down" and the time as a spin button with its value.
DialogTemplate change_dialog_template()
{
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kLabel = kChild | WS_GROUP | SS_LEFT;
    constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_LEFT;
    constexpr DWORD kCheckBox = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
    constexpr DWORD kRadio = kChild | WS_TABSTOP | BS_AUTORADIOBUTTON;
    constexpr DWORD kPush = kChild | WS_TABSTOP | BS_PUSHBUTTON;
    constexpr DWORD kArrows = kChild | SBS_VERT;
    constexpr DWORD kTimeField = kChild | WS_BORDER | WS_TABSTOP | WS_GROUP | SS_RIGHT;
    return {
        .name = "CHANGEDLG",
        .style = WS_CHILD | WS_VISIBLE | DS_SETFONT,
        .x = 5,
        .y = 4,
        .cx = 148,
        .cy = 121,
        .caption = "",
        .fontName = kDialogFontName,
        .fontPointSize = kDialogFontPoints,
        .items = {
            // Which entry the panel edits, under the days; read first, and in no group.
            { "STATIC", "Entry 1", kEntryLabel, kChild | SS_LEFT, 6, 92, 63, 8 },
            { "STATIC", "&Title:", -1, kLabel, 4, 3, 23, 8 },
            // Scrolls, so that 21 wide characters fit; the box shows about a dozen of them.
            { "EDIT", "", kTitleEdit, kEdit | ES_AUTOHSCROLL, 38, 2, 93, 13 },
            { "STATIC", "Pro&gram:", kProgramLabel, kLabel, 4, 18, 30, 8 },
            { "EDIT", "", kProgramEdit, kEdit | ES_UPPERCASE | ES_AUTOHSCROLL, 38, 17, 93, 13 },
            { "BUTTON", "Days", -1, kChild | BS_GROUPBOX, 6, 33, 63, 55 },
            { "BUTTON", "&Mon", kFirstDayBox + 1, kCheckBox | WS_GROUP, 10, 45, 28, 8 },
            { "BUTTON", "Tu&e", kFirstDayBox + 2, kCheckBox, 10, 55, 28, 8 },
            { "BUTTON", "&Wed", kFirstDayBox + 3, kCheckBox, 10, 65, 28, 8 },
            { "BUTTON", "Th&u", kFirstDayBox + 4, kCheckBox, 10, 75, 28, 8 },
            { "BUTTON", "F&ri", kFirstDayBox + 5, kCheckBox, 43, 45, 23, 8 },
            { "BUTTON", "&Sat", kFirstDayBox + 6, kCheckBox, 43, 55, 23, 8 },
            { "BUTTON", "Su&n", kFirstDayBox, kCheckBox, 43, 65, 24, 8 },
            { "STATIC", "06:00", kTimeStatic, kTimeField, 79, 39, 21, 9 },
            { "SCROLLBAR", "", kHourArrows, kArrows, 71, 36, 7, 15 },
            { "SCROLLBAR", "", kMinuteArrows, kArrows, 101, 36, 7, 15 },
            { "BUTTON", "&Am", kAmButton, kRadio | WS_GROUP, 110, 36, 20, 8 },
            { "BUTTON", "&Pm", kPmButton, kRadio, 110, 44, 20, 8 },
            { "BUTTON", "Run once onl&y", kRunOnceBox, kCheckBox | WS_GROUP, 73, 54, 58, 12 },
            { "BUTTON", "Skip ne&xt run", kSkipNextBox, kCheckBox, 73, 65, 57, 12 },
            { "BUTTON", "A&larm only", kAlarmOnlyBox, kCheckBox, 73, 77, 57, 12 },
            { "BUTTON", "Catch up &if missed", kCatchUpBox, kCheckBox, 73, 89, 68, 12 },
            { "BUTTON", "&Ok", kOkButton, kPush | WS_GROUP, 15, 104, 29, 12 },
            { "BUTTON", "&Cancel", kCancelButton, kPush, 53, 104, 29, 12 },
            { "BUTTON", "&Browse", kBrowseButton, kPush, 91, 104, 29, 12 },
        },
        .accessibleItems = {
            { kHourArrows, "Hour" },
            { kMinuteArrows, "Minute" },
            { .id = kTimeStatic, .name = "Time", .role = AccessibleRole::SpinButton, .mnemonic = 'K' },
        },
    };
}
