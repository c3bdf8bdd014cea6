// An alarm going off: its sound rings while the box "Korvalen ALARM" shows the title, until the
// user answers with OK, which ends it, or Snooze, which puts it off for the snooze time.
#pragma once

#include "scheduler/due_moment.h"

#include <string>

// Entry `index`'s alarm for its moment `due`, with `title`; it returns once the box is answered.
// The box runs the loop, and with it the checks and the snoozes that come back meanwhile.
void sound_alarm(int index, DueMoment due, const std::string& title);
