/*
 * Turns the outcome of MoveInUserDataFile into a message for the user and the path of the schedule
 * file to use. Two outcomes pass silently, two explain which file is in use, and two go to
 * run_without_saving because the data folder or the copy could not be made. Only that last route
 * can return the file beside the program, and it also sets the shared flag bSaveFailureTold.
 */
#include "app/schedule_move_report.h"

#include "platform/win16.h"
#include "program/globals.h"

#include <cstring>

namespace {

// The trailing '/' is kept: "/a/b.INI" gives "/a/". Without a '/', rfind returns npos, npos + 1
// wraps to 0 and the result is empty.
std::string folder_of(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

void tell(const std::string& text, UINT icon)
{
    MessageBox(0, text.c_str(), "Korvalen", MB_OK | icon);
}

std::string not_writable(const std::string& beside_program)
{
    return "Korvalen cannot write in its folder " + folder_of(beside_program);
}

// The data folder cannot be had: the file beside the program, when there is one, is used as it
// is, so its entries still run.
std::string run_without_saving(const std::string& beside_program, const std::string& data_file,
    const DataFileMoveResult& result, const std::string& problem)
{
    // With no file beside the program, the data folder's path is returned although it could not be
    // set up, so the caller still gets a name.
    std::string used = result.beside_exists ? beside_program : data_file;
    // The error number comes from the result, not from errno, which later calls may have changed.
    std::string text = problem + ":\n" + std::strerror(result.error_number) + ".\n"
        + not_writable(beside_program) + " either, so changes to the schedule are not saved "
        + "while this copy runs.";
    if (result.beside_exists)
        text += " It runs the schedule of " + beside_program + ".";
    tell(text, MB_ICONEXCLAMATION);
    // Set once the box has told the user, so that the first failed save does not repeat it.
    bSaveFailureTold = true;
    return used;
}

} // namespace

std::string move_in_schedule_file(const std::string& beside_program, const std::string& data_file)
{
    const DataFileMoveResult result = MoveInUserDataFile(beside_program.c_str(), data_file.c_str());
    switch (result.move) {
    case DataFileMove::NothingToMove:
    // A copy made at an earlier start was reported then, so this case stays silent like the one
    // above.
    case DataFileMove::CopiedBefore:
        return data_file;
    case DataFileMove::Copied:
        tell(not_writable(beside_program) + ", so it keeps your schedule in " + data_file
                + " from now on.\nYour schedule file was copied there from " + beside_program
                + ", which stays as it was and is no longer used.",
            MB_ICONASTERISK);
        return data_file;
    case DataFileMove::LeftBeside:
        tell(not_writable(beside_program) + ", so it keeps your schedule in " + data_file
                + ".\nThe schedule file " + beside_program
                + " beside the program is not used: the data folder has a schedule file of its "
                  "own. To use the one beside the program instead, delete "
                + data_file + "; Korvalen then copies it there at its next start.",
            MB_ICONEXCLAMATION);
        return data_file;
    case DataFileMove::FolderNotMade:
        return run_without_saving(beside_program, data_file, result,
            "Korvalen cannot make its data folder " + folder_of(data_file));
    case DataFileMove::NotCopied:
        return run_without_saving(beside_program, data_file, result,
            "Korvalen cannot copy your schedule file " + beside_program + " to " + data_file);
    }
    // Reached only with a value outside the enumerators, since each case above returns.
    return data_file;
}
