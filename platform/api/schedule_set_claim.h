// One running copy per schedule set. A copy claims its set in a lock file beside the schedule
// file, "<schedule file>.sets.lock", one locked byte per set. The kernel drops the claim when the
// process ends, so a copy that crashed never leaves its set stuck.
#pragma once

#include "platform/api/types.h"

// FALSE only when another process holds the set. Where no claim can be kept (a read-only
// folder, a schedule file that is not a regular file, a lock file that is not ours) the copy
// runs without one: TRUE.
BOOL ClaimScheduleSet(LPCSTR lpszIniFile, int nSet);

// Gives up the claim this process holds, if any.
void ReleaseScheduleSet();
