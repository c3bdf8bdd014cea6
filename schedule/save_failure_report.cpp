/*
 * Turns the outcome of a save into at most one message for each run of failures. The message joins
 * the file, a reason and a remedy, both chosen by the errno value, and bSaveFailureTold carries
 * the state from one save to the next.
 */
#include "schedule/save_failure_report.h"

#include "program/globals.h"

#include <cerrno>
#include <cstring>

namespace {

// The profile functions name their lock's two failures with errno values whose system texts
// would mislead here.
std::string reason(int error_number)
{
    if (error_number == EWOULDBLOCK)
        return "Another program is holding the file's lock";
    if (error_number == ENOLCK)
        return "The lock file beside it is not a plain file of yours";
    // Other values have a system text that fits as it is.
    return std::strerror(error_number);
}

std::string folder_of(const std::string& file)
{
    // "/home/me/a.ini" gives "/home/me/" with its slash; a bare "a.ini" gives ".", the current
    // folder.
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : file.substr(0, slash + 1);
}

std::string remedy(const std::string& file, int error_number)
{
    // Codes that call for the same action share a case; an unlisted one gets the general advice to
    // check the folder.
    switch (error_number) {
    case EWOULDBLOCK:
        return "Wait until the program that holds it is done, or end it.";
    case ENOLCK:
        return "Remove " + file + ".lock.";
    case EACCES:
    case EPERM:
        return "Make the file and its folder writable for you (chmod u+w " + folder_of(file) + " "
            + file + ").";
    case EROFS:
        return "The disk is read-only: install Korvalen in a folder you can write.";
    case ENOSPC:
    case EDQUOT:
        return "Free some space on the disk.";
    case ENOENT:
    case ENOTDIR:
        return "The folder " + folder_of(file)
            + " is gone: make it again, or install Korvalen again.";
    default:
        return "Check that you can write to " + folder_of(file) + ".";
    }
}

} // namespace

std::string save_failure_text(const std::string& file, int error_number)
{
    // The full stop after the reason is added here, so reason() returns its text without one,
    // while remedy() ends its own sentences.
    return "The schedule could not be saved to " + file + ":\n" + reason(error_number) + ".\n"
        + remedy(file, error_number)
        + " The next change saves every entry again; until then the changes are kept in memory "
          "only and are lost when Korvalen ends.";
}

void report_save_result(bool saved, const char* file, int error_number)
{
    // A success arms the message again: fail, fail, succeed, fail shows it twice.
    if (saved) {
        bSaveFailureTold = false;
        return;
    }
    if (bSaveFailureTold)
        return;
    // Marked before the box opens: its loop runs the timer, whose time check may save again.
    bSaveFailureTold = true;
    const std::string text = save_failure_text(file, error_number);
    MessageBox(hWndMain, text.c_str(), "Korvalen", MB_OK | MB_ICONEXCLAMATION);
}
