#include "scheduler/program_ended.h"

#include "scheduler/run_history.h"

std::string failure_text(const PROGRAMEND& end)
{
    if (end.bySignal)
        return std::string("was ended by ") + end.signalName;
    if (end.exitCode != 0)
        return "ended with exit code " + std::to_string(end.exitCode);
    return "";
}

void program_ended(const StartedRun& run, const PROGRAMEND& end)
{
    record_program_end(run.process_id,
        { .exit_code = end.bySignal ? 0 : static_cast<int>(end.exitCode),
            .signal_name = end.bySignal ? end.signalName : "",
            .ran_ms = end.runMs });
    if (const std::string failure = failure_text(end); !failure.empty())
        ShowNotification(run.title.c_str(), failure.c_str());
}

LRESULT on_program_end(LPARAM process_id)
{
    const auto id = static_cast<DWORD>(process_id);
    PROGRAMEND end;
    StartedRun run;
    if (GetProgramEnd(id, &end) && take_started_run(id, &run))
        program_ended(run, end);
    return 0;
}
