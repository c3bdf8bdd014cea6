// A connection of the test's own to a private bus, closed when it goes; on the system bus it can
// stand in for logind and announce sleeps and wakes (PrepareForSleep) as logind does.
#pragma once

#include <QDBusConnection>
#include <QString>

#include <string>

namespace desktop {

class BusClient {
public:
    // Needs the test's QApplication (test_application()).
    BusClient(const std::string& address, const QString& name);
    ~BusClient();
    BusClient(const BusClient&) = delete;
    BusClient& operator=(const BusClient&) = delete;

    QDBusConnection& connection() { return m_connection; }
    // PrepareForSleep(true) before a sleep, (false) after the wake.
    void announce_sleep(bool going_to_sleep);
    // Returns once the bus has passed on everything this client sent before.
    void round_trip();
    // How many connections the bus has, this one and the bus's own name included.
    int connections();

private:
    QString m_name;
    QDBusConnection m_connection;
};

} // namespace desktop
