/*
 * Checks how a command line is split into words by shell-like quoting rules, without any shell
 * expansion. Each row of a table pairs a line with the words expected from it, and one
 * parameterised test compares the two.
 */
#include "platform/system/command_line_words.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace {

using test_support::PrintTo;

struct SplitCase {
    const char* name;
    const char* line;
    // Empty for a line without words, which differs from a list holding one empty string, as a
    // pair of quotes gives.
    std::vector<std::string> words;
};

// Inside double quotes a backslash escapes only a quote or another backslash, so \n there stays
// two characters. An unclosed quote is no error: it runs to the end of the line.
const SplitCase split_cases[] = {
    { "one_word", "prog", { "prog" } },
    { "blanks_and_tabs_separate", "  prog   a\tb \t", { "prog", "a", "b" } },
    { "nothing_but_blanks", " \t ", {} },
    { "empty", "", {} },
    { "single_quotes_group", "prog 'a b' c", { "prog", "a b", "c" } },
    { "single_quotes_are_literal", R"(prog 'a\ "b" $X')", { "prog", R"(a\ "b" $X)" } },
    { "double_quotes_group", R"(prog "a  b")", { "prog", "a  b" } },
    { "double_quotes_escape_quote_and_backslash", R"(prog "say \"hi\" \\ \n")",
        { "prog", R"(say "hi" \ \n)" } },
    { "backslash_escapes_a_blank", R"(prog a\ b)", { "prog", "a b" } },
    { "backslash_escapes_a_quote", R"(prog it\'s)", { "prog", "it's" } },
    { "quotes_join_with_plain_text", R"(prog x'y z'"w v"u)", { "prog", "xy zw vu" } },
    { "empty_quotes_are_empty_words", R"(prog '' "")", { "prog", "", "" } },
    { "nothing_is_expanded", "prog $HOME ~ *.txt `id`", { "prog", "$HOME", "~", "*.txt", "`id`" } },
    { "unclosed_single_quote_runs_to_the_end", "prog 'a b", { "prog", "a b" } },
    { "unclosed_double_quote_runs_to_the_end", R"(prog "a \")", { "prog", R"(a ")" } },
    { "trailing_backslash_is_kept", R"(prog dir\)", { "prog", R"(dir\)" } },
};

class SplitCommandLine : public testing::TestWithParam<SplitCase> { };

TEST_P(SplitCommandLine, GivesTheWordsAsTyped)
{
    EXPECT_EQ(sys::split_command_line(GetParam().line), GetParam().words);
}

// RowName labels each test from its row, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLine, testing::ValuesIn(split_cases), test_support::RowName());

} // namespace
