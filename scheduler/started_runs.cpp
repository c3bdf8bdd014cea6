/*
 * Starts programs and remembers each by its process id until take_started_run hands it over.
 * Taking a run also forgets it, so a second call for the same id returns false.
 */
#include "scheduler/started_runs.h"

#include "program/globals.h"

#include <map>

namespace {

std::map<DWORD, StartedRun>& started_runs()
{
    static std::map<DWORD, StartedRun> runs;
    return runs;
}

} // namespace

UINT start_run(int index, const SCHED_S& entry, DWORD* process_id)
{
    StartedRun run;
    run.index = static_cast<std::int16_t>(index);
    run.title = entry.title[0] != '\0' ? entry.title : "Program " + std::to_string(index + 1);
    const UINT result
        = WinExecEx(entry.program, SW_SHOW, run.title.c_str(), hWndMain, &run.process_id);
    // A failed start leaves no run behind and *process_id untouched. A process id that is already
    // in the map has its old run replaced.
    if (result >= 32) {
        started_runs()[run.process_id] = run;
        if (process_id)
            *process_id = run.process_id;
    }
    return result;
}

bool take_started_run(DWORD process_id, StartedRun* run)
{
    const auto found = started_runs().find(process_id);
    if (found == started_runs().end())
        return false;
    *run = found->second;
    started_runs().erase(found);
    return true;
}
