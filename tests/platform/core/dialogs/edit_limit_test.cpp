// An edit's byte limit (EM_LIMITTEXT) and reading its text into a buffer: both keep whole
// characters, and text that is not UTF-8 is cut byte by byte.
#include "tests/platform/core/layer_fixture.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>

using namespace layer_test;

namespace {

using test_support::PrintTo;

// Joins whole byte sequences, which std::string(count, char) cannot do for a character of several
// bytes. Zero times gives an empty string.
std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int time = 0; time < times; ++time)
        result += text;
    return result;
}

// The limit goes to EM_LIMITTEXT as it stands, with 0 meaning no limit. The typed text is what the
// user enters, and kept is what the edit should hold afterwards.
struct LimitRow {
    const char* name;
    WPARAM limit_bytes;
    std::string typed;
    std::string kept;
};

class EditLimit : public testing::TestWithParam<LimitRow> { };

TEST_P(EditLimit, TypedTextKeepsWholeCharactersWithinTheLimit)
{
    const LimitRow& row = GetParam();
    headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &test_resources() };
    const MainWindow main;
    HWND dialog = CreateDialog(1, "TESTDLG", main, test_dialog_proc);
    SendDlgItemMessage(dialog, kNameEdit, EM_LIMITTEXT, row.limit_bytes, 0);
    // Dropping the setup traffic leaves only what typing causes for the command check below.
    log().clear();
    bed.type(kNameEdit, row.typed);
    bed.run();

    EXPECT_EQ(bed.text(kNameEdit), row.kept);
    // The whole typed run is reported by one EN_CHANGE, however many characters it has and even
    // when some are refused.
    EXPECT_EQ(commands(), (std::vector<std::pair<int, int>> { { kNameEdit, EN_CHANGE } }));
    // Larger than the longest kept text, 280 bytes and a terminator, so this reading never cuts
    // anything itself.
    char read_back[300];
    EXPECT_EQ(GetDlgItemText(dialog, kNameEdit, read_back, sizeof read_back),
        static_cast<int>(row.kept.size()));
    EXPECT_EQ(std::string(read_back), row.kept);
}

// A character that would cross the limit is dropped whole. With 21 bytes, ten two-byte letters
// take 20; one letter and six three-byte characters take 19, as a seventh would need 22; two
// letters and four four-byte characters take 18. With 259, 1 + 64 * 4 is 257 and a further one
// would need 261, while 1 + 86 * 3 fills it exactly. A lone E9 byte is not UTF-8, so 21 of them
// fit.
INSTANTIATE_TEST_SUITE_P(Typing, EditLimit,
    testing::Values(LimitRow { "Ascii", 21, std::string(30, 'T'), std::string(21, 'T') },
        LimitRow { "TwoByteLetters", 21, repeated("\xC3\xA9", 15), repeated("\xC3\xA9", 10) },
        LimitRow { "ThreeByteCharacter", 21, "a" + repeated("\xE2\x82\xAC", 7),
            "a" + repeated("\xE2\x82\xAC", 6) },
        LimitRow { "FourByteCharacter", 21, "ab" + repeated("\xF0\x9F\x98\x80", 5),
            "ab" + repeated("\xF0\x9F\x98\x80", 4) },
        LimitRow { "FourByteCharacterAtTheProgramLimit", 259,
            "/" + repeated("\xF0\x9F\x98\x80", 65), "/" + repeated("\xF0\x9F\x98\x80", 64) },
        LimitRow { "ThreeByteCharactersFillingTheProgramLimit", 259,
            "/" + repeated("\xE2\x82\xAC", 86), "/" + repeated("\xE2\x82\xAC", 86) },
        LimitRow { "Latin1ByBytes", 21, std::string(30, '\xE9'), std::string(21, '\xE9') },
        LimitRow { "NoLimit", 0, std::string(280, 'x'), std::string(280, 'x') }),
    test_support::RowName());

// EM_LIMITCHARACTERS counts characters however many bytes each takes, and replaces a byte limit.
TEST(EditLimitInCharacters, TakesTwentyOneCharactersOfAnyWidth)
{
    // Twenty-one characters take 63 bytes in the first row, 84 in the second and 21 in the last
    // two. The bytes in the last row are not UTF-8, so each counts as one character.
    const struct {
        std::string typed, kept;
    } rows[] = { { repeated("\xE6\x97\xA5", 25), repeated("\xE6\x97\xA5", 21) },
        { repeated("\xF0\x9F\x98\x80", 22), repeated("\xF0\x9F\x98\x80", 21) },
        { std::string(30, 'T'), std::string(21, 'T') },
        { std::string(30, '\xE9'), std::string(21, '\xE9') } };
    for (const auto& row : rows) {
        headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &test_resources() };
        const MainWindow main;
        HWND dialog = CreateDialog(1, "TESTDLG", main, test_dialog_proc);
        // Set first to show that the second message replaces it: if four bytes still applied, the
        // first row would keep a single three-byte character.
        SendDlgItemMessage(dialog, kNameEdit, EM_LIMITTEXT, 4, 0);
        SendDlgItemMessage(dialog, kNameEdit, EM_LIMITCHARACTERS, 21, 0);
        bed.type(kNameEdit, row.typed);
        bed.run();
        EXPECT_EQ(bed.text(kNameEdit), row.kept) << testing::PrintToString(row.typed);
    }
}

// The limit is on what the user enters; the program's own text is kept whole, and a buffer too
// small for it gets the whole characters that fit.
TEST(EditText, ProgramTextIsKeptWholeAndReadBackInWholeCharacters)
{
    headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &test_resources() };
    const MainWindow main;
    HWND dialog = CreateDialog(1, "TESTDLG", main, test_dialog_proc);
    SendDlgItemMessage(dialog, kNameEdit, EM_LIMITTEXT, 4, 0);
    // Seven bytes, 2 + 3 + 2, against a limit of four: text set by the program goes past it uncut.
    SetDlgItemText(dialog, kNameEdit, "ab\xE2\x82\xAC\xC3\xA9");
    EXPECT_EQ(bed.text(kNameEdit), "ab\xE2\x82\xAC\xC3\xA9");

    // The size includes the terminator. Size 8 has room for all seven bytes; size 7 leaves six,
    // and the last letter needs bytes six and seven, so five are kept; size 5 leaves four, one
    // short of the three-byte character, so only "ab" remains; size 1 holds just the terminator.
    const struct {
        int size;
        const char* kept;
    } reads[] = { { 8, "ab\xE2\x82\xAC\xC3\xA9" }, { 7, "ab\xE2\x82\xAC" }, { 5, "ab" },
        { 3, "ab" }, { 1, "" } };
    for (const auto& read : reads) {
        // As large as the biggest size in the table, so no row claims more room than there is.
        char buffer[8];
        EXPECT_EQ(GetDlgItemText(dialog, kNameEdit, buffer, read.size),
            static_cast<int>(std::string(read.kept).size()))
            << read.size;
        EXPECT_STREQ(buffer, read.kept) << read.size;
    }
}

} // namespace
