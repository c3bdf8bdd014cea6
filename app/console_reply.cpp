/*
 * Decides from the first word of the command line whether to answer on the terminal instead of
 * starting the program. A known option gives a text and an exit code; an empty line or any other
 * first word gives no answer, and start-up goes on. A listing checks its arguments first and then
 * the length of the path, each with an exit code of its own, before it asks for the set's data.
 * ConsoleReply adds only the path of the running module.
 */
#include "app/console_reply.h"

#include "app/build_id.h"
#include "app/console_listing.h"
#include "app/exit_codes.h"
#include "app/listing_request.h"
#include "app/path_names.h"
#include "program/globals.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// A usage error, as the shell's own tools give it.
constexpr int kExitBadArguments = 2;

// The words are views into command_line, whose characters must outlive them. Runs of blanks and
// tabs give no empty words, and quotes do not hold words together.
std::vector<std::string_view> words_of(std::string_view command_line)
{
    std::vector<std::string_view> words;
    for (std::size_t start = command_line.find_first_not_of(" \t");
         start != std::string_view::npos;) {
        const std::size_t end = command_line.find_first_of(" \t", start);
        // In "--list 3" the first word has start 0 and end 6, and the next starts at 7. For a last
        // word end is npos, and the huge length that results is cut by substr to what is left.
        words.push_back(command_line.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = command_line.find_first_not_of(" \t", end);
    }
    return words;
}

std::string version_line() { return std::string("Korvalen ") + szVersion + "\n"; }

// The last slash is kept: "/a/b.ini" gives "/a/". Without a slash, npos + 1 wraps to 0 and the
// folder is empty.
std::string folder_of(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

std::string usage(std::string_view module_path)
{
    const PathNames names = path_names_for(module_path, "KORVALEN");
    // A filled beside_program means that the schedule file is kept in the data folder instead, so
    // the text names the folder that was passed over and says why.
    const std::string place = names.beside_program.empty()
        ? "beside the program"
        : "in your data folder, as Korvalen's folder " + folder_of(names.beside_program)
            + " is not yours to write";
    // Set 1 serves below only to build a history path whose file name is then dropped.
    return "Usage: korvalen [SET]\n"
           "       korvalen --list [SET]\n"
           "       korvalen --history [SET] [N]\n"
           "\n"
           "Starts Korvalen, the desktop scheduler, on schedule set SET: a number from 1 to "
           "32767,\n"
           "1 when none is given. Each set holds five entries; several copies can run side by "
           "side,\n"
           "each on its own set.\n"
           "\n"
           "Schedule file: "
        + names.schedule_file
        + "\n"
          "  (every set's entries, "
        + place
        + ";\n"
          "  copy it to back up your schedules)\n"
          "Run history:   "
        + folder_of(RunRecordFile(names.schedule_file.c_str(), 1).path())
        + "\n"
          "  (what became of each due run, one file for each set, the newest 2,000 runs)\n"
          "\n"
          "Options:\n"
          "  -h, --help           print this text and exit\n"
          "  --version            print the version and exit\n"
          "  --list [SET]         print the set's five entries (number, title, on or off, "
          "time,\n"
          "                       days, next run, last run) and exit\n"
          "  --history [SET] [N]  print the newest N records of the set's runs, newest first "
          "(20\n"
          "                       when N is not given), and exit\n"
          "\n"
        + version_line();
}

// The file whose entries the program would show: until its first start has copied the file
// beside the program into the data folder, the one beside the program.
std::string entries_file(const PathNames& names)
{
    // Opening is the test of presence, so a file that exists but cannot be read counts as absent.
    // When neither file opens, the usual path is returned.
    if (!names.beside_program.empty() && !std::ifstream(names.schedule_file)
        && std::ifstream(names.beside_program))
        return names.beside_program;
    return names.schedule_file;
}

// --list and --history: the set's schedule file is the one the program would use.
ConsoleAnswer listing(std::string_view option, const std::vector<std::string_view>& arguments,
    std::string_view module_path)
{
    const bool history = option == "--history";
    const auto request = listing_request(option, arguments, history);
    if (const std::string* problem = std::get_if<std::string>(&request))
        return { *problem, kExitBadArguments };
    const PathNames names = path_names_for(module_path, "KORVALEN");
    // A path that does not fit is refused here, because a shortened one would name another file.
    if (!names.fits)
        return { "korvalen: the schedule file's path is too long: " + names.schedule_file + "\n",
            kExitPathTooLong };
    const ListingRequest& wanted = std::get<ListingRequest>(request);
    // The history goes by the usual path alone, while list_entries takes both the entries and
    // their last runs from the path that entries_file chose.
    if (history)
        return list_history(names.schedule_file, wanted.set, wanted.count);
    return list_entries(entries_file(names), wanted.set);
}

} // namespace

std::optional<ConsoleAnswer> console_reply(
    std::string_view command_line, std::string_view module_path)
{
    const std::vector<std::string_view> words = words_of(command_line);
    if (words.empty())
        return std::nullopt;
    const std::string_view option = words.front();
    // Only the first word counts: whatever follows --help or --version is ignored, and "3 --help"
    // is no question at all.
    if (option == "--help" || option == "-h")
        return ConsoleAnswer { usage(module_path), 0 };
    if (option == "--version")
        return ConsoleAnswer { version_line(), 0 };
    if (option == "--list" || option == "--history")
        return listing(option, { words.begin() + 1, words.end() }, module_path);
    return std::nullopt;
}

std::optional<ConsoleAnswer> ConsoleReply(LPCSTR lpszCmdLine)
{
    if (lpszCmdLine == nullptr)
        return std::nullopt;
    char module_path[kPathSize] = {};
    // The view takes its end from the returned length, not from a terminator; a failed call
    // returns 0 and gives an empty path.
    const int length = GetModuleFileName(0, module_path, kPathSize - 1);
    return console_reply(
        lpszCmdLine, std::string_view(module_path, static_cast<std::size_t>(length)));
}
