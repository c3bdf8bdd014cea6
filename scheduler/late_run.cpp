/*
 * Starts an entry's program once and writes a record for each missed moment that this start stands
 * for. The records are written before any failure box opens, so they do not wait for its answer.
 */
#include "scheduler/late_run.h"

#include "program/globals.h"
#include "schedule/schedule.h"
#include "scheduler/run_history.h"
#include "scheduler/start_failure.h"
#include "scheduler/started_runs.h"

#include <cstdio>

void start_late_run(int index, RunFate fate, const std::vector<DueMoment>& dues)
{
    const SCHED_S& entry = TheSched[index];
    DWORD process_id = 0;
    const UINT result = start_run(index, entry, &process_id);
    for (std::size_t at = 0; at < dues.size(); ++at) {
        if (result < 32) {
            record_not_started(index, dues[at], result);
            continue;
        }
        RunRecord record = new_run_record(index, fate, dues[at]);
        // The last of dues must be the newest moment: it alone carries the process id, so one
        // process is not tied to several records.
        if (at + 1 == dues.size())
            record.pid = process_id;
        add_run_record(record);
    }
    if (result < 32) {
        std::snprintf(szString, sizeof szString, "WinExec status = %u\n%s", result,
            start_failure_line(entry, result).c_str());
        MessageBox(hWndMain, szString, nullptr, MB_OK | MB_ALERT);
    }
}
