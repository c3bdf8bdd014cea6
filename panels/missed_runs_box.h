// The box that offers the runs missed while away, all in one: a line for each missed moment with
// the entry's title, its day and time and what becomes of it, Run now or Skip for a program
// (Skip until the user chooses), "missed" for an alarm, which is never rung late.
#pragma once

#include "platform/win16.h"
#include "schedule/schedule.h"

#include <array>
#include <string>
#include <vector>

struct MissedRunLine {
    int index; // of the entry in TheSched
    std::string when; // "Mon 21 Dec 6:00 PM"
    bool alarm;
};

enum class MissedBoxEnd {
    Answered, // the user closed it: run_now holds the choices
    TakenDown, // it went unanswered, as Korvalen ended
    NotMade, // it could not be made
};

struct MissedBoxAnswer {
    MissedBoxEnd end;
    std::array<bool, kEntryCount> run_now; // for each entry, whether the user chose Run now
};

// Shows the box over the main window until the user closes it; the loop runs meanwhile, and
// with it the time check.
MissedBoxAnswer ask_missed_runs(
    const std::string& heading, const std::vector<MissedRunLine>& lines);

// The box's dialog procedure.
BOOL MISSEDMsgProc(HWND hWndDlg, UINT Message, WPARAM wParam, LPARAM lParam);
