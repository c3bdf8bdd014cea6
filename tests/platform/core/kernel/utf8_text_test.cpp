/*
 * Checks where a text may be cut so that no character is split, once with the limit in bytes and
 * once in characters, and which byte sequences count as UTF-8. Both cutting functions return a
 * length in bytes. Text that is not UTF-8 is measured byte by byte, each byte being one character.
 */
#include "platform/core/kernel/utf8_text.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::PrintTo;

// The prefix is the longest length in bytes, at most max_bytes, that ends between characters.
struct PrefixRow {
    const char* name;
    std::string text;
    std::size_t max_bytes;
    std::size_t prefix;
};

class WholeCharacterPrefix : public testing::TestWithParam<PrefixRow> { };

TEST_P(WholeCharacterPrefix, EndsBetweenCharacters)
{
    const PrefixRow& row = GetParam();
    EXPECT_EQ(utf8::whole_character_prefix(row.text, row.max_bytes), row.prefix) << row.name;
}

// A limit of 3 falls inside the two-byte letter after "ab", so the cut moves back to 2. It can
// move back to 0, as when three of a four-byte character's bytes fit.
INSTANTIATE_TEST_SUITE_P(Cuts, WholeCharacterPrefix,
    testing::Values(PrefixRow { "Fits", "abc", 3, 3 }, PrefixRow { "Ascii", "abcdef", 4, 4 },
        PrefixRow { "TwoByteCutInside", "ab\xC3\xA9", 3, 2 },
        PrefixRow { "TwoByteWhole", "ab\xC3\xA9z", 4, 4 },
        PrefixRow { "ThreeByteCutAfterOne", "a\xE2\x82\xAC", 2, 1 },
        PrefixRow { "ThreeByteCutAfterTwo", "a\xE2\x82\xAC", 3, 1 },
        PrefixRow { "FourByteCutAfterThree", "\xF0\x9F\x98\x80x", 3, 0 },
        PrefixRow { "FourByteWhole", "\xF0\x9F\x98\x80x", 4, 4 },
        PrefixRow { "Latin1IsCutByBytes", "ab\xE9\xE9\xE9", 3, 3 }),
    test_support::RowName());

// The limit is in characters and the prefix in bytes. The count is for the whole text and does not
// depend on the limit.
struct CharacterRow {
    const char* name;
    std::string text;
    std::size_t max_characters;
    std::size_t count;
    std::size_t prefix;
};

class CharacterPrefix : public testing::TestWithParam<CharacterRow> { };

TEST_P(CharacterPrefix, CountsAndCutsWholeCharacters)
{
    const CharacterRow& row = GetParam();
    EXPECT_EQ(utf8::character_count(row.text), row.count);
    EXPECT_EQ(utf8::character_prefix(row.text, row.max_characters), row.prefix);
}

// Four of the five mixed characters take 1 + 2 + 3 + 4 = 10 bytes. An unfinished last character is
// neither counted nor kept, while a stray E9 turns the whole text into single bytes, so C3 A9 then
// counts as two.
INSTANTIATE_TEST_SUITE_P(Cuts, CharacterPrefix,
    testing::Values(CharacterRow { "Fits", "abc", 3, 3, 3 },
        CharacterRow { "Ascii", "abcdef", 4, 6, 4 },
        CharacterRow { "MixedWidths", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", 4, 5, 10 },
        CharacterRow { "Kanji", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 2, 3, 6 },
        CharacterRow { "CutShortLastCharacterDropped", "\xC3\xA9\xE6\x9C", 5, 1, 2 },
        CharacterRow { "Latin1ByBytes", "caf\xE9s", 4, 5, 4 },
        CharacterRow { "Latin1AccentAtTheEndIsACharacter", "caf\xE9", 9, 4, 4 },
        CharacterRow { "StrayByteMakesItLatin1", "\xC3\xA9\xE9x", 3, 4, 3 },
        CharacterRow { "Empty", "", 21, 0, 0 }),
    test_support::RowName());

TEST(Utf8Validity, RejectsWhatIsNotWellFormed)
{
    EXPECT_TRUE(utf8::is_valid("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    // In order: lead bytes without their continuation, an overlong form, a surrogate, a value
    // above U+10FFFF, a character cut short and a lone continuation byte.
    for (const char* bad :
        { "\xE9t\xE9", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\x80" })
        EXPECT_FALSE(utf8::is_valid(bad)) << testing::PrintToString(std::string(bad));
}

} // namespace
