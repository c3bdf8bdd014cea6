/*
 * Puts a run record into English. fate_words picks the sentence by the record's fate and reads
 * only the fields which that fate fills; history_line sets the time, entry number and title in
 * front of it.
 */
#include "scheduler/run_record_words.h"

#include "scheduler/moment_text.h"
#include "scheduler/text_columns.h"

namespace {

// Starts with a blank so that it can be appended straight to a phrase; a pid of 0 adds nothing,
// which leaves plain "started".
std::string process(std::int64_t pid)
{
    return pid > 0 ? " (process " + std::to_string(pid) + ")" : "";
}

const char* miss_words(MissReason reason)
{
    switch (reason) {
    case MissReason::NotRunning:
        return "Korvalen was not running";
    case MissReason::Asleep:
        return "the computer was asleep";
    case MissReason::ClockSetForward:
        return "the clock was set forward past it";
    case MissReason::CheckTooLate:
        return "the check came too late";
    }
    return "";
}

} // namespace

std::string fate_words(const RunRecord& record)
{
    switch (record.fate) {
    case RunFate::Started:
        return "started" + process(record.pid);
    case RunFate::Ended: {
        const std::string after = " after " + duration_text(record.end.ran_ms);
        // The signal name decides, since exit_code keeps its default 0 when a signal ended the
        // program and would read as a success.
        if (!record.end.signal_name.empty())
            return "was ended by " + record.end.signal_name + after;
        return "ended with exit code " + std::to_string(record.end.exit_code) + after;
    }
    case RunFate::NotStarted:
        return "could not start: " + record.start_reason + " (WinExec status "
            + std::to_string(record.start_error) + ")";
    case RunFate::AlarmShown:
        return "alarm shown";
    case RunFate::AlarmAnswered:
        return "alarm answered";
    case RunFate::Skipped:
        return "skipped (Skip next run)";
    case RunFate::Missed:
        return "missed the run of " + due_text(record.due) + ": " + miss_words(record.miss_reason);
    case RunFate::RunNow:
        return "run now for the missed run of " + due_text(record.due) + process(record.pid);
    case RunFate::SkippedMissed:
        return "skipped the missed run of " + due_text(record.due);
    case RunFate::CaughtUp:
        return "caught up the missed run of " + due_text(record.due) + process(record.pid);
    case RunFate::Snoozed:
        return "alarm snoozed until " + instant_text(record.until);
    }
    return {};
}

// The fate comes last because its length varies. padded only adds blanks and never cuts, so a
// title wider than its column would push the fate to the right.
std::string history_line(const RunRecord& record)
{
    return padded(instant_text(record.at), kInstantColumn) + "  " + std::to_string(record.entry)
        + "  " + padded(record.title, kTitleColumn) + "  " + fate_words(record);
}
