// A desktop's screen saver on the session bus: the freedesktop ScreenSaver interface, or GNOME's
// own, which has the same calls and signal under its own names (GNOME on Wayland offers only
// that one). Its state is kept from what the service tells: an answer asked for in the
// background and the signal it sends on every change, so that a look never waits for the bus.
#pragma once

#include <QObject>
#include <QString>

class QDBusMessage;

namespace qt {

class DBusScreenSaver final : public QObject {
    Q_OBJECT

public:
    // The bus name, object path and interface of a screen saver service.
    struct Names {
        QString service;
        QString path;
        QString interface;
    };
    static const Names freedesktop;
    static const Names gnome;

    // Listens for the service's changes and asks it for its state; returns at once.
    explicit DBusScreenSaver(Names names);

    // The state last told; false as well while no such service has answered. Asks again in the
    // background, for services that do not send their changes.
    bool is_active();
    // Switches the screen saver off and reports user activity; does not wait for an answer.
    void end();

private slots:
    void active_changed(bool active);

private:
    QDBusMessage call(const QString& method) const;
    void ask();

    Names m_names;
    bool m_active = false;
};

} // namespace qt
