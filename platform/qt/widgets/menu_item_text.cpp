#include "platform/qt/widgets/menu_item_text.h"

#include "platform/core/windows/menu.h"
#include "platform/qt/base/layer_text.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace qt {

void show_menu_item_text(QMainWindow& window, HMENU menu, UINT id)
{
    const core::MenuItem* item = core::find_menu_item(menu, id);
    if (!item)
        return;
    const QString text = layer_text(item->text);
    for (QAction* action : window.findChildren<QAction*>()) {
        // Setting a text tells a listening screen reader, so only a changed one is set.
        if (!action->menu() && action->data() == QVariant(id) && action->text() != text)
            action->setText(text);
    }
}

} // namespace qt
