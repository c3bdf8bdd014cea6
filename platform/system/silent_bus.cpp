/*
 * Probes a bus with a socket of its own, so that a stuck one holds the caller for about the limit
 * at most. bus_is_silent splits the address list at semicolons, socket_name turns an entry into a
 * socket name, connect_to tries it, and answers_by sends the question and waits for a reply. A
 * refused entry leads on to the next one; an unusable name, a full queue or a connection settles
 * the result. session_bus_address only picks the address text and connects to nothing.
 */
#include "platform/system/silent_bus.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sys {

namespace {

    using Clock = std::chrono::steady_clock;

    // The byte that opens every connection, then AUTH without a mechanism: a question about the
    // ways to authenticate, which every bus answers with a REJECTED line that lists them.
    constexpr std::string_view kQuestion { "\0AUTH\r\n", 7 };

    // The bytes leave out the zero that marks an abstract name; connect_to puts it in front.
    struct SocketName {
        std::string bytes;
        bool abstract = false;
    };

    int hex_digit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Address values carry other bytes as %XX.
    std::optional<std::string> unescaped(std::string_view value)
    {
        std::string bytes;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '%') {
                bytes += value[i];
                continue;
            }
            // Both digits must lie inside the value: "%2f" gives 2 * 16 + 15 = 47, a slash, while
            // "%2" at the end makes the whole value invalid. A bad high digit leaves low at -1
            // too, so one test covers both.
            const int high = i + 2 < value.size() ? hex_digit(value[i + 1]) : -1;
            const int low = high >= 0 ? hex_digit(value[i + 2]) : -1;
            if (low < 0)
                return std::nullopt;
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        }
        return bytes;
    }

    // The socket of a "unix:" entry such as "unix:path=/run/user/1000/bus,guid=...".
    std::optional<SocketName> socket_name(std::string_view entry)
    {
        constexpr std::string_view kind = "unix:";
        if (!entry.starts_with(kind))
            return std::nullopt;
        entry.remove_prefix(kind.size());
        while (!entry.empty()) {
            const std::size_t comma = entry.find(',');
            const std::string_view pair = entry.substr(0, comma);
            entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string_view key = pair.substr(0, equals);
            // Decoded before the key is looked at, so a bad escape in any pair up to the deciding
            // one rejects the entry.
            const std::optional<std::string> value = unescaped(pair.substr(equals + 1));
            if (!value)
                return std::nullopt;
            if (key == "path" || key == "abstract")
                return SocketName { *value, key == "abstract" };
            if (key == "runtime" && *value == "yes") {
                const char* runtime = std::getenv("XDG_RUNTIME_DIR");
                if (!runtime || !*runtime)
                    return std::nullopt;
                return SocketName { std::string(runtime) + "/bus", false };
            }
        }
        return std::nullopt;
    }

    class Descriptor {
    public:
        explicit Descriptor(int fd)
            : m_fd(fd)
        {
        }
        ~Descriptor()
        {
            // A failed socket() leaves -1 here, which connect_to reports as Refused.
            if (m_fd >= 0)
                ::close(m_fd);
        }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        int get() const { return m_fd; }

    private:
        int m_fd;
    };

    enum class Reach { Refused, Connected, QueueFull };

    Reach connect_to(const Descriptor& socket, const SocketName& name)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // With Linux's 108 bytes of sun_path either kind of name may have 107 bytes: 107 and the
        // closing zero for a path, the leading zero and 107 for an abstract name.
        const std::size_t first = name.abstract ? 1 : 0;
        // A path keeps room for its terminating zero.
        if (socket.get() < 0
            || first + name.bytes.size() + (name.abstract ? 0 : 1) > sizeof address.sun_path)
            return Reach::Refused;
        std::memcpy(address.sun_path + first, name.bytes.data(), name.bytes.size());
        // The zeroed address already ends a path, so its zero is not counted. In an abstract name
        // every counted byte is part of the name, so padding must stay out of the length.
        const auto length
            = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + first + name.bytes.size());
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0)
            return Reach::Connected;
        // A bus that no longer takes its connections off the queue: libdbus's blocking connect
        // would wait for room for ever.
        return errno == EAGAIN ? Reach::QueueFull : Reach::Refused;
    }

    bool answers_by(const Descriptor& socket, Clock::time_point deadline)
    {
        // A bus that has already closed the connection tells a client at once.
        if (::send(socket.get(), kQuestion.data(), kQuestion.size(), MSG_NOSIGNAL) < 0)
            return true;
        for (;;) {
            using std::chrono::milliseconds;
            // Worked out again after each interruption, so that signals cannot stretch the wait. A
            // passed deadline becomes 0, because a negative timeout would make poll wait without
            // end.
            const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
            pollfd reply { socket.get(), POLLIN, 0 };
            const int ready = ::poll(&reply, 1, left > 0 ? static_cast<int>(left) : 0);
            // Only 0, the time running out, means silence; a hang-up or another poll error counts
            // as an answer.
            if (ready >= 0 || errno != EINTR)
                return ready != 0;
        }
    }

} // namespace

std::string session_bus_address()
{
    // A variable that is set but empty still wins; bus_is_silent then finds no entry and returns
    // false.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime ? "unix:runtime=yes" : "";
}

bool bus_is_silent(const std::string& address, std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    std::string_view entries = address;
    while (!entries.empty()) {
        const std::size_t semicolon = entries.find(';');
        const std::string_view entry = entries.substr(0, semicolon);
        entries = semicolon == std::string_view::npos ? std::string_view()
                                                      : entries.substr(semicolon + 1);
        if (entry.empty())
            continue;
        const std::optional<SocketName> name = socket_name(entry);
        if (!name)
            return false;
        // Non-blocking, so that a full queue comes back from connect as EAGAIN instead of holding
        // the caller.
        const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        switch (connect_to(socket, *name)) {
        case Reach::Refused:
            continue;
        case Reach::QueueFull:
            return true;
        case Reach::Connected:
            return !answers_by(socket, deadline);
        }
    }
    return false;
}

} // namespace sys
