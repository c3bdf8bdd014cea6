// A record of what became of one due moment of an entry, and its line in the set's history
// file: "1", when it was recorded, the entry's number, the due moment, the fate, the entry's
// title, then what the fate has to say, separated by tabs. A line that does not parse (cut,
// garbled, or of a later version) is no record and is passed over.
#pragma once

#include "platform/win16.h"
#include "scheduler/due_moment.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

enum class RunFate {
    Started, // the program was started
    Ended, // a started program ended: its exit code or signal, and how long it ran
    NotStarted, // the start failed: WinExec's error and why
    AlarmShown, // the alarm box is up
    AlarmAnswered, // the alarm box was closed
    Skipped, // Skip next run passed the moment over
    Missed, // the moment passed without a run, for the reason given
    RunNow, // a missed moment run on the user's word
    SkippedMissed, // a missed moment the user chose not to run
    CaughtUp, // missed moments run by themselves (Catch up if missed)
    Snoozed, // an alarm put off until a later time
};

enum class MissReason { NotRunning, Asleep, ClockSetForward, CheckTooLate };

// How a started program ended.
struct ProgramEnd {
    int exit_code = 0;
    std::string signal_name; // "SIGKILL" when a signal ended it; exit_code then says nothing
    std::int64_t ran_ms = 0;

    bool operator==(const ProgramEnd&) const = default;
};

struct RunRecord {
    RunFate fate = RunFate::Started;
    std::time_t at = 0; // when it was recorded
    int entry = 1; // 1 to 5
    DueMoment due;
    std::string title; // the entry's title when it was recorded
    std::int64_t pid = 0; // Started, RunNow, CaughtUp: the process, 0 when not known
    ProgramEnd end; // Ended
    UINT start_error = 0; // NotStarted: WinExec's result, below 32
    std::string start_reason; // NotStarted: the error in words
    MissReason miss_reason = MissReason::NotRunning; // Missed
    std::time_t until = 0; // Snoozed

    bool operator==(const RunRecord&) const = default;
};

// The record's line, without its line break.
std::string format_run_record(const RunRecord& record);
std::optional<RunRecord> parse_run_record(std::string_view line);
