/*
 * Keeps shown dialogs by id until close() deletes them.
 */
#include "platform/qt/base/open_dialogs.h"

#include "platform/qt/base/owner_window.h"

namespace qt {

OpenDialogs::~OpenDialogs()
{
    for (auto& [id, open] : m_open)
        delete open.dialog.data();
}

void OpenDialogs::show(int id, QWidget* dialog, QWidget* owner_window)
{
    m_open[id] = Open { dialog, owner_window };
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void OpenDialogs::close(int id)
{
    auto found = m_open.find(id);
    if (found == m_open.end())
        return;
    // The dialog goes first, because the keyboard is handed back only when no window of the
    // program is active; if its owner already destroyed it, the pointer is null and delete does
    // nothing.
    delete found->second.dialog.data();
    QPointer<QWidget> owner_window = found->second.owner_window;
    m_open.erase(found);
    give_keyboard_back(owner_window);
}

} // namespace qt
