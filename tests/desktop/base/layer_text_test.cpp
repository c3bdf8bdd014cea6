// The layer's bytes as Qt shows them, and an edit's limit in bytes or in characters applied to
// one change in a Qt line edit.
#include "platform/qt/base/layer_text.h"
#include "platform/qt/widgets/edit_byte_limit.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using test_support::PrintTo;

TEST(LayerText, IsUtf8WhenValidAndLatin1Otherwise)
{
    // Sequences of two, three and four bytes each decode to one character; the last lies outside
    // the BMP, so its QString holds a surrogate pair.
    EXPECT_EQ(
        qt::layer_text("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"), QString::fromUtf8("Café € 😀"));
    // In UTF-8, E9 opens a three-byte sequence, and the space after it breaks that sequence, so
    // the text reads as Latin-1.
    EXPECT_EQ(qt::layer_text("Caf\xE9 cr\xE8me"), QString::fromUtf8("Café crème"));
    // One stray byte makes the whole text Latin-1, so every byte shows as one character.
    EXPECT_EQ(qt::layer_text("\xC3\xA9\xE9"), QString::fromUtf8("Ã©é"));
    // QString compares null and empty as equal, so this holds for either result.
    EXPECT_EQ(qt::layer_text(""), QString());
}

// One change to an edit: its text before and after, and the cursor once the change is made, then
// the text and cursor expected after fitting.
struct FitRow {
    const char* name;
    QString before, after;
    // Counted in UTF-16 units, as Qt does, so a face moves it by two.
    qsizetype cursor;
    // Zero means no limit, as the NoLimit row expects.
    std::size_t limit;
    QString text;
    qsizetype cursor_after;
    // Counts characters instead of UTF-8 bytes; a surrogate pair is then one.
    bool in_characters = false;
};

class FitEdit : public testing::TestWithParam<FitRow> { };

TEST_P(FitEdit, KeepsWholeCharactersWithinTheLimit)
{
    const FitRow& row = GetParam();
    const qt::FittedEdit fitted = qt::fit_edit_to_limit(
        row.before, row.after, row.cursor, { row.limit, row.in_characters });
    // Compared as UTF-8 std::string, which gtest prints readably on failure.
    EXPECT_EQ(fitted.text.toStdString(), row.text.toStdString());
    EXPECT_EQ(fitted.cursor, row.cursor_after);
}

// Leaves one byte free under the limit of 21 that the rows use.
const QString k20Ascii = QString(20, 'a');
const QString k10Accents = QString(10, QChar(0xE9)); // 20 bytes
const QString kFace = QString::fromUtf8("😀"); // four bytes, two UTF-16 units
const QString k21Kanji = QString(21, QChar(0x65E5)); // 63 bytes, 21 characters

// An overlong insertion loses its end, just before the cursor, while the text behind the cursor
// stays. In PasteOverASelectionKeepsWhatFits, "axyq" and 19 z make 23 bytes, two over 21, so "yq"
// goes and the cursor moves from 4 to 2. TooLongAlreadyLosesItsEnd is a deletion that still leaves
// 48 bytes: the text is cut behind the cursor to ten accents, 20 bytes, as an eleventh would make
// 22.
INSTANTIATE_TEST_SUITE_P(Changes, FitEdit,
    testing::Values(FitRow { "Fits", "abc", "abcd", 4, 21, "abcd", 4 },
        FitRow { "AsciiStopsAtTheLimit", QString(21, 'a'), QString(22, 'a'), 22, 21,
            QString(21, 'a'), 21 },
        FitRow { "TwoByteLetterDoesNotFitInOneByte", k10Accents, k10Accents + QChar(0xE9), 11, 21,
            k10Accents, 10 },
        FitRow { "ThreeByteCharacterDoesNotFitInOne", k20Ascii, k20Ascii + QChar(0x20AC), 21, 21,
            k20Ascii, 20 },
        FitRow { "FourByteCharacterFitsExactly", QString(17, 'a'), QString(17, 'a') + kFace, 19, 21,
            QString(17, 'a') + kFace, 19 },
        FitRow { "FourByteCharacterDoesNotFitInThree", QString(18, 'a'), QString(18, 'a') + kFace,
            20, 21, QString(18, 'a'), 18 },
        FitRow { "PasteKeepsWhatFits", QString(18, 'a'), QString(18, 'a') + "bcdef", 23, 21,
            QString(18, 'a') + "bcd", 21 },
        FitRow { "TypingInsideAFullTextIsRefused", "ab" + QString(19, 'z'),
            "abX" + QString(19, 'z'), 3, 21, "ab" + QString(19, 'z'), 2 },
        FitRow { "PasteOverASelectionKeepsWhatFits", "ab" + QString(19, 'z'),
            "axyq" + QString(19, 'z'), 4, 21, "ax" + QString(19, 'z'), 2 },
        FitRow { "TooLongAlreadyLosesItsEnd", QString(25, QChar(0xE9)), QString(24, QChar(0xE9)),
            10, 21, k10Accents, 10 },
        FitRow { "NoLimit", "", QString(300, 'x'), 300, 0, QString(300, 'x'), 300 },
        FitRow { "CharactersTakeTwentyOneKanji", QString(20, QChar(0x65E5)), k21Kanji, 21, 21,
            k21Kanji, 21, true },
        FitRow { "CharactersRefuseTheTwentySecond", k21Kanji, k21Kanji + QChar(0x672C), 22, 21,
            k21Kanji, 21, true },
        FitRow { "CharactersCountAFaceAsOne", QString(20, 'a'), QString(20, 'a') + kFace + kFace,
            24, 21, QString(20, 'a') + kFace, 22, true },
        FitRow { "CharactersPasteKeepsWhatFits", "ab", "a" + k21Kanji + "b", 22, 21,
            "a" + QString(19, QChar(0x65E5)) + "b", 20, true }),
    test_support::RowName());

} // namespace
