#include "platform/qt/widgets/menu_bar.h"

#include "platform/api/window.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/windows/menu.h"
#include "platform/qt/base/layer_text.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace qt {

namespace {

    void add_items(QMenu& popup, HWND handle, const core::Menu& menu)
    {
        for (const core::MenuItem& item : menu.items) {
            QString text = layer_text(item.text);
            if (item.flags & MF_SEPARATOR || (item.text.empty() && !(item.flags & MF_POPUP))) {
                popup.addSeparator();
            } else if (item.flags & MF_POPUP) {
                if (const core::Menu* submenu = core::find_menu(item.popup))
                    add_items(*popup.addMenu(text), handle, *submenu);
            } else {
                UINT id = item.id;
                QAction* action = popup.addAction(
                    text, &popup, [handle, id] { core::post_menu_command(handle, id); });
                // The command finds the action again when ModifyMenu changes its text.
                action->setData(id);
            }
        }
    }

    void add_popup(QMenuBar& bar, HWND handle, const core::MenuItem& item)
    {
        QMenu* popup = bar.addMenu(layer_text(item.text));
        if (const core::Menu* submenu = core::find_menu(item.popup))
            add_items(*popup, handle, *submenu);
    }

    bool bar_has_mnemonic(const QMenuBar& bar, QKeyCombination key)
    {
        for (const QAction* action : bar.actions()) {
            QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == key.key())
                return true;
        }
        return false;
    }

} // namespace

void build_menu_bar(QMainWindow& window, HWND handle, HMENU menu)
{
    const core::Menu* record = core::find_menu(menu);
    if (!record)
        return;
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    QMenuBar* right = nullptr;
    for (const core::MenuItem& item : record->items) {
        // The MF_HELP popup and anything after it sit at the right end.
        if (item.flags & MF_HELP || right) {
            if (!right) {
                right = new QMenuBar(bar);
                right->setNativeMenuBar(false);
                bar->setCornerWidget(right, Qt::TopRightCorner);
            }
            if (item.flags & MF_POPUP)
                add_popup(*right, handle, item);
        } else if (item.flags & MF_POPUP) {
            add_popup(*bar, handle, item);
        } else {
            UINT id = item.id;
            bar->addAction(
                layer_text(item.text), bar, [handle, id] { core::post_menu_command(handle, id); });
        }
    }
}

bool menu_bar_mnemonic(const QMainWindow& window, QKeyCombination key)
{
    QMenuBar* bar = window.menuBar();
    if (bar_has_mnemonic(*bar, key))
        return true;
    auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
    return right && bar_has_mnemonic(*right, key);
}

} // namespace qt
