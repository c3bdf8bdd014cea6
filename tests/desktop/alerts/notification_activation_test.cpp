// Picking an alert's notification brings its box to the front with the activation token that
// the notification server sent before the action, as a Wayland compositor requires; the token
// is in the environment only while the box comes to the front, so that no program started later
// inherits it, and an action that comes without a token brings no stale one. A stand-in takes
// the server's name on a private session bus; the notifications' bus connection is the
// process's one, so the test needs a process of its own, as CTest gives.
#include "platform/qt/alerts/desktop_notifications.h"
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/login_stand_in.h"
#include "tests/desktop/support/session_bus.h"
#include "tests/desktop/support/test_application.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QIcon>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr uint kNotification = 7;

// Numbers every notification 7 and answers every other call.
class NotificationServer final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() == QStringLiteral("Notify")) {
            ++m_notified;
            connection.send(message.createReply(QVariant(kNotification)));
        } else {
            connection.send(message.createReply());
        }
        return true;
    }

    int notified() const { return m_notified; }

private:
    int m_notified = 0;
};

struct Activation {
    int box = 0;
    std::string token; // XDG_ACTIVATION_TOKEN while the box comes to the front, "" for none
};

std::string activation_variable()
{
    const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
    return token ? token : "";
}

TEST(NotificationActivation, TheServersTokenGoesWithTheBoxToTheFrontAndNoFurther)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    if (!on_path("dbus-daemon"))
        GTEST_SKIP() << "no dbus-daemon (scripts/install-deps.sh test installs it)";
    // Before the notifications' first call: their connection is made by it.
    const PrivateSessionBus bus;
    test_application();
    BusClient server_bus(bus.address(), QStringLiteral("notification-stand-in"));
    NotificationServer server;
    ASSERT_TRUE(server_bus.connection().registerService(kInterface));
    ASSERT_TRUE(
        server_bus.connection().registerVirtualObject(kPath, &server, QDBusConnection::SingleNode));

    std::vector<Activation> activations;
    qt::DesktopNotifications notifications(
        [&](int box) {
            activations.push_back({ box, activation_variable() });
        },
        [](int) {});
    notifications.announce(3, core::AlertNotice { "Korvalen ALARM", "Tea time" }, QIcon());
    ASSERT_TRUE(wait_until(
        [&] {
            QApplication::processEvents();
            return server.notified() == 1;
        },
        5s))
        << "the notification did not reach the server";

    const auto pick = [&](const QString& token) {
        if (!token.isEmpty()) {
            QDBusMessage sent
                = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("ActivationToken"));
            sent << kNotification << token;
            server_bus.connection().send(sent);
        }
        QDBusMessage action
            = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("ActionInvoked"));
        action << kNotification << QStringLiteral("default");
        server_bus.connection().send(action);
        server_bus.round_trip();
    };
    const auto brought_with = [&](const std::string& token) {
        return wait_until(
            [&] {
                QApplication::processEvents();
                return std::any_of(activations.begin(), activations.end(),
                    [&](const Activation& activation) { return activation.token == token; });
            },
            5s);
    };
    // The notification's number comes back in the background: the user picks it until the box
    // comes to the front. Picks still on their way come before the next signal, as the server
    // sent them.
    ASSERT_TRUE(wait_until(
        [&] {
            pick(QString());
            QApplication::processEvents();
            return !activations.empty();
        },
        5s))
        << "picking the notification did not bring the box to the front";
    EXPECT_EQ(activations.back().box, 3);

    activations.clear();
    pick(QStringLiteral("token-from-the-server"));
    EXPECT_TRUE(brought_with("token-from-the-server"));
    EXPECT_EQ(activation_variable(), "");

    activations.clear();
    pick(QString());
    EXPECT_TRUE(wait_until(
        [&] {
            QApplication::processEvents();
            return !activations.empty();
        },
        5s));
    for (const Activation& activation : activations)
        EXPECT_EQ(activation.token, "") << "a token was used twice";
    notifications.withdraw(3);
    server_bus.connection().unregisterObject(kPath);
}

} // namespace
