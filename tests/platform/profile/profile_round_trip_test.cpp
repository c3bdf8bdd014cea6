// Every value written reads back as it was written, and stays as stored when written again.
#include "platform/api/profile.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using test_support::PrintTo;

// Each row's value is written over an existing key in a one-section file, the file is compared
// byte for byte with the stored form, and the value is read back. A second write of the same value
// must then leave those bytes as they are. The table lists values whose blanks, quotes or special
// characters a reader could mistake for syntax.
struct RoundTripCase {
    const char* name;
    const char* value;
    const char* stored; // the text after "k=" in the file
};

// A value gets an added pair of double quotes when it starts or ends with a blank, or when its
// first and last characters are the same quote. So 'v' is stored as "'v'", while a lone quote, "v'
// and a "b" c are stored as they are.
const RoundTripCase kRoundTripCases[] = {
    { "Plain", "v", "v" },
    { "Empty", "", "" },
    { "LeadingBlank", " v", "\" v\"" },
    { "TrailingTab", "v\t", "\"v\t\"" },
    { "OnlyBlanks", "   ", "\"   \"" },
    { "OuterDoubleQuotes", "\"/dir with blank/prog\"", "\"\"/dir with blank/prog\"\"" },
    { "OuterSingleQuotes", "'v'", "\"'v'\"" },
    { "EmptyQuotePair", "\"\"", "\"\"\"\"" },
    { "QuotedWordsAtBothEnds", "\"a\" \"b\"", "\"\"a\" \"b\"\"" },
    { "QuotesInsideBlanks", " \"v\" ", "\" \"v\" \"" },
    { "LoneQuote", "\"", "\"" },
    { "QuoteAtOneEndOnly", "\"v", "\"v" },
    { "MismatchedQuotes", "\"v'", "\"v'" },
    { "InnerQuotes", "a \"b\" c", "a \"b\" c" },
    { "EqualsSigns", "a=b==c", "a=b==c" },
    { "Semicolons", ";not a comment; v", ";not a comment; v" },
    { "LooksLikeAHeader", "[T]", "[T]" },
    { "Latin1", "Caf\xE9", "Caf\xE9" },
    { "Utf8", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC" },
};

class ProfileRoundTrip : public testing::TestWithParam<RoundTripCase> { };

TEST_P(ProfileRoundTrip, ValueReadsBackAsWritten)
{
    const RoundTripCase& c = GetParam();
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[S]\r\nk=old\r\n");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", c.value, path.c_str()));
    const std::string expected_file = std::string("[S]\r\nk=") + c.stored + "\r\n";
    EXPECT_TRUE(same_bytes(expected_file, read_bytes(path)));

    char buffer[64];
    // The default differs from every value in the table, so a key that is not found cannot pass
    // for an empty value.
    GetPrivateProfileString("S", "k", "<none>", buffer, sizeof buffer, path.c_str());
    EXPECT_EQ(std::string(buffer), c.value);

    // The same value again finds the line as it stored it: no quotes pile up.
    ASSERT_TRUE(WritePrivateProfileString("S", "k", c.value, path.c_str()));
    EXPECT_TRUE(same_bytes(expected_file, read_bytes(path)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRoundTrip, testing::ValuesIn(kRoundTripCases), test_support::RowName());

} // namespace
