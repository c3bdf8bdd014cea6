// The command line's questions on the real executable: answered on standard output with exit
// code 0, before and without any display.
#include "tests/desktop/support/child_process.h"
#include "tests/desktop/support/program_copy.h"

#include <gtest/gtest.h>

#include <regex>

using namespace desktop;

namespace {

CommandResult ask_without_display(const ProgramCopy& copy, const std::string& option)
{
    return run_command({ "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
        (copy.directory() / "korvalen").string(), option });
}

TEST(DesktopCommandLine, HelpPrintsTheUsageAndTheScheduleFileAndExitsWithZero)
{
    ProgramCopy copy;
    const CommandResult help = ask_without_display(copy, "--help");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: korvalen [SET]\n")) << help.output;
    EXPECT_NE(
        help.output.find("Schedule file: " + (copy.directory() / "KORVALEN.INI").string() + "\n"),
        std::string::npos)
        << help.output;
    EXPECT_FALSE(copy.has_schedule());
}

TEST(DesktopCommandLine, VersionPrintsOneLineAndExitsWithZero)
{
    ProgramCopy copy;
    const CommandResult version = ask_without_display(copy, "--version");
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_TRUE(std::regex_match(version.output, std::regex("Korvalen [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.output;
}

} // namespace
