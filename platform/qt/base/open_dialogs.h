// The layer's native dialogs that are on screen, by the core's id. A dialog is a child of its
// owner's window, so it may go with that window first: it is held by a guarded pointer.
#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

namespace qt {

class OpenDialogs {
public:
    OpenDialogs() = default;
    ~OpenDialogs();
    OpenDialogs(const OpenDialogs&) = delete;
    OpenDialogs& operator=(const OpenDialogs&) = delete;

    // Shows the dialog above the others and keeps it under the id.
    void show(int id, QWidget* dialog, QWidget* owner_window);
    // Takes the dialog down and hands the keyboard back to its owner's window.
    void close(int id);

private:
    struct Open {
        QPointer<QWidget> dialog;
        QPointer<QWidget> owner_window;
    };
    std::map<int, Open> m_open;
};

} // namespace qt
