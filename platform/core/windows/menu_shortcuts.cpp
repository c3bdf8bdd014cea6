/*
 * Turns the text after a menu item's tab into a key with modifiers, and finds the command for a
 * pressed key by reading those texts again at each lookup. No table is kept, so a changed item
 * text takes effect at the next key. The command search goes through popups depth first and uses 0
 * for "no match" throughout.
 */
#include "platform/core/windows/menu_shortcuts.h"

#include "platform/api/messages.h"
#include "platform/api/window.h"
#include "platform/core/windows/menu.h"

namespace core {

namespace {

    // On a match the prefix is cut from the caller's view, so the next call reads on from there.
    bool take_prefix(std::string_view& text, std::string_view prefix)
    {
        if (!text.starts_with(prefix))
            return false;
        text.remove_prefix(prefix.size());
        return true;
    }

    // A letter or a digit is its own virtual key; F1 to F12 follow VK_F1.
    WPARAM key_named(std::string_view name)
    {
        // Capitals alone match, so "Ctrl+p" names no key.
        if (name.size() == 1
            && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
            return static_cast<WPARAM>(name[0]);
        if (name.size() < 2 || name.size() > 3 || name[0] != 'F')
            return 0;
        int number = 0;
        for (char digit : name.substr(1)) {
            if (digit < '0' || digit > '9')
                return 0;
            number = number * 10 + (digit - '0');
        }
        // The lower test keeps "F0" from giving the key before VK_F1. "F12" reads as 1, then 1 *
        // 10 + 2 = 12, and gives VK_F1 + 11.
        if (number < 1 || VK_F1 + static_cast<WPARAM>(number - 1) > VK_F12)
            return 0;
        return VK_F1 + static_cast<WPARAM>(number - 1);
    }

    bool same(const KeyModifiers& a, const KeyModifiers& b)
    {
        return a.shift == b.shift && a.alt == b.alt && a.control == b.control;
    }

} // namespace

std::optional<MenuShortcut> shortcut_of(std::string_view itemText)
{
    const std::size_t tab = itemText.find('\t');
    if (tab == std::string_view::npos)
        return std::nullopt;
    std::string_view text = itemText.substr(tab + 1);
    MenuShortcut shortcut;
    // Each pass strips one modifier, and the first text that is none ends the loop.
    // "Ctrl+Shift+F2" sets control and shift and leaves "F2" for key_named.
    for (bool more = true; more;) {
        if (take_prefix(text, "Ctrl+"))
            shortcut.modifiers.control = true;
        else if (take_prefix(text, "Shift+"))
            shortcut.modifiers.shift = true;
        else if (take_prefix(text, "Alt+"))
            shortcut.modifiers.alt = true;
        else
            more = false;
    }
    shortcut.virtualKey = key_named(text);
    if (shortcut.virtualKey == 0)
        return std::nullopt;
    return shortcut;
}

UINT shortcut_command(HMENU menu, WPARAM virtualKey, KeyModifiers modifiers)
{
    const Menu* record = find_menu(menu);
    if (!record)
        return 0;
    for (const MenuItem& item : record->items) {
        if (item.flags & MF_POPUP) {
            // An id of 0 from a popup counts as not found, and the search goes on with the next
            // item.
            if (UINT id = shortcut_command(item.popup, virtualKey, modifiers))
                return id;
            continue;
        }
        const std::optional<MenuShortcut> shortcut = shortcut_of(item.text);
        // The modifiers must agree exactly: Ctrl+Shift+P does not choose an item marked Ctrl+P.
        if (shortcut && shortcut->virtualKey == virtualKey && same(shortcut->modifiers, modifiers))
            return item.id;
    }
    return 0;
}

} // namespace core
