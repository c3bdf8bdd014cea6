#include "scheduler/alarm_ringing.h"

#include "program/globals.h"
#include "scheduler/alarm_settings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct Ring {
    int number;
    std::string sound;
    DWORD ends_at_ms; // on GetTickCount's clock
};

std::vector<Ring> g_rings; // oldest first
int g_last_number = 0;
int g_playing = 0; // the ring whose sound plays, 0 for none

constexpr UINT kRingFlags = SND_ASYNC | SND_NOSTOP | SND_LOOP;
// A timer's period is 16 bits wide: a longer ring time is waited for in steps.
constexpr std::int32_t kLongestWait_ms = 30'000;

// GetTickCount wraps after 49 days: deadlines are compared by their distance.
std::int32_t ms_until(DWORD at_ms) { return static_cast<std::int32_t>(at_ms - GetTickCount()); }

void arm_timer()
{
    if (g_rings.empty()) {
        KillTimer(hWndMain, kRingTimerId);
        return;
    }
    const auto first
        = std::min_element(g_rings.begin(), g_rings.end(), [](const Ring& a, const Ring& b) {
              return ms_until(a.ends_at_ms) < ms_until(b.ends_at_ms);
          });
    const std::int32_t wait_ms
        = std::clamp<std::int32_t>(ms_until(first->ends_at_ms), 1, kLongestWait_ms);
    SetTimer(hWndMain, kRingTimerId, static_cast<UINT>(wait_ms), nullptr);
}

// The sound playing belonged to a ring that ended: the newest left rings instead, or silence.
void ring_another()
{
    g_playing = 0;
    sndPlaySound(nullptr, SND_NOSTOP);
    if (!g_rings.empty() && sndPlaySound(g_rings.back().sound.c_str(), kRingFlags))
        g_playing = g_rings.back().number;
}

} // namespace

int start_ringing(const std::string& sound)
{
    const int number = ++g_last_number;
    const DWORD ring_ms = static_cast<DWORD>(ring_minutes()) * 60'000;
    g_rings.push_back({ number, sound, GetTickCount() + ring_ms });
    if (sndPlaySound(sound.c_str(), kRingFlags))
        g_playing = number;
    arm_timer();
    return number;
}

void stop_ringing(int ring)
{
    std::erase_if(g_rings, [ring](const Ring& open) { return open.number == ring; });
    if (ring == g_playing || g_rings.empty())
        ring_another();
    arm_timer();
}

void end_rings_past_their_time()
{
    const bool playing_ended = std::any_of(g_rings.begin(), g_rings.end(), [](const Ring& ring) {
        return ring.number == g_playing && ms_until(ring.ends_at_ms) <= 0;
    });
    std::erase_if(g_rings, [](const Ring& ring) { return ms_until(ring.ends_at_ms) <= 0; });
    if (playing_ended)
        ring_another();
    arm_timer();
}
