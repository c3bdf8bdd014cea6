// Menu shortcuts: the key that a menu item's text names after a tab, as in
// "&Print Schedules\tCtrl+P", chooses that item. The text is the one place that says so, as the
// menu shows it.
#pragma once

#include "platform/api/types.h"
#include "platform/core/backend/native_input.h"

#include <optional>
#include <string_view>

namespace core {

struct MenuShortcut {
    WPARAM virtualKey = 0;
    KeyModifiers modifiers;
};

// "Ctrl+", "Shift+" and "Alt+" in any order, then a letter, a digit or F1 to F12; none for an
// item without a tab or with any other text after it.
std::optional<MenuShortcut> shortcut_of(std::string_view itemText);
// The command of the item of the menu or of its popups whose shortcut is the key; 0 when none.
UINT shortcut_command(HMENU menu, WPARAM virtualKey, KeyModifiers modifiers);

} // namespace core
