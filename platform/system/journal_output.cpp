/*
 * Hands out journal streams and sends start entries, both under kIdentifier so that one filter
 * finds them.
 */
#include "platform/system/journal_output.h"

#include <syslog.h>
#include <systemd/sd-journal.h>

namespace sys {

namespace {
    constexpr const char* kIdentifier = "korvalen";
}

int open_journal_stream()
{
    // The last 0 turns off level prefixes, so a line beginning with "<3>" is logged as written.
    const int stream = sd_journal_stream_fd(kIdentifier, LOG_INFO, 0);
    return stream >= 0 ? stream : -1;
}

void journal_program_start(const std::string& title, pid_t pid, const std::string& command_line)
{
    sd_journal_send("MESSAGE=\"%s\" started as process %d: %s", title.c_str(),
        static_cast<int>(pid), command_line.c_str(), "PRIORITY=%d", LOG_INFO,
        "SYSLOG_IDENTIFIER=%s", kIdentifier, "KORVALEN_TITLE=%s", title.c_str(), "KORVALEN_PID=%d",
        static_cast<int>(pid), nullptr);
}

} // namespace sys
