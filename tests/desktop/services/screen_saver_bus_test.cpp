// The Qt back end's screen saver hears GNOME's saver, the only one on GNOME's Wayland desktop,
// running on the session bus, and ends it with the calls that switch it off and count as the
// user's activity. A stand-in takes the service's name on a private session bus; the back end's
// bus connection is the process's one, so the test needs a process of its own, as CTest gives.
#include "platform/qt/services/screen_saver_desktop.h"
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/login_stand_in.h"
#include "tests/desktop/support/session_bus.h"
#include "tests/desktop/support/test_application.h"
#include "tests/desktop/support/x_desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <chrono>
#include <string>
#include <vector>

using namespace desktop;
using namespace std::chrono_literals;

namespace {

// A running screen saver: answers GetActive with true and writes down every call.
class RunningSaver final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QString call = message.member();
        if (!message.arguments().isEmpty())
            call += QLatin1Char(' ') + message.arguments().first().toString();
        m_calls.push_back(call.toStdString());
        connection.send(message.member() == QStringLiteral("GetActive")
                ? message.createReply(QVariant(true))
                : message.createReply());
        return true;
    }

    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::vector<std::string> m_calls;
};

TEST(ScreenSaverBus, GnomesRunningSaverIsSeenAndEndedAsTheUserWouldEndIt)
{
    if (!has_display())
        GTEST_SKIP() << "no X display for the desktop tests";
    if (!on_path("dbus-daemon"))
        GTEST_SKIP() << "no dbus-daemon (scripts/install-deps.sh test installs it)";
    const QString service = QStringLiteral("org.gnome.ScreenSaver");
    const QString path = QStringLiteral("/org/gnome/ScreenSaver");
    // Before the back end's first look: the service's connection is made by it.
    const PrivateSessionBus bus;
    test_application();
    BusClient saver_bus(bus.address(), QStringLiteral("saver-stand-in"));
    RunningSaver saver;
    ASSERT_TRUE(saver_bus.connection().registerService(service));
    ASSERT_TRUE(
        saver_bus.connection().registerVirtualObject(path, &saver, QDBusConnection::SingleNode));

    core::ScreenSaverService& screen_saver = qt::desktop_screen_saver();
    EXPECT_TRUE(wait_until(
        [&] {
            QApplication::processEvents();
            return screen_saver.is_active();
        },
        5s))
        << "the running saver was not seen";
    screen_saver.end();
    const std::vector<std::string> ending { "SetActive false", "SimulateUserActivity" };
    EXPECT_TRUE(wait_until(
        [&] {
            QApplication::processEvents();
            const std::vector<std::string>& calls = saver.calls();
            return calls.size() >= 2
                && std::vector<std::string>(calls.end() - 2, calls.end()) == ending;
        },
        5s));
    saver_bus.connection().unregisterObject(path);
}

} // namespace
