#include "scheduler/start_failure.h"

namespace {

// WinExec's error results.
constexpr UINT kOutOfMemory = 0;
constexpr UINT kFileNotFound = 2;
constexpr UINT kPathNotFound = 3;
constexpr UINT kTooManyOpenFiles = 4;
constexpr UINT kAccessDenied = 5;
constexpr UINT kNotEnoughMemory = 8;
constexpr UINT kNotAnExecutable = 11;

// A program that cannot be found or run is the entry's to mend; the others pass.
const char* advice(UINT result)
{
    switch (result) {
    case kAccessDenied:
        return "Make the file executable (chmod +x) or correct the program with File > Change "
               "Program.";
    case kOutOfMemory:
    case kTooManyOpenFiles:
    case kNotEnoughMemory:
        return "Close some programs; the entry runs again at its next time.";
    default:
        return "Correct the program with File > Change Program.";
    }
}

} // namespace

std::string start_failure_reason(UINT result)
{
    switch (result) {
    case kFileNotFound:
        return "not found";
    case kPathNotFound:
        return "its folder was not found";
    case kAccessDenied:
        return "permission denied";
    case kNotAnExecutable:
        return "not executable";
    case kOutOfMemory:
    case kNotEnoughMemory:
        return "not enough memory";
    case kTooManyOpenFiles:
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
