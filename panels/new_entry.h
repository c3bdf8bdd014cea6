// Entries that the user sets up for the first time: an entry saved off would never run, so the
// change panel offers to switch it on.
#pragma once

#include "platform/win16.h"
#include "schedule/schedule.h"

// Blank as a new or deleted entry is: the title "Program n" of its index, no program or sound
// and no day. Once it has been saved with a day to run on, it is blank no more.
bool is_blank_entry(const SCHED_S& entry, int index);

bool has_a_day(const SCHED_S& entry);

// Asks "Entry n is switched off. Switch it on now?"; true when the user answers Yes.
bool ask_to_switch_on(HWND owner, int index);
