/*
 * Checks how a D-Bus address is judged silent: something takes the connection, or leaves it
 * waiting in a full queue, and no answer comes within the limit. The fixture sets up silent and
 * full sockets in a temporary folder, and rows that need a bus that answers start a real
 * dbus-daemon beside them. Each row builds its address from those sockets and states the verdict
 * expected. A last test follows the session bus address from the environment variables into the
 * same check.
 */
#include "platform/system/silent_bus.h"
#include "tests/support/environment_guard.h"
#include "tests/support/poll.h"
#include "tests/support/row_name.h"
#include "tests/support/silent_socket.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawnp, so the daemon runs with the test's own environment.
extern char** environ;

namespace {

using namespace std::chrono_literals;
using test_support::PrintTo;

// A bus of the test's own: dbus-daemon on a socket in the test's folder.
class BusDaemon {
public:
    explicit BusDaemon(const std::string& socket)
    {
        const std::string address = "--address=unix:path=" + socket;
        char* argv[] = { const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
            const_cast<char*>("--nofork"), const_cast<char*>(address.c_str()), nullptr };
        // posix_spawnp returns an error number and may leave the pid undefined on failure, so it
        // is set back to -1 for the destructor to test.
        if (::posix_spawnp(&m_pid, "dbus-daemon", nullptr, nullptr, argv, environ) != 0)
            m_pid = -1;
        // The daemon creates its socket some time after the spawn returns, so the file's
        // appearance is taken as the sign that it is up.
        m_up = m_pid > 0
            && test_support::poll_until([&] { return std::filesystem::exists(socket); }, 10s);
    }
    // Waiting after the signal reaps the child, so no zombie is left and the daemon has ended
    // before the test's folder is removed.
    ~BusDaemon()
    {
        // This must come before kill: a pid of -1 there would signal every process the user may
        // signal.
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    // A copy would signal and reap the same process a second time.
    BusDaemon(const BusDaemon&) = delete;
    BusDaemon& operator=(const BusDaemon&) = delete;

    bool up() const { return m_up; }

private:
    pid_t m_pid = -1;
    bool m_up = false;
};

// A socket whose queue of connections not yet taken is full: it takes one, and one is waiting.
class FullSocket {
public:
    explicit FullSocket(const std::string& path)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // At most the size less one is copied into a zeroed array, so the path stays
        // null-terminated.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const auto* name = reinterpret_cast<const sockaddr*>(&address);
        m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Non-blocking, so that a connect finding no room fails at once instead of hanging the
        // test.
        m_waiting = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        // On Linux a backlog of 0 still lets one connection wait. m_waiting takes that place and
        // is never accepted, so the next connection finds the queue full.
        if (::bind(m_listening, name, sizeof address) != 0 || ::listen(m_listening, 0) != 0
            || ::connect(m_waiting, name, sizeof address) != 0)
            throw std::runtime_error("cannot fill the queue of " + path);
    }
    ~FullSocket()
    {
        ::close(m_waiting);
        ::close(m_listening);
    }
    FullSocket(const FullSocket&) = delete;
    FullSocket& operator=(const FullSocket&) = delete;

private:
    int m_listening = -1;
    int m_waiting = -1;
};

// Writes each slash as the percent escape D-Bus addresses allow: "/tmp/a" becomes "%2ftmp%2fa".
// The search can resume at the same position because the replacement contains no slash.
std::string escaped_slashes(std::string path)
{
    for (std::size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at))
        path.replace(at, 1, "%2f");
    return path;
}

// The sockets an address of a row may name.
struct Sockets {
    std::string answering; // a real bus
    std::string silent;
    std::string silent_abstract; // its abstract name
    std::string full;
    // Nothing is ever bound to this path, so connecting to it is refused.
    std::string missing;
};

struct SilentBusCase {
    const char* name;
    // A function rather than a string, because the rows are made before the fixture has chosen its
    // folder and socket names.
    std::string (*address)(const Sockets&);
    bool silent;
    bool needs_daemon = false;
};

class SilentBus : public testing::TestWithParam<SilentBusCase> {
protected:
    // Order matters: the names need the folder and the sockets need the names. Destruction runs in
    // reverse, so the sockets close before the folder goes.
    const TempDir m_dir;
    // Abstract names lie outside the file system and are shared by all processes in the network
    // namespace, so the process id keeps parallel runs apart.
    const Sockets m_sockets { m_dir.file("bus"), m_dir.file("silent"),
        "korvalen-silent-bus-" + std::to_string(::getpid()), m_dir.file("full"),
        m_dir.file("missing") };
    const SilentSocket m_silent { m_sockets.silent };
    const SilentSocket m_abstract { m_sockets.silent_abstract, true };
    const FullSocket m_full { m_sockets.full };
};

