// Reading private profile strings and integers from real files.
#include "platform/api/profile.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>

using namespace std::string_literals;

namespace {

using test_support::PrintTo;

// 3 << 20 is 3145728 bytes. It has to stay above the table, which copies it while being
// initialised in order of declaration.
const std::string kMegabytes(3 << 20, 'x');

struct ReadCase {
    const char* name;
    std::optional<std::string> file; // none: no file at all
    const char* section;
    const char* key;
    const char* default_value;
    std::string expected;
    // The buffer size passed to the call, including room for the terminating NUL.
    int size = 64;
};

// A buffer of n bytes holds n - 1 bytes of text, and the cut never splits a UTF-8 letter. With
// size 5, the letter a and a four-byte symbol need 5 bytes but only 4 fit, so the whole symbol
// goes and "a" is left; size 6 keeps both. Bytes that are not UTF-8 are cut by count alone: \xE9
// in the Latin-1 row is kept although it could begin a three-byte letter. Rows with NUL bytes
// inside use the s suffix, as a plain literal would end at the first one.
const ReadCase kReadCases[] = {
    { "NamesIgnoreCase", "[Sec]\r\nKey=Value\r\n", "sEC", "kEY", "d", "Value" },
    { "ArgumentsTrimmed", "[Sec]\r\nKey=Value\r\n", "  Sec  ", " Key ", "d", "Value" },
    { "BlanksInsideBracketsTrimmed", "[ \tSec  ]\r\nKey=Value\r\n", "Sec", "Key", "d", "Value" },
    { "BlanksAroundKeyAndValueTrimmed", "[S]\r\n  Key \t=  a b \t\r\n", "S", "Key", "d", "a b" },
    { "TabInsideValueKept", "[S]\r\nk=a\tb\r\n", "S", "k", "d", "a\tb" },
    { "ValueKeepsCase", "[S]\r\nk=MiXeD\r\n", "s", "K", "d", "MiXeD" },
    { "SecondEqualsIsData", "[S]\r\nk=a=b\r\n", "S", "k", "d", "a=b" },
    { "OuterQuotesRemovedInnerBlanksKept", "[S]\r\nk=  \"  v  \"  \r\n", "S", "k", "d", "  v  " },
    { "OnlyOneQuotePairRemoved", "[S]\r\nk=\"\"v\"\"\r\n", "S", "k", "d", "\"v\"" },
    { "SingleQuotesRemoved", "[S]\r\nk='v'\r\n", "S", "k", "d", "v" },
    { "MismatchedQuotesKept", "[S]\r\nk=\"v'\r\n", "S", "k", "d", "\"v'" },
    { "LoneQuoteKept", "[S]\r\nk=\"\r\n", "S", "k", "d", "\"" },
    { "CommentLineIsNoKey", "[S]\r\n  ;k=v\r\n", "S", "k", "d", "d" },
    { "SemicolonInValueIsData", "[S]\r\nk=v ;c\r\n", "S", "k", "d", "v ;c" },
    { "HashMeansNothing", "[S]\r\n#k=v\r\n", "S", "#k", "d", "v" },
    { "TextAfterBracketDefinesNoKey", "[S]k=v\r\n", "S", "k", "d", "d" },
    { "UnclosedHeaderRunsToLineEnd", "[S \r\nk=v\r\n", "S", "k", "d", "v" },
    { "EmptySectionName", "[]\r\nk=v\r\n", "", "k", "d", "v" },
    { "LinesBeforeFirstHeaderNeverFound", "k=v\r\n[S]\r\n", "S", "k", "d", "d" },
    { "LineWithoutEqualsIsNoKey", "[S]\r\nk\r\n", "S", "k", "d", "d" },
    { "FirstDuplicateKeyWins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "d", "1" },
    { "OnlyFirstDuplicateSectionSearched", "[S]\r\na=1\r\n[T]\r\n[s]\r\nb=2\r\n", "S", "b", "d",
        "d" },
    { "LfOnly", "[S]\nk=v\n", "S", "k", "d", "v" },
    { "CrOnly", "[S]\rj=w\rk=v\r", "S", "k", "d", "v" },
    { "LastLineWithoutNewline", "[S]\r\nk=v", "S", "k", "d", "v" },
    { "ByteOrderMarkSkipped", "\xEF\xBB\xBF[S]\r\nk=v\r\n[T]\r\nk=w\r\n", "S", "k", "d", "v" },
    { "ByteOrderMarkElsewhereIsData", "[S]\r\n\xEF\xBB\xBFk=v\r\n", "S", "k", "d", "d" },
    { "CutToSizeMinusOne", "[S]\r\nk=abcdef\r\n", "S", "k", "d", "abc", 4 },
    { "SizeOneGivesEmpty", "[S]\r\nk=abcdef\r\n", "S", "k", "d", "", 1 },
    { "DefaultCutToo", std::nullopt, "S", "k", "abcdef", "abc", 4 },
    { "CutDropsSplitTwoByteLetter", "[S]\r\nk=a\xC3\xA9\r\n", "S", "k", "d", "a", 3 },
    { "CutKeepsTwoByteLetterThatFits", "[S]\r\nk=a\xC3\xA9!\r\n", "S", "k", "d", "a\xC3\xA9", 4 },
    { "CutDropsSplitThreeByteSign", "[S]\r\nk=ab\xE2\x82\xAC\r\n", "S", "k", "d", "ab", 5 },
    { "CutDropsSplitFourByteSymbol", "[S]\r\nk=a\xF0\x9F\x98\x80\r\n", "S", "k", "d", "a", 5 },
    { "CutKeepsFourByteSymbolThatFits", "[S]\r\nk=a\xF0\x9F\x98\x80\r\n", "S", "k", "d",
        "a\xF0\x9F\x98\x80", 6 },
    { "DefaultCutBetweenLetters", std::nullopt, "S", "k", "\xC3\xA9\xC3\xA9", "\xC3\xA9", 4 },
    { "Latin1CutByBytes", "[S]\r\nk=a\xE9\xE8\r\n", "S", "k", "d", "a\xE9", 3 },
    { "MissingFileGivesDefault", std::nullopt, "S", "k", "dflt", "dflt" },
    { "MissingSectionGivesDefault", "[T]\r\nk=v\r\n", "S", "k", "dflt", "dflt" },
    { "MissingKeyGivesDefault", "[S]\r\nj=v\r\n", "S", "k", "dflt", "dflt" },
    { "DefaultLosesTrailingSpacesOnly", std::nullopt, "S", "k", "  d  ", "  d" },
    { "NullDefaultGivesEmpty", std::nullopt, "S", "k", nullptr, "" },
    { "EmptyValueIsNotDefault", "[S]\r\nk=\r\n", "S", "k", "dflt", "" },
    { "BlankValueIsEmpty", "[S]\r\nk= \t \r\n", "S", "k", "dflt", "" },
    { "EmptyFile", "", "S", "k", "dflt", "dflt" },
    { "NoSections", "k=v\r\njunk\r\n", "S", "k", "dflt", "dflt" },
    { "NulEndsValue", "[S]\r\nk=ab\0cd\r\n"s, "S", "k", "d", "ab" },
    { "NulInOtherLines", "\0\0\r\n[S]\r\nj=\0\r\nk=v\r\n"s, "S", "k", "d", "v" },
    { "BinaryAround", "\x01\xff\xfe\x80\x1b\r\n[S]\r\n\x7f\x90=\x01\r\nk=v\r\n\xff\xff", "S", "k",
        "d", "v" },
    { "MegabyteLineBeforeKey", "[S]\r\n" + kMegabytes + "\r\nk=v\r\n", "S", "k", "d", "v" },
    { "MegabyteValueCut", "[S]\r\nk=" + kMegabytes + "\r\n", "S", "k", "d", "xxxxxxx", 8 },
};

class ProfileRead : public testing::TestWithParam<ReadCase> { };

// Runs each row against a fresh file, or against a path with no file, and checks both the text and
// the returned length.
TEST_P(ProfileRead, GivesValueOrDefault)
{
    const ReadCase& c = GetParam();
    TempDir dir;
    std::string path = dir.file("test.ini");
    if (c.file)
        write_bytes(path, *c.file);
    // The filler makes a missing terminator visible: the string would run on into '#' characters
    // and not match.
    std::string buffer(static_cast<std::size_t>(c.size), '#');
    int copied = GetPrivateProfileString(
        c.section, c.key, c.default_value, buffer.data(), c.size, path.c_str());
    EXPECT_EQ(std::string(buffer.c_str()), c.expected);
    // The count leaves out the terminator and is taken after the cut: "abcdef" in a buffer of 4
    // gives "abc" and 3.
    EXPECT_EQ(copied, static_cast<int>(c.expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead, testing::ValuesIn(kReadCases), test_support::RowName());

struct IntCase {
    const char* name;
    const char* value; // the text after "k=", or null for no key
    int default_value;
    // The result is unsigned, so a negative number arrives converted to UINT.
    UINT expected;
};

// The default is 7 in all rows, which separates "no key" from "no number": a key that is present
// but has no leading digits gives 0, and only a missing key gives 7. Parsing stops at the first
// character that does not fit, so "42A" is 42 and "0x1F" is the 0 before the x.
const IntCase kIntCases[] = {
    { "Number", "42", 7, 42 },
    { "DigitsUpToNonDigit", "42A", 7, 42 },
    { "LeadingLetterGivesZeroNotDefault", "B42", 7, 0 },
    { "EmptyGivesZeroNotDefault", "", 7, 0 },
    { "LeadingBlanksSkipped", " \t5", 7, 5 },
    { "BlanksInsideQuotesSkipped", "\" 5\"", 7, 5 },
    { "PlusSign", "+5", 7, 5 },
    { "MinusSign", "-5", 7, static_cast<UINT>(-5) },
    { "SignWithoutDigits", "-x", 7, 0 },
    { "NoHex", "0x1F", 7, 0 },
    { "MissingKeyGivesDefault", nullptr, 7, 7 },
};

class ProfileInt : public testing::TestWithParam<IntCase> { };

TEST_P(ProfileInt, ParsesDecimalPrefix)
{
    const IntCase& c = GetParam();
    TempDir dir;
    std::string path = dir.file("test.ini");
    // The row without a key still gets its section, with another key in it, so the key lookup is
    // what fails.
    write_bytes(path, c.value ? "[S]\r\nk="s + c.value + "\r\n" : "[S]\r\nj=1\r\n"s);
    // The section and key are asked for in the opposite case to the file's, so the lookup has to
    // ignore case here too.
    EXPECT_EQ(GetPrivateProfileInt("s", "K", c.default_value, path.c_str()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileInt, testing::ValuesIn(kIntCases), test_support::RowName());

TEST(ProfileReadEdges, ZeroSizeBufferLeftUntouched)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[S]\r\nk=v\r\n");
    char buffer[4] = { 'a', 'b', 'c', '\0' };
    // With size 0 there is no room even for a terminator, so nothing may be written and the count
    // is 0.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "d", buffer, 0, path.c_str()), 0);
    EXPECT_STREQ(buffer, "abc");
}

TEST(ProfileReadEdges, DefaultMayBeTheBufferItself)
{
    char buffer[8] = "dflt  ";
    // The default and the output share memory, so the default must still be intact when it is
    // read. Size 3 leaves room for two characters: "dflt" is cut to "df" and 2 is returned.
    EXPECT_EQ(GetPrivateProfileString("S", "k", buffer, buffer, 3, "/nonexistent/test.ini"), 2);
    EXPECT_STREQ(buffer, "df");
}

TEST(ProfileReadEdges, SeesFileChangedInPlaceBehindItsBack)
{
    TempDir dir;
    std::string path = dir.file("test.ini");
    write_bytes(path, "[S]\r\nk=old\r\n");
    char buffer[16];
    // This first read gives the reader the chance to remember the old content; without it the
    // later reads would prove nothing about stale data.
    GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, path.c_str());
    ASSERT_STREQ(buffer, "old");

    // Same inode, same size: only the modification time tells the versions apart.
    write_bytes(path, "[S]\r\nk=new\r\n");
    // Two writes in quick succession can get the same timestamp, so the modification time is set
    // by hand to a moment long before the first write. UTIME_OMIT leaves the access time as it is.
    struct timespec times[2] = { { 0, UTIME_OMIT }, { 1'000'000, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "new");

    // Once the file is gone the default must come back, not the value last read from it.
    std::filesystem::remove(path);
    GetPrivateProfileString("S", "k", "gone", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "gone");
}

} // namespace
