// Message boxes on Qt: real QMessageBoxes shown without blocking, application-modal, above other
// windows and cascaded clear of each other; the answer goes back to the layer. An alert box is
// marked urgent, guarded against keys in its first second, and shown as a desktop notification
// while it is open.
#pragma once

#include "platform/core/backend/backend.h"
#include "platform/qt/alerts/box_stack.h"
#include "platform/qt/alerts/desktop_notifications.h"

#include <QMessageBox>
#include <QPointer>

#include <map>
#include <vector>

namespace qt {

class MessageBoxes {
public:
    MessageBoxes();
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // owner_window is the owner's native window, or null.
    void show(const core::MessageBoxRequest& request, QWidget* owner_window);
    void close(int id);
    // Deletes the boxes answered since the last call; called outside Qt's event handlers.
    void collect_answered();

private:
    struct OpenBox {
        // Parented to the owner's window, which may take the box down with it first.
        QPointer<QMessageBox> box;
        QPointer<QWidget> owner_window;
    };
    void answered(int id, QAbstractButton* button);
    void take_down(OpenBox& open);
    void bring_to_front(int id);
    void snooze(int id);

    BoxStack m_stack;
    std::map<int, OpenBox> m_open;
    std::vector<OpenBox> m_answered;
    DesktopNotifications m_notifications { [this](int id) { bring_to_front(id); },
        [this](int id) { snooze(id); } };
};

} // namespace qt
