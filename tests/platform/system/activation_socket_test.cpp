// The socket between a launch of an open set and the copy that holds it: a request of this user
// is answered, nothing else reaches the copy, and the socket's folder stays the user's alone.
#include "platform/system/activation_socket.h"
#include "tests/support/environment_guard.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

mode_t permissions_of(const std::string& path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class ActivationSocket : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::chmod(m_runtime.path().c_str(), 0700), 0);
        std::ofstream(m_program.file("KORVALEN.INI.sets.lock")).flush();
    }
    std::string ini_file() const { return m_program.file("KORVALEN.INI"); }
    std::string folder() const { return m_runtime.file("korvalen"); }
    // The listener answers once a request waits, as the program's loop does when its
    // descriptor becomes readable.
    static bool answered_when_asked(sys::ActivationListener& listener, const std::string& path)
    {
        auto asked
            = std::async(std::launch::async, [&] { return sys::ask_to_come_forward(path, 20s); });
        pollfd readable { listener.descriptor(), POLLIN, 0 };
        const bool request_came = ::poll(&readable, 1, 20000) == 1 && listener.take_requests();
        return request_came && asked.get();
    }

    TempDir m_runtime;
    TempDir m_program;
    EnvironmentGuard m_runtime_dir { "XDG_RUNTIME_DIR", m_runtime.path().c_str() };
};

TEST_F(ActivationSocket, ARequestOfThisUserIsAnsweredInAPrivateFolder)
{
    const std::string path = sys::activation_socket_path(ini_file(), 1);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.rfind(folder() + "/", 0), 0u) << path;
    EXPECT_NE(path, sys::activation_socket_path(ini_file(), 2)) << "two sets share a socket";

    {
        sys::ActivationListener listener(path);
        ASSERT_GE(listener.descriptor(), 0);
        EXPECT_EQ(permissions_of(folder()), 0700u);
        EXPECT_EQ(permissions_of(path), 0600u);
        EXPECT_TRUE(answered_when_asked(listener, path));
        // Nothing else waits: no second answer for one request.
        EXPECT_FALSE(listener.take_requests());
    }
    EXPECT_NE(::access(path.c_str(), F_OK), 0) << "the socket stayed after its listener ended";
    EXPECT_FALSE(sys::ask_to_come_forward(path, 1s));
}

TEST_F(ActivationSocket, ACrashedCopysSocketIsReplacedAndAWideFolderNarrowed)
{
    const std::string path = sys::activation_socket_path(ini_file(), 1);
    ASSERT_EQ(::mkdir(folder().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
    // A socket bound and closed, as a killed copy leaves it: nothing listens at it.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    EXPECT_FALSE(sys::ask_to_come_forward(path, 1s));

    sys::ActivationListener listener(path);
    ASSERT_GE(listener.descriptor(), 0);
    EXPECT_EQ(permissions_of(folder()), 0700u);
    EXPECT_TRUE(answered_when_asked(listener, path));
}

TEST_F(ActivationSocket, AFolderOfAnotherUserIsNotUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder of another user needs root to make";
    ASSERT_EQ(::mkdir(folder().c_str(), 0700), 0);
    ASSERT_EQ(::chown(folder().c_str(), 4321, 4321), 0);
    const std::string path = sys::activation_socket_path(ini_file(), 1);
    sys::ActivationListener listener(path);
    EXPECT_EQ(listener.descriptor(), -1);
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
}

TEST_F(ActivationSocket, NoRuntimeFolderOrLockFileGivesNoSocket)
{
    EXPECT_TRUE(sys::activation_socket_path(m_program.file("OTHER.INI"), 1).empty());
    const EnvironmentGuard no_runtime_dir("XDG_RUNTIME_DIR", nullptr);
    EXPECT_TRUE(sys::activation_socket_path(ini_file(), 1).empty());
}

} // namespace
