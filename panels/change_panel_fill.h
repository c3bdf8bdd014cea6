// Parts of the change panel's display that more than one action sets.
#pragma once

#include "platform/win16.h"
#include "schedule/schedule.h"

// The time display, "hh:mm", formatted in szString, and the time as a screen reader reads it,
// "7:15 AM", with AM or PM as the radio buttons have it.
void show_entry_time(HWND hWndDlg, const SCHED_S& entry);

// The Program edit's label: "Program:", or "Sound:" for an alarm, each with its mnemonic.
void show_program_label(HWND hWndDlg, const SCHED_S& entry);
