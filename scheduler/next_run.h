// When an entry runs next, as the time check will find it: a function of the entry and the
// moment, for the command line and the program list to show.
#pragma once

#include "schedule/schedule.h"
#include "scheduler/due_moment.h"
#include "scheduler/entry_verdict.h"

#include <optional>

// The first due moment from `now` on at which the entry starts its program or sounds its alarm:
// none while it is switched off or has no day. Today counts until its fire window has passed,
// unless it has had its turn today; with Skip next run the first due moment is passed over.
std::optional<DueMoment> next_run(const SCHED_S& entry, CheckMoment now);
