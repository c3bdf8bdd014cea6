// The sleep signal never waits for the system bus: with none at its address it stays idle
// without a word, and a bus that takes the connection but never answers costs nothing.
#include "platform/system/sleep_signal.h"

#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

// A socket that accepts connections into its backlog and never says a word.
class SilentBus {
public:
    explicit SilentBus(const std::string& path)
        : m_socket(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_socket, 4), 0);
    }
    ~SilentBus() { ::close(m_socket); }
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;

private:
    int m_socket;
};

} // namespace

TEST(SleepSignal, WithoutABusItStaysIdleAndSilent)
{
    TempDir folder;
    const EnvironmentGuard address(
        "DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + folder.file("none")).c_str());
    testing::internal::CaptureStderr();
    int told = 0;
    sys::SleepSignal signal([&told](bool) { ++told; });
    signal.process();
    EXPECT_EQ(signal.descriptor(), -1);
    EXPECT_FALSE(signal.timeout_ms());
    EXPECT_EQ(told, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SleepSignal, ABusThatNeverAnswersDelaysNothing)
{
    TempDir folder;
    const SilentBus bus(folder.file("bus"));
    const EnvironmentGuard address(
        "DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + folder.file("bus")).c_str());
    const auto start = std::chrono::steady_clock::now();
    {
        sys::SleepSignal signal([](bool) {});
        EXPECT_GE(signal.descriptor(), 0);
        for (int round = 0; round < 3; ++round)
            signal.process();
    }
    // A connection that waited for the bus's greeting would take its 25-second call timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
