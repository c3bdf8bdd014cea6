// Runs missed while away: the due moments of the set that no check saw, found at start-up, at a
// wake from sleep and after a wall-clock gap between two checks. Each is recorded as missed with
// its reason and handed on as an offer for the user; none runs late unasked, except the program
// of an entry whose Catch up if missed switch is on. Skip next run and Run once only count as
// they would have at the moment.
#pragma once

#include "platform/win16.h"
#include "scheduler/due_moment.h"
#include "scheduler/run_record.h"

#include <ctime>
#include <optional>
#include <vector>

// Posted to the main window when an offer is waiting, so that its box opens from the loop and
// never holds back the check that found it.
constexpr UINT WM_OFFERMISSED = WM_USER + 0x101;

// Two checks further apart on the wall clock than this have missed what lay between them.
constexpr std::time_t kCheckGap_s = 120;

struct MissedRun {
    int index; // of the entry in TheSched
    DueMoment due;
    std::time_t snoozed_until = 0; // for a snoozed alarm, when it was to come back
};

struct MissedOffer {
    MissReason reason;
    std::vector<MissedRun> runs; // oldest first
};

// At start-up, after the claim and before the start-up check: the moments since the set's note.
// A set without a note has none.
void find_missed_at_start_up();
// Before a run check: the moments of a gap since the last check.
void find_missed_before_check();
// WM_POWERBROADCAST: the computer goes to sleep, or has woken.
void note_power_event(WPARAM event);
// After every check: the set's note moves to now.
void note_check_done();

// A snoozed alarm whose time passed unrung: recorded as missed and offered with the other runs
// missed for `reason`.
void offer_missed_snooze(MissReason reason, const MissedRun& run);

// The oldest offer not yet taken.
std::optional<MissedOffer> take_missed_offer();
// Starts once each program entry of the offer whose Catch up if missed switch is on, for all its
// missed moments together, and takes them out of the offer.
void catch_up_missed(MissedOffer& offer);
// The entry's moments in the offer that may run late, oldest first: none of a snoozed alarm.
std::vector<DueMoment> missed_dues(const MissedOffer& offer, int index);
// The user's choice for the entry's missed moments.
void run_missed_now(int index, const std::vector<DueMoment>& dues);
void skip_missed(int index, const std::vector<DueMoment>& dues);

// "While Korvalen was not running", "While the computer was asleep", ...
const char* missed_heading(MissReason reason);
