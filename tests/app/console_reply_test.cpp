#include "app/build_id.h"
#include "app/console_reply.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/support/program_dir.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using test_support::PrintTo;

struct StartingLine {
    const char* name;
    const char* command_line;
};

class CommandLineThatStarts : public testing::TestWithParam<StartingLine> { };

// Everything but the two questions is left to the set-number rule, which makes set 1 of words.
TEST_P(CommandLineThatStarts, GetsNoReply)
{
    EXPECT_EQ(console_reply(GetParam().command_line, "/opt/korvalen/korvalen"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineThatStarts,
    testing::Values(StartingLine { "Empty", "" }, StartingLine { "SetNumber", "3" },
        StartingLine { "SetWithBlanks", "  12 " }, StartingLine { "UnknownOption", "--helpme" },
        StartingLine { "SingleDash", "-help" }, StartingLine { "HelpAfterTheSet", "3 --help" },
        StartingLine { "Word", "version" }),
    test_support::RowName());

TEST(ConsoleReply, HelpShowsTheUsageTheScheduleFileAndTheVersion)
{
    const std::optional<std::string> help = console_reply(" --help", "/opt/korvalen/korvalen");
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->starts_with("Usage: korvalen [SET]\n")) << *help;
    EXPECT_NE(help->find("1 to 32767"), std::string::npos) << *help;
    EXPECT_NE(help->find("Schedule file: /opt/korvalen/KORVALEN.INI\n"), std::string::npos)
        << *help;
    EXPECT_NE(help->find("--version"), std::string::npos) << *help;
    EXPECT_TRUE(help->ends_with(*console_reply("--version", "/opt/korvalen/korvalen"))) << *help;
    EXPECT_EQ(console_reply("-h", "/opt/korvalen/korvalen"), help) << "-h opens a set";
}

TEST(ConsoleReply, VersionIsOneLineWithTheProgramsVersion)
{
    const std::optional<std::string> version = console_reply("--version", "/opt/korvalen/korvalen");
    ASSERT_TRUE(version);
    EXPECT_TRUE(std::regex_match(*version, std::regex("Korvalen [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << *version;
    EXPECT_EQ(*version, std::string("Korvalen ") + szVersion + "\n");
}

TEST(ConsoleReply, NamesTheScheduleFileBesideTheRunningExecutable)
{
    headless::TestBed bed;
    const program_test::ProgramDir program(bed);
    const LPCSTR reply = ConsoleReply("--help");
    ASSERT_NE(reply, nullptr);
    EXPECT_NE(std::string(reply).find("Schedule file: " + program.schedule_file() + "\n"),
        std::string::npos)
        << reply;
    EXPECT_EQ(ConsoleReply("3"), nullptr);
    EXPECT_EQ(ConsoleReply(nullptr), nullptr);
}

} // namespace
