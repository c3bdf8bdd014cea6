// The check note: the moment up to which a running copy has checked a set's entries, kept in the
// user's state folder beside the set's run records, one small file per schedule file and set.
// The copy that holds the set (ClaimScheduleSet) notes it after each check.
#pragma once

#include "platform/api/types.h"

#include <ctime>

// Reads the moment noted last for set nSet of the schedule file lpszIniFile (an absolute path)
// into *when. FALSE when there is no note, or none that can be read.
BOOL ReadCheckNote(LPCSTR lpszIniFile, int nSet, std::time_t* when);

// Writes `when` over the note in one write of a fixed length, so that a reader finds the old
// note or the new one; not synced to the disk, as it is written at every check. FALSE when it
// cannot be written; the set's run records tell the user of such a folder.
BOOL WriteCheckNote(LPCSTR lpszIniFile, int nSet, std::time_t when);
