#include "platform/system/program_end.h"

#include <cstdio>
#include <cstring>

#include <sys/wait.h>

namespace sys {

namespace {

    // "SIGKILL"; a signal without a short name, such as a real-time one, by its number.
    void name_signal(int signal, char (&name)[sizeof PROGRAMEND::signalName])
    {
        if (const char* short_name = sigabbrev_np(signal))
            std::snprintf(name, sizeof name, "SIG%s", short_name);
        else
            std::snprintf(name, sizeof name, "signal %d", signal);
    }

} // namespace

PROGRAMEND program_end(pid_t pid, int wait_status, DWORD run_ms)
{
    PROGRAMEND end {};
    end.processId = static_cast<DWORD>(pid);
    end.runMs = run_ms;
    if (WIFSIGNALED(wait_status)) {
        end.bySignal = TRUE;
        end.signalNumber = WTERMSIG(wait_status);
        name_signal(end.signalNumber, end.signalName);
    } else {
        end.exitCode = WEXITSTATUS(wait_status);
    }
    return end;
}

} // namespace sys
