#include "scheduler/run_history_failure.h"

#include "program/command_ids.h"
#include "program/globals.h"

#include <cerrno>
#include <cstring>

namespace {

bool g_failure_noted = false;
std::string g_text;

std::string folder_of(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : file.substr(0, slash);
}

std::string remedy(const std::string& file, int error_number)
{
    const std::string folder = folder_of(file);
    switch (error_number) {
    case EACCES:
    case EPERM:
        return "Make the folder " + folder + " yours and writable (chmod u+rwx " + folder + ").";
    case EROFS:
        return "The disk is read-only: set XDG_STATE_HOME to a folder you can write.";
    case ENOSPC:
    case EDQUOT:
        return "Free some space on the disk.";
    case ENOTDIR:
    case EEXIST:
        return "A file stands in the way of the folder " + folder
            + ": move it away, or set XDG_STATE_HOME to another folder.";
    case EISDIR:
    case EINVAL:
        return "Something that is not a plain file stands in its place: move it away.";
    default:
        return "Check that you can write to " + folder + ".";
    }
}

} // namespace

std::string run_history_failure_text(const std::string& file, int error_number)
{
    return "Korvalen cannot record its runs in " + file + ":\n" + std::strerror(error_number)
        + ".\n" + remedy(file, error_number)
        + " The entries go on running as before; until then their runs are not recorded.";
}

void note_run_history_write(bool written, const std::string& file, int error_number)
{
    if (written) {
        g_failure_noted = false;
        return;
    }
    if (g_failure_noted)
        return;
    g_failure_noted = true;
    g_text = run_history_failure_text(file, error_number);
    PostMessage(hWndMain, WM_COMMAND, IDM_HISTORYFAILED, 0);
}

void tell_run_history_failure()
{
    MessageBox(hWndMain, g_text.c_str(), "Korvalen", MB_OK | MB_ICONEXCLAMATION);
}
