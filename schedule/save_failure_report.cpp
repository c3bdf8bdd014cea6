#include "schedule/save_failure_report.h"

#include "program/globals.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

bool g_failure_reported = false;

// The profile functions name their lock's two failures with errno values whose system texts
// would mislead here.
const char* reason(int error_number)
{
    if (error_number == EWOULDBLOCK)
        return "Another program is holding the file's lock";
    if (error_number == ENOLCK)
        return "The lock file beside it is not a plain file of yours";
    return std::strerror(error_number);
}

} // namespace

void report_save_result(bool saved, const char* file, int error_number)
{
    if (saved) {
        g_failure_reported = false;
        return;
    }
    if (g_failure_reported)
        return;
    // Marked before the box opens: its loop runs the timer, whose time check may save again.
    g_failure_reported = true;
    std::string text = std::string("The schedule could not be saved to ") + file + ":\n"
        + reason(error_number)
        + ".\n\nThe changes are kept in memory only and are lost when Korvalen ends.";
    MessageBox(hWndMain, text.c_str(), "Korvalen", MB_OK | MB_ICONEXCLAMATION);
}
