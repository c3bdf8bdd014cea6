// The time check's saves run from the message loop, after the check has started the programs
// and shown the alarms that were due: a save may wait for another program's lock and end in a
// box that nobody answers for hours, and a due run must not wait behind either.
#pragma once

#include "platform/win16.h"

// Posted to the main window, whose procedure saves the set when it arrives.
constexpr UINT WM_SAVESCHEDULE = WM_USER + 0x100;

// Asks the loop for a save of the set. Saves at once when there is no main window to post to,
// so that no change is left unsaved.
void defer_save();
