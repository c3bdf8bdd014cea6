/*
 * Words a failed program start for the user. start_failure_line joins the entry's title and
 * command with two texts chosen from the same WinExec result: the reason, and the advice that
 * follows from it.
 */
#include "scheduler/start_failure.h"

namespace {

// A program that cannot be found or run is the entry's to mend; the others pass.
const char* advice(UINT result)
{
    switch (result) {
    case kExecAccessDenied:
        return "Make the file executable (chmod +x) or correct the program with File > Change "
               "Program.";
    case kExecOutOfMemory:
    case kExecTooManyOpenFiles:
    case kExecNotEnoughMemory:
        return "Close some programs; the entry runs again at its next time.";
    // Takes in a missing file or folder, a file that is not executable, and every code without a
    // name here, which start_failure_reason shows as its number, such as "error 5" if 5 had no
    // case.
    default:
        return "Correct the program with File > Change Program.";
    }
}

} // namespace

std::string start_failure_reason(UINT result)
{
    switch (result) {
    case kExecFileNotFound:
        return "not found";
    case kExecPathNotFound:
        return "its folder was not found";
    case kExecAccessDenied:
        return "permission denied";
    case kExecNotAnExecutable:
        return "not executable";
    case kExecOutOfMemory:
    case kExecNotEnoughMemory:
        return "not enough memory";
    case kExecTooManyOpenFiles:
        return "too many open files";
    default:
        return "error " + std::to_string(result);
    }
}

std::string start_failure_line(const SCHED_S& entry, UINT result)
{
    return std::string("\"") + entry.title + "\" did not start \"" + entry.program
        + "\": " + start_failure_reason(result) + ". " + advice(result);
}
