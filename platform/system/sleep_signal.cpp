#include "platform/system/sleep_signal.h"

#include <systemd/sd-bus.h>

#include <ctime>
#include <limits>

namespace sys {

namespace {

    std::uint64_t monotonic_us()
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<std::uint64_t>(now.tv_sec) * 1000000u
            + static_cast<std::uint64_t>(now.tv_nsec) / 1000u;
    }

    using Told = std::function<void(bool)>;

    int on_signal(sd_bus_message* message, void* told, sd_bus_error*)
    {
        int going_to_sleep = 0;
        if (sd_bus_message_read(message, "b", &going_to_sleep) > 0)
            (*static_cast<Told*>(told))(going_to_sleep != 0);
        return 0;
    }

} // namespace

// sd_bus_open_system only starts the connection (a socket that does not block, the greeting
// queued); the match is added asynchronously too. Only logind's own signals match: the bus
// routes by the owner of its name, so no other program can fake a wake.
SleepSignal::SleepSignal(std::function<void(bool going_to_sleep)> told)
    : m_told(std::move(told))
{
    if (sd_bus_open_system(&m_bus) < 0) {
        m_bus = nullptr;
        return;
    }
    if (sd_bus_match_signal_async(m_bus, nullptr, "org.freedesktop.login1",
            "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
            on_signal, nullptr, &m_told)
        < 0)
        m_bus = sd_bus_close_unref(m_bus);
}

// Closing drops what was never sent instead of waiting to write it.
SleepSignal::~SleepSignal() { sd_bus_close_unref(m_bus); }

int SleepSignal::descriptor() const { return m_bus ? sd_bus_get_fd(m_bus) : -1; }

short SleepSignal::events() const
{
    const int events = m_bus ? sd_bus_get_events(m_bus) : 0;
    return events > 0 ? static_cast<short>(events) : 0;
}

std::optional<std::int64_t> SleepSignal::timeout_ms() const
{
    std::uint64_t deadline_us = 0;
    if (!m_bus || sd_bus_get_timeout(m_bus, &deadline_us) < 0
        || deadline_us == std::numeric_limits<std::uint64_t>::max())
        return std::nullopt;
    const std::uint64_t now_us = monotonic_us();
    // Rounded up, so that the deadline has passed when process() runs.
    return deadline_us <= now_us ? 0
                                 : static_cast<std::int64_t>((deadline_us - now_us + 999) / 1000);
}

void SleepSignal::process()
{
    if (!m_bus)
        return;
    int result = 0;
    while ((result = sd_bus_process(m_bus, nullptr)) > 0) { }
    if (result < 0)
        m_bus = sd_bus_close_unref(m_bus);
}

} // namespace sys
