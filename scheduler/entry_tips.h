// The program list's tips: beside each entry's box, when it runs next and what became of its
// last run, in plain words. A screen reader reads the same text as the box's description.
#pragma once

#include "schedule/schedule.h"
#include "scheduler/entry_verdict.h"
#include "scheduler/run_record.h"

#include <optional>
#include <string>

// "Next: Mon 28 Dec, 6:05 PM. Last: today 6:05 PM, ended with exit code 0 after 2 s".
std::string entry_tip(const SCHED_S& entry, const std::optional<RunRecord>& last, CheckMoment now);

// Sets the tip of entry `index`'s box, or of all five boxes, from TheSched and the last records
// kept in memory, as of now. Nothing while the list panel is not shown.
void show_entry_tip(int index);
void show_entry_tips();
