// Parts of the change panel's display that more than one action sets.
#pragma once

#include "platform/win16.h"
#include "schedule/schedule.h"

// The time display, "hh:mm", formatted in szString.
void show_entry_time(HWND hWndDlg, const SCHED_S& entry);

// The Program edit's label: "Program:", or "Sound:" for an alarm.
void show_program_label(HWND hWndDlg, const SCHED_S& entry);
