#include "scheduler/missed_runs.h"

#include "program/control_ids.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/deferred_save.h"
#include "scheduler/late_run.h"
#include "scheduler/missed_moments.h"
#include "scheduler/run_history.h"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>
#include <utility>

namespace {

struct CheckNote {
    bool known = false;
    std::time_t wall_s = 0;
    DWORD tick_ms = 0;
    bool asleep = false; // a sleep was announced since
};

CheckNote g_note;
std::deque<MissedOffer> g_offers;

CheckMoment moment_at(std::time_t when) { return moment_of(ClockLocalTime(when)); }

// Moments that already have a record: run, skipped or offered once, before the clock was set
// back or by a copy that ended before its note was written.
void drop_recorded(std::vector<MissedMoment>& moments)
{
    // Entry index, date and minute.
    std::set<std::tuple<int, std::int32_t, int>> recorded;
    for (const RunRecord& record : newest_run_records(kKeptRunRecords))
        recorded.insert({ record.entry - 1, record.due.date, record.due.minute });
    std::erase_if(moments, [&](const MissedMoment& moment) {
        return recorded.contains({ moment.index, moment.date, moment.minute });
    });
}

void record_missed(int index, DueMoment due, MissReason reason)
{
    RunRecord record = new_run_record(index, RunFate::Missed, due);
    record.miss_reason = reason;
    add_run_record(record);
}

// What the time check would have done at the moment: a skip taken, a run-once entry switched
// off, the day's turn had.
bool settle_moment(const MissedMoment& moment, CheckMoment now)
{
    SCHED_S& entry = TheSched[moment.index];
    if (moment.date == now.l_date) {
        entry.day_last_ran = now.l_day;
        entry.date_last_ran = now.l_date;
    }
    if (moment.fate == MissedFate::SkippedBySwitch) {
        entry.skip_next = 0;
        return true;
    }
    if (entry.run_once != 1)
        return false;
    entry.enabled = 0;
    if (hDlgMAINDSP != 0)
        CheckDlgButton(hDlgMAINDSP, kFirstProgramBox + moment.index, 0);
    return true;
}

void post_offer(MissedOffer missed)
{
    g_offers.push_back(std::move(missed));
    PostMessage(hWndMain, WM_OFFERMISSED, 0, 0);
}

void find_missed(std::time_t since, CheckMode mode, MissReason reason)
{
    const CheckMoment now = moment_at(ClockTime());
    std::vector<MissedMoment> moments = missed_moments(TheSched, moment_at(since), now, mode);
    if (moments.empty())
        return;
    drop_recorded(moments);
    MissedOffer found { reason, {} };
    bool changed = false;
    for (const MissedMoment& moment : moments) {
        const DueMoment due { moment.date, moment.minute };
        changed = settle_moment(moment, now) || changed;
        if (moment.fate == MissedFate::SkippedBySwitch) {
            record_skipped(moment.index, due);
            continue;
        }
        record_missed(moment.index, due, reason);
        found.runs.push_back({ moment.index, due });
    }
    if (changed)
        defer_save();
    if (!found.runs.empty())
        post_offer(std::move(found));
}

// A gap that the monotonic clock saw too was Korvalen held up; one it did not was a sleep or a
// clock set forward, told apart by whether a sleep was announced.
MissReason gap_reason(std::time_t gap_s, DWORD ticks_ms)
{
    if (g_note.asleep)
        return MissReason::Asleep;
    return ticks_ms / 1000 >= static_cast<DWORD>(gap_s) / 2 ? MissReason::CheckTooLate
                                                            : MissReason::ClockSetForward;
}

// A sleep announced stays announced across the checks that may come before the computer sleeps,
// until the wake or the gap it left is handled.
void note_in_memory(std::time_t wall_s)
{
    g_note = { true, wall_s, GetTickCount(), g_note.asleep };
}

} // namespace

void find_missed_at_start_up()
{
    std::time_t noted = 0;
    g_offers.clear();
    g_note = {};
    if (ReadCheckNote(szIniFile, nSchedule, &noted))
        find_missed(noted, CheckMode::StartUp, MissReason::NotRunning);
}

void find_missed_before_check()
{
    const std::time_t now = ClockTime();
    if (!g_note.known || now - g_note.wall_s <= kCheckGap_s)
        return;
    find_missed(g_note.wall_s, CheckMode::Run,
        gap_reason(now - g_note.wall_s, GetTickCount() - g_note.tick_ms));
    g_note.asleep = false;
}

// The wake's own search stands for a check up to now: the next tick sees no gap. The note on
// file waits for that tick, which fires what the wake left in its window.
void note_power_event(WPARAM event)
{
    if (event == PBT_APMSUSPEND) {
        g_note.asleep = true;
        return;
    }
    if (event != PBT_APMRESUMESUSPEND || !g_note.known)
        return;
    find_missed(g_note.wall_s, CheckMode::Run, MissReason::Asleep);
    g_note.asleep = false;
    note_in_memory(ClockTime());
}

void note_check_done()
{
    const std::time_t now = ClockTime();
    note_in_memory(now);
    WriteCheckNote(szIniFile, nSchedule, now);
}

// An offer for the same reason not yet taken takes the snooze among its runs, so that one box
// tells all that was missed at once.
void offer_missed_snooze(MissReason reason, const MissedRun& run)
{
    record_missed(run.index, run.due, reason);
    if (!g_offers.empty() && g_offers.back().reason == reason) {
        std::vector<MissedRun>& runs = g_offers.back().runs;
        runs.insert(std::upper_bound(runs.begin(), runs.end(), run,
                        [](const MissedRun& a, const MissedRun& b) {
                            return std::tie(a.due.date, a.due.minute)
                                < std::tie(b.due.date, b.due.minute);
                        }),
            run);
        return;
    }
    post_offer({ reason, { run } });
}

std::optional<MissedOffer> take_missed_offer()
{
    if (g_offers.empty())
        return std::nullopt;
    MissedOffer offer = std::move(g_offers.front());
    g_offers.pop_front();
    return offer;
}

std::vector<DueMoment> missed_dues(const MissedOffer& offer, int index)
{
    std::vector<DueMoment> dues;
    for (const MissedRun& run : offer.runs) {
        if (run.index == index && run.snoozed_until == 0)
            dues.push_back(run.due);
    }
    return dues;
}

void catch_up_missed(MissedOffer& offer)
{
    for (int index = 0; index < kEntryCount; ++index) {
        const SCHED_S& entry = TheSched[index];
        if (entry.catch_up == 0 || entry.alarm_only != 0)
            continue;
        const std::vector<DueMoment> dues = missed_dues(offer, index);
        if (dues.empty())
            continue;
        std::erase_if(offer.runs,
            [index](const MissedRun& run) { return run.index == index && run.snoozed_until == 0; });
        start_late_run(index, RunFate::CaughtUp, dues);
    }
}

void run_missed_now(int index, const std::vector<DueMoment>& dues)
{
    start_late_run(index, RunFate::RunNow, dues);
}

void skip_missed(int index, const std::vector<DueMoment>& dues)
{
    for (const DueMoment due : dues)
        add_run_record(new_run_record(index, RunFate::SkippedMissed, due));
}

const char* missed_heading(MissReason reason)
{
    switch (reason) {
    case MissReason::NotRunning:
        return "While Korvalen was not running:";
    case MissReason::Asleep:
        return "While the computer was asleep:";
    case MissReason::ClockSetForward:
        return "When the clock moved forward past them (it was set, or the computer slept):";
    case MissReason::CheckTooLate:
        return "While Korvalen was held up and checked too late:";
    }
    return "";
}
