// Values of the schedule file longer than an entry holds: a Title of more than 21 characters (or
// one whose last character is cut short), a Program of more than 259 bytes. A load cuts them to
// fit; while the entry still holds the cut text the user has not changed the value, so a save
// leaves the file's whole value where it is.
#pragma once

#include "schedule/schedule.h"

struct CutValues {
    bool title = false;
    bool program = false;
};

// Which of the entry's values are the cut form of a longer value in the file; entry index 0
// to 4 of set nSchedule.
CutValues cut_values_held(int index, const SCHED_S& entry);
