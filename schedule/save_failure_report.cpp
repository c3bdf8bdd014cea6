#include "schedule/save_failure_report.h"

#include "program/globals.h"

#include <cstring>
#include <string>

namespace {

bool g_failure_reported = false;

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
        + std::strerror(error_number)
        + ".\n\nThe changes are kept in memory only and are lost when Korvalen ends.";
    MessageBox(hWndMain, text.c_str(), "Korvalen", MB_OK | MB_ICONEXCLAMATION);
}
