#include "app/missed_runs_offer.h"

#include "panels/missed_runs_box.h"
#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/missed_runs.h"
#include "scheduler/moment_text.h"

namespace {

// A snoozed alarm's line tells when it was to come back: "Mon 21 Dec 6:00 PM, snoozed to 6:10 PM".
std::string when_text(const MissedRun& run)
{
    if (run.snoozed_until == 0)
        return due_text(run.due);
    const std::tm until = ClockLocalTime(run.snoozed_until);
    return due_text(run.due) + ", snoozed to " + clock_text(until.tm_hour * 60 + until.tm_min);
}

std::vector<MissedRunLine> box_lines(const MissedOffer& offer)
{
    std::vector<MissedRunLine> lines;
    for (const MissedRun& run : offer.runs) {
        const bool alarm = TheSched[run.index].alarm_only != 0 || run.snoozed_until != 0;
        lines.push_back({ run.index, when_text(run), alarm });
    }
    return lines;
}

// Without its box the user still hears of the missed runs; they stay recorded as missed.
void tell_box_failed(const std::vector<MissedRunLine>& lines)
{
    std::string text = "Korvalen could not open the box for these missed runs, which did not run:";
    for (const MissedRunLine& line : lines)
        text += "\n" + std::string(TheSched[line.index].title) + ", " + line.when;
    MessageBox(hWndMain, text.c_str(), "Korvalen", MB_OK | MB_ICONEXCLAMATION);
}

void carry_out(const MissedOffer& offer, const std::vector<MissedRunLine>& lines,
    const std::array<bool, kEntryCount>& run_now)
{
    for (int index = 0; index < kEntryCount; ++index) {
        const std::vector<DueMoment> dues = missed_dues(offer, index);
        // Whether the entry was an alarm when the box opened. A snoozed alarm's line (lines[] and
        // runs[] go side by side) says nothing of that: the entry may have become a program.
        bool alarm = false;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            alarm = alarm
                || (lines[at].index == index && lines[at].alarm
                    && offer.runs[at].snoozed_until == 0);
        }
        if (dues.empty() || alarm)
            continue;
        if (run_now[index])
            run_missed_now(index, dues);
        else
            skip_missed(index, dues);
    }
}

} // namespace

void offer_missed_runs()
{
    static bool offering = false;
    if (offering)
        return;
    offering = true;
    while (std::optional<MissedOffer> offer = take_missed_offer()) {
        catch_up_missed(*offer);
        if (offer->runs.empty())
            continue;
        const std::vector<MissedRunLine> lines = box_lines(*offer);
        const MissedBoxAnswer answer = ask_missed_runs(missed_heading(offer->reason), lines);
        if (answer.end == MissedBoxEnd::TakenDown)
            break;
        if (answer.end == MissedBoxEnd::Answered)
            carry_out(*offer, lines, answer.run_now);
        else
            tell_box_failed(lines);
    }
    offering = false;
}
