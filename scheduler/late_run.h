// A missed run started late: on the user's Run now, or by itself for an entry whose Catch up if
// missed switch is on. One start stands for all of the entry's missed moments.
#pragma once

#include "scheduler/due_moment.h"
#include "scheduler/run_record.h"

#include <vector>

// Starts entry `index`'s program and records each of `dues` with `fate` (RunFate::RunNow or
// RunFate::CaughtUp), the process under the newest, whose end is then recorded. A start that
// fails is recorded for each and told in the status box, as the time check tells it.
void start_late_run(int index, RunFate fate, const std::vector<DueMoment>& dues);
