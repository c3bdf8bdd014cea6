#include "scheduler/snoozes.h"

#include "program/globals.h"
#include "scheduler/alarm_box.h"
#include "scheduler/alarm_settings.h"
#include "scheduler/missed_runs.h"
#include "scheduler/run_history.h"

#include <algorithm>
#include <vector>

namespace {

struct Snooze {
    int index;
    DueMoment due;
    std::string title;
    std::time_t until;
    // When it was set, or found at start-up, on the wall clock and on GetTickCount's.
    std::time_t set_at_s;
    DWORD set_at_ms;
};

std::vector<Snooze> g_snoozes;
// The computer has woken since the snoozes were last looked at: one found late slept through.
bool g_woken = false;

// A sleep or a clock set forward moves the wall clock past a timer's reckoning, so the timer
// looks at the wall clock at least this often.
constexpr std::time_t kLongestWait_s = 30;

std::vector<Snooze>::iterator earliest()
{
    return std::min_element(g_snoozes.begin(), g_snoozes.end(),
        [](const Snooze& a, const Snooze& b) { return a.until < b.until; });
}

void arm_timer()
{
    if (g_snoozes.empty()) {
        KillTimer(hWndMain, kSnoozeTimerId);
        return;
    }
    const std::time_t wait_s
        = std::clamp<std::time_t>(earliest()->until - ClockTime(), 0, kLongestWait_s);
    SetTimer(hWndMain, kSnoozeTimerId, static_cast<UINT>(std::max<std::time_t>(wait_s * 1000, 1)),
        nullptr);
}

// A wall-clock gap that the tick clock saw as well was Korvalen held up; one it did not was a
// sleep or a clock set forward.
MissReason late_reason(const Snooze& snooze, std::time_t now)
{
    const DWORD ticked_s = (GetTickCount() - snooze.set_at_ms) / 1000;
    return ticked_s >= static_cast<DWORD>(now - snooze.set_at_s) / 2 ? MissReason::CheckTooLate
                                                                     : MissReason::ClockSetForward;
}

} // namespace

void snooze_alarm(int index, DueMoment due, const std::string& title)
{
    const std::time_t now = ClockTime();
    const std::time_t until = now + static_cast<std::time_t>(snooze_minutes()) * 60;
    record_alarm_snoozed(index, due, until);
    g_snoozes.push_back({ index, due, title, until, now, GetTickCount() });
    arm_timer();
}

// The snooze leaves the list before its box opens, so the timer, which goes on running inside
// the box, brings back only the others.
void bring_back_snoozes()
{
    const std::time_t now = ClockTime();
    const auto first = earliest();
    if (first == g_snoozes.end() || first->until > now) {
        g_woken = false;
        arm_timer();
        return;
    }
    const Snooze snooze = std::move(*first);
    g_snoozes.erase(first);
    arm_timer();
    if (now - snooze.until > kSnoozeLateLimit_s)
        offer_missed_snooze(g_woken ? MissReason::Asleep : late_reason(snooze, now),
            { snooze.index, snooze.due, snooze.until });
    else
        sound_alarm(snooze.index, snooze.due, snooze.title);
}

void recheck_snoozes()
{
    if (g_snoozes.empty())
        return;
    g_woken = true;
    SetTimer(hWndMain, kSnoozeTimerId, 1, nullptr);
}

void restore_snoozes()
{
    g_snoozes.clear();
    g_woken = false;
    const std::time_t now = ClockTime();
    for (const RunRecord& record : standing_snoozes()) {
        const int index = record.entry - 1;
        if (record.until > now)
            g_snoozes.push_back(
                { index, record.due, record.title, record.until, now, GetTickCount() });
        else
            offer_missed_snooze(MissReason::NotRunning, { index, record.due, record.until });
    }
    arm_timer();
}
