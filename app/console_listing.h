// A set's entries and its history as plain lines for a terminal: --list and --history.
#pragma once

#include "platform/win16.h"
#include "schedule/schedule.h"
#include "scheduler/entry_verdict.h"
#include "scheduler/run_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// One entry of --list: number, title, on or off, time, days, next run and last fate.
// "1  Backup                 on   6:05 PM  MTWHF    next: Tue 22 Dec 6:05 PM   last: ..."
std::string entry_line(
    int index, const SCHED_S& entry, const std::optional<RunRecord>& last, CheckMoment now);

// The five entries of the set, as the schedule file and the set's history hold them now.
ConsoleAnswer list_entries(const std::string& schedule_file, std::int16_t set);
// The newest `count` records of the set's history, newest first.
ConsoleAnswer list_history(const std::string& schedule_file, std::int16_t set, std::size_t count);