TEST_P(SilentBus, OnlyABusThatTakesTheConnectionAndNeverAnswersIsSilent)
{
    const SilentBusCase& row = GetParam();
    const Sockets& sockets = m_sockets;
    // Lives until the end of the test, so the bus can still answer while the address is checked.
    std::unique_ptr<BusDaemon> daemon;
    if (row.needs_daemon) {
        daemon = std::make_unique<BusDaemon>(sockets.answering);
        if (!daemon->up())
            GTEST_SKIP() << "dbus-daemon did not come up";
    }
    // An answer ends the wait at once: a long limit costs only the rows that fail.
    const std::chrono::milliseconds limit = row.silent ? 250ms : 10s;

    EXPECT_EQ(sys::bus_is_silent(row.address(sockets), limit), row.silent);
}

// Entries are tried in order: a refused one passes the check on to the next, while one that takes
// the connection settles it. A tcp entry ends the check as not silent, even with a silent socket
// listed after it.
INSTANTIATE_TEST_SUITE_P(Addresses, SilentBus,
    testing::Values(
        SilentBusCase { "ARealBusAnswers",
            [](const Sockets& s) { return "unix:path=" + s.answering + ",guid=0123abcd"; }, false,
            true },
        SilentBusCase {
            "ASilentSocket", [](const Sockets& s) { return "unix:path=" + s.silent; }, true },
        SilentBusCase { "ASilentAbstractSocket",
            [](const Sockets& s) { return "unix:abstract=" + s.silent_abstract + ",guid=01"; },
            true },
        SilentBusCase { "AnEscapedPath",
            [](const Sockets& s) { return "unix:path=" + escaped_slashes(s.silent); }, true },
        SilentBusCase {
            "AQueueWithNoRoom", [](const Sockets& s) { return "unix:path=" + s.full; }, true },
        SilentBusCase {
            "NoSocketThere", [](const Sockets& s) { return "unix:path=" + s.missing; }, false },
        SilentBusCase { "OnToTheNextEntryAfterOneRefused",
            [](const Sockets& s) { return "unix:path=" + s.missing + ";unix:path=" + s.silent; },
            true },
        SilentBusCase { "TheFirstEntryThatTakesTheConnectionDecides",
            [](const Sockets& s) { return "unix:path=" + s.answering + ";unix:path=" + s.silent; },
            false, true },
        SilentBusCase { "AKindNotLookedAt",
            [](const Sockets& s) { return "tcp:host=127.0.0.1,port=1;unix:path=" + s.silent; },
            false },
        SilentBusCase {
            "ABadEscape", [](const Sockets&) { return std::string("unix:path=%zz"); }, false },
        SilentBusCase { "NoAddress", [](const Sockets&) { return std::string(); }, false }),
    test_support::RowName());

// Without an address of its own, the session bus is the socket "bus" in the user's runtime
// folder, where libdbus looks for it.
TEST(SessionBusAddress, IsTheVariableElseTheRuntimeFoldersBus)
{
    const TempDir runtime;
    const SilentSocket bus(runtime.file("bus"));
    const EnvironmentGuard folder("XDG_RUNTIME_DIR", runtime.path().c_str());
    {
        // The variable is returned as it stands, although a bus socket exists in the runtime
        // folder.
        const EnvironmentGuard address("DBUS_SESSION_BUS_ADDRESS", "unix:path=/elsewhere");
        EXPECT_EQ(sys::session_bus_address(), "unix:path=/elsewhere");
    }
    const EnvironmentGuard address("DBUS_SESSION_BUS_ADDRESS", nullptr);
    EXPECT_EQ(sys::session_bus_address(), "unix:runtime=yes");
    // This address holds no path, so the check itself has to find the folder through
    // XDG_RUNTIME_DIR, which must still be set here.
    EXPECT_TRUE(sys::bus_is_silent(sys::session_bus_address(), 250ms));
    const EnvironmentGuard no_folder("XDG_RUNTIME_DIR", nullptr);
    // With neither variable set there is no address, which the table above counts as not silent.
    EXPECT_EQ(sys::session_bus_address(), "");
}

} // namespace
