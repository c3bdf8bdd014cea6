#include "platform/profile/line_tail.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <unistd.h>

namespace profile {

namespace {

    constexpr std::size_t kBlockBytes = std::size_t { 64 } * 1024;

    // Fills the whole block from `offset`; errno on failure.
    int read_block(int fd, char* block, std::size_t size, off_t offset)
    {
        std::size_t filled = 0;
        while (filled < size) {
            const ssize_t got
                = ::pread(fd, block + filled, size - filled, offset + static_cast<off_t>(filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return errno;
            if (got == 0)
                return EIO; // the file shrank under the reader
            filled += static_cast<std::size_t>(got);
        }
        return 0;
    }

    // Collects the lines as their pieces come, from the end of the file towards its start.
    class Collector {
    public:
        Collector(LineTail& tail, std::size_t count, std::size_t max_line)
            : m_tail(tail)
            , m_count(count)
            , m_max_line(max_line)
        {
        }

        bool full() const { return m_tail.lines.size() >= m_count; }

        // Bytes that come before those already taken, up to the next line break before them.
        void add_front(std::string_view bytes)
        {
            if (m_partial.size() + bytes.size() > m_max_line)
                m_too_long = true;
            else
                m_partial.insert(0, bytes);
        }

        // A line break: what has been gathered since the one after it is a line.
        void end_line()
        {
            if (m_last_piece) {
                // The text after the last line break is a line cut off by a crash.
                if (!m_partial.empty() || m_too_long)
                    m_tail.all_lines = false;
                m_last_piece = false;
            } else if (m_too_long || full()) {
                m_tail.all_lines = false;
            } else {
                m_tail.lines.push_back(std::move(m_partial));
            }
            m_partial.clear();
            m_too_long = false;
        }

    private:
        LineTail& m_tail;
        std::size_t m_count;
        std::size_t m_max_line;
        std::string m_partial;
        bool m_too_long = false;
        bool m_last_piece = true;
    };

} // namespace

LineTail read_line_tail(int fd, off_t size, std::size_t count, std::size_t max_line)
{
    LineTail tail;
    Collector collector(tail, count, max_line);
    const std::size_t budget = count * (max_line + 1) + kBlockBytes;
    std::string block(kBlockBytes, '\0');
    off_t position = size;
    std::size_t read_bytes = 0;
    while (position > 0 && !collector.full()) {
        if (read_bytes >= budget) {
            tail.all_lines = false;
            return tail;
        }
        const auto length = static_cast<std::size_t>(std::min<off_t>(position, kBlockBytes));
        position -= static_cast<off_t>(length);
        if (const int error = read_block(fd, block.data(), length, position)) {
            tail.error = error;
            tail.all_lines = false;
            return tail;
        }
        read_bytes += length;
        std::string_view bytes(block.data(), length);
        for (std::size_t end = bytes.size(); end > 0;) {
            const std::size_t line_break = bytes.rfind('\n', end - 1);
            if (line_break == std::string_view::npos) {
                collector.add_front(bytes.substr(0, end));
                break;
            }
            collector.add_front(bytes.substr(line_break + 1, end - line_break - 1));
            collector.end_line();
            end = line_break;
        }
    }
    if (position > 0)
        tail.all_lines = false;
    else
        collector.end_line(); // the file's first line, which no line break comes before
    return tail;
}

} // namespace profile
