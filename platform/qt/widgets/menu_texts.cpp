#include "platform/qt/widgets/menu_texts.h"

#include "platform/core/windows/menu.h"
#include "platform/qt/base/layer_text.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace qt {

void show_menu_texts(QMainWindow& window, HMENU menu)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (!action->data().isValid() || action->menu())
            continue;
        const core::MenuItem* item = core::find_menu_item(menu, action->data().toUInt());
        if (!item)
            continue;
        const QString text = layer_text(item->text);
        // Setting a text tells a listening screen reader, so only a changed one is set.
        if (action->text() != text)
            action->setText(text);
    }
}

} // namespace qt
