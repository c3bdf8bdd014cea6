// Resources of the module: dialog templates, menus and icons, as data. The program's resources/
// folder defines ModuleResources(); the layer looks names up in it.
#pragma once

#include "platform/api/types.h"

#include <string_view>
#include <vector>

struct DialogItemTemplate {
    std::string_view className; // "BUTTON", "EDIT", "STATIC", "SCROLLBAR", "LISTBOX"
    std::string_view text;
    int id;
    DWORD style;
    int x, y, cx, cy; // dialog units
};

enum class AccessibleRole {
    Default, // what the control's class is
    // A focusable static that shows a value which the program steps with the arrow keys; its
    // value as spoken is set with SetWindowValue.
    SpinButton,
};

// What a screen reader is told of a control that its own text does not name. The layer names the
// others itself: a button or a static by its text, an edit or a list box by the static just
// before it.
struct AccessibleItemTemplate {
    int id;
    // A scroll bar's arrows are "<name> up" and "<name> down" ("left" and "right" across).
    std::string_view name;
    AccessibleRole role = AccessibleRole::Default;
    // The mnemonic letter of a control whose text is a value and so cannot carry one; 0: none.
    char mnemonic = 0;
};

struct DialogTemplate {
    std::string_view name;
    DWORD style;
    int x, y, cx, cy; // dialog units
    std::string_view caption;
    std::string_view fontName;
    int fontPointSize;
    std::vector<DialogItemTemplate> items;
    std::vector<AccessibleItemTemplate> accessibleItems = {};
};

struct MenuItemTemplate {
    std::string_view text; // '&' marks the mnemonic; empty for a separator
    UINT id;
    UINT flags; // MF_POPUP, MF_SEPARATOR, MF_HELP
    std::vector<MenuItemTemplate> items; // the popup's items
};

struct MenuTemplate {
    std::string_view name;
    std::vector<MenuItemTemplate> items;
};

struct IconTemplate {
    std::string_view name;
    const char* const* xpm; // the image in XPM form
};

struct ModuleResourceSet {
    std::vector<DialogTemplate> dialogs;
    std::vector<MenuTemplate> menus;
    std::vector<IconTemplate> icons;
};

// Defined by the program.
const ModuleResourceSet& ModuleResources();
