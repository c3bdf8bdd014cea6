#include "platform/qt/widgets/menu_bar.h"

#include "platform/api/window.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/windows/menu.h"
#include "platform/core/windows/menu_shortcuts.h"
#include "platform/qt/base/layer_text.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace qt {

namespace {

    QKeySequence key_sequence(const core::MenuShortcut& shortcut)
    {
        int key = shortcut.virtualKey >= VK_F1 && shortcut.virtualKey <= VK_F12
            ? Qt::Key_F1 + static_cast<int>(shortcut.virtualKey - VK_F1)
            : static_cast<int>(shortcut.virtualKey); // letters and digits are their own keys
        if (shortcut.modifiers.control)
            key |= Qt::ControlModifier;
        if (shortcut.modifiers.shift)
            key |= Qt::ShiftModifier;
        if (shortcut.modifiers.alt)
            key |= Qt::AltModifier;
        return QKeySequence(key);
    }

    // The text before the tab is the item's name; the shortcut after it becomes the action's
    // own, so the menu shows it in its column and a screen reader announces it as the item's
    // shortcut rather than as part of its name. The layer turns the key into the command, so
    // the action's shortcut is scoped to the menu widget and never fires on its own.
    void add_item(QMenu& popup, HWND handle, const core::MenuItem& item)
    {
        const std::string_view text = item.text;
        UINT id = item.id;
        QAction* action = popup.addAction(layer_text(text.substr(0, text.find('\t'))), &popup,
            [handle, id] { core::post_menu_command(handle, id); });
        // The command finds the action again when ModifyMenu changes its text.
        action->setData(id);
        if (const std::optional<core::MenuShortcut> shortcut = core::shortcut_of(text)) {
            action->setShortcut(key_sequence(*shortcut));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }

    void add_items(QMenu& popup, HWND handle, const core::Menu& menu)
    {
        for (const core::MenuItem& item : menu.items) {
            if (item.flags & MF_SEPARATOR || (item.text.empty() && !(item.flags & MF_POPUP))) {
                popup.addSeparator();
            } else if (item.flags & MF_POPUP) {
                if (const core::Menu* submenu = core::find_menu(item.popup))
                    add_items(*popup.addMenu(layer_text(item.text)), handle, *submenu);
            } else {
                add_item(popup, handle, item);
            }
        }
    }

} // namespace

// One bar holds every popup, so the arrow keys go from File to Help and a screen reader lists
// them all. The layer's style right-aligns what follows a separator in a menu bar, which puts
// the MF_HELP popup and anything after it at the right end.
void build_menu_bar(QMainWindow& window, HWND handle, HMENU menu)
{
    const core::Menu* record = core::find_menu(menu);
    if (!record)
        return;
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    bool at_right = false;
    for (const core::MenuItem& item : record->items) {
        if (item.flags & MF_HELP && !at_right) {
            bar->addSeparator();
            at_right = true;
        }
        if (item.flags & MF_POPUP) {
            QMenu* popup = bar->addMenu(layer_text(item.text));
            if (const core::Menu* submenu = core::find_menu(item.popup))
                add_items(*popup, handle, *submenu);
        } else {
            UINT id = item.id;
            bar->addAction(
                layer_text(item.text), bar, [handle, id] { core::post_menu_command(handle, id); });
        }
    }
}

bool menu_bar_mnemonic(const QMainWindow& window, QKeyCombination key)
{
    for (const QAction* action : window.menuBar()->actions()) {
        QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == key.key())
            return true;
    }
    return false;
}

} // namespace qt
