// One running copy per schedule set. A copy claims its set in a lock file beside the schedule
// file, "<schedule file>.sets.lock", one locked byte per set. The kernel drops the claim when the
// process ends, so a copy that crashed never leaves its set stuck.
#pragma once

#include "platform/api/types.h"

enum class SetClaim {
    // This copy holds the set.
    Held,
    // Another running copy holds the set.
    OpenElsewhere,
    // No claim can be kept here (a read-only folder, a schedule file that is not a regular file, a
    // lock file that is not ours or not open to us): the copy runs without one.
    NotKept,
    // A lock that no copy takes stands on the set's byte, such as another user's read lock: the
    // copy runs without a claim rather than let that program keep the set shut.
    BlockedByStranger,
};

// lpszIniFile is the schedule file's path as the program names it; the lock file goes beside that
// name, also where it is a link.
SetClaim ClaimScheduleSet(LPCSTR lpszIniFile, int nSet);

// Gives up the claim this process holds, if any, and stops listening for the set.
void ReleaseScheduleSet();

// Where this copy's main window stands among the open copies' windows: 0 for the first, 1 for
// a window opened while that one is open, and so on, the lowest place no running copy holds. 0
// when the copy holds no claim.
int ScheduleSetWindowSlot();

// Asks the running copy that holds the set to bring its window forward; TRUE once it has said it
// will. FALSE when that copy cannot be reached (it listens nowhere, or does not answer in time).
BOOL ActivateScheduleSet(LPCSTR lpszIniFile, int nSet);

// While this copy holds its set, another launch of the set brings hWnd forward (or the box open
// over it) instead of starting. Only other processes of the same user are heard, and their
// requests can do nothing else.
void ListenForScheduleSet(LPCSTR lpszIniFile, int nSet, HWND hWnd);
