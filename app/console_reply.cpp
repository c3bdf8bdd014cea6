#include "app/console_reply.h"

#include "app/build_id.h"
#include "app/path_names.h"
#include "program/globals.h"

#include <cstdio>

namespace {

std::string_view first_word(std::string_view command_line)
{
    const std::size_t start = command_line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = command_line.substr(start);
    return rest.substr(0, rest.find_first_of(" \t"));
}

std::string version_line() { return std::string("Korvalen ") + szVersion + "\n"; }

std::string usage(std::string_view module_path)
{
    const PathNames names = compose_path_names(module_path, "KORVALEN");
    return "Usage: korvalen [SET]\n"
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
          "  (every set's entries, beside the program; copy it to back up your schedules)\n"
          "\n"
          "Options:\n"
          "  -h, --help     print this text and exit\n"
          "  --version      print the version and exit\n"
          "\n"
        + version_line();
}

} // namespace

std::optional<std::string> console_reply(
    std::string_view command_line, std::string_view module_path)
{
    const std::string_view word = first_word(command_line);
    if (word == "--help" || word == "-h")
        return usage(module_path);
    if (word == "--version")
        return version_line();
    return std::nullopt;
}

LPCSTR ConsoleReply(LPCSTR lpszCmdLine)
{
    if (lpszCmdLine == nullptr)
        return nullptr;
    char module_path[kPathSize] = {};
    const int length = GetModuleFileName(0, module_path, kPathSize - 1);
    const std::optional<std::string> reply = console_reply(
        lpszCmdLine, std::string_view(module_path, static_cast<std::size_t>(length)));
    if (!reply)
        return nullptr;
    std::snprintf(szString, sizeof szString, "%s", reply->c_str());
    return szString;
}
