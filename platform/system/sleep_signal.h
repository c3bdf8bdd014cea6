// logind's word that the computer is about to sleep or has woken: its PrepareForSleep signal on
// the system bus, read with sd-bus. Nothing here waits for the bus: connecting, the bus's
// greeting and the subscription all go on while the owner watches descriptor() for events() and
// calls process() whenever it is ready or timeout_ms() has passed. Without a system bus, or with
// one that never answers, nothing is ever told and nothing is printed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

struct sd_bus;

namespace sys {

class SleepSignal {
public:
    // told(true) before a sleep, told(false) after the wake. Returns at once.
    explicit SleepSignal(std::function<void(bool going_to_sleep)> told);
    ~SleepSignal();
    SleepSignal(const SleepSignal&) = delete;
    SleepSignal& operator=(const SleepSignal&) = delete;

    // The connection's descriptor; -1 when there is none (no bus, or the connection failed).
    int descriptor() const;
    // The poll(2) events to wait for: input, and output while some is waiting to be written.
    short events() const;
    // How long process() may wait for the descriptor; none: as long as it takes.
    std::optional<std::int64_t> timeout_ms() const;
    // Reads and writes what it can without waiting and tells the signals that came. A connection
    // that failed or timed out is closed for good.
    void process();

private:
    std::function<void(bool)> m_told;
    sd_bus* m_bus = nullptr;
};

} // namespace sys
