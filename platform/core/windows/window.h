// The layer's record of one window, shared by the core and the back ends.
#pragma once

#include "platform/api/types.h"

#include <cstddef>
#include <string>
#include <vector>

struct AccessibleItemTemplate;

namespace core {

// What kind of native thing a window is; the back end picks its widget from this.
enum class WindowKind {
    TopLevel, // a window of a registered class (the main window)
    Dialog, // a dialog made from a template (child panel or popup)
    Button,
    Edit,
    Static,
    ScrollBar,
    ListBox,
};

struct Window {
    HWND handle = 0;
    WindowKind kind = WindowKind::TopLevel;
    std::string className;
    WNDPROC proc = nullptr;
    DLGPROC dialogProc = nullptr; // dialogs only
    HWND parent = 0; // child windows
    HWND owner = 0; // popups
    HINSTANCE instance = 0;
    DWORD style = 0;
    int id = 0; // control id (the menu argument of CreateWindow for a child)
    std::string text;
    std::string tip; // the tooltip and accessible description (SetWindowTip); empty: none
    RECT rect {}; // whole window: parent client coordinates for a child, screen for the others
    bool visible = false;
    bool enabled = true;
    HMENU menu = 0;
    HICON icon = 0;
    std::vector<HWND> children; // creation order, which is the tab order

    // Control state.
    UINT check = 0; // buttons
    std::size_t textLimitBytes = 0; // edits: the most the user may enter (EM_LIMITTEXT); 0: none
    bool pushed = false; // a push button drawn as the default while it has the focus
    std::vector<std::string> lines; // list boxes
    int selectedLine = -1; // list boxes: the index of the selected line; -1: none
    // A dialog control's entry in its template's accessibility table, or null.
    const AccessibleItemTemplate* accessible = nullptr;

    // Dialog state.
    HWND lastFocus = 0;
    bool ended = false;
    int endResult = 0;
    int baseUnitX = 0, baseUnitY = 0;

    bool needsPaint = false;
    bool destroying = false;

    bool isChild() const;
};

// What changed in a record, so the back end can update only that.
enum class Change {
    Text,
    Geometry,
    Visibility,
    Enabled,
    Check,
    Default, // a push button gained or lost the default look
    SelectAll, // an edit's whole text becomes selected (reached by Tab)
    TextLimit, // an edit's textLimitBytes
    Tip,
    // A list box's lines: added at the end, or all taken away. Its selection follows as
    // Change::Selection where it changed.
    Lines,
    Selection, // a list box's selectedLine, set by the program
};

} // namespace core
