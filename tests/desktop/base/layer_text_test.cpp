// The layer's bytes as Qt shows them, and an edit's byte limit applied to one change in a Qt
// line edit.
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
    EXPECT_EQ(
        qt::layer_text("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"), QString::fromUtf8("Café € 😀"));
    EXPECT_EQ(qt::layer_text("Caf\xE9 cr\xE8me"), QString::fromUtf8("Café crème"));
    // One stray byte makes the whole text Latin-1, so every byte shows as one character.
    EXPECT_EQ(qt::layer_text("\xC3\xA9\xE9"), QString::fromUtf8("Ã©é"));
    EXPECT_EQ(qt::layer_text(""), QString());
}

struct FitRow {
    const char* name;
    QString before, after;
    qsizetype cursor;
    std::size_t limit_bytes;
    QString text;
    qsizetype cursor_after;
};

class FitEdit : public testing::TestWithParam<FitRow> { };

TEST_P(FitEdit, KeepsWholeCharactersWithinTheLimit)
{
    const FitRow& row = GetParam();
    const qt::FittedEdit fitted
        = qt::fit_edit_to_limit(row.before, row.after, row.cursor, row.limit_bytes);
    EXPECT_EQ(fitted.text.toStdString(), row.text.toStdString());
    EXPECT_EQ(fitted.cursor, row.cursor_after);
}

const QString k20Ascii = QString(20, 'a');
const QString k10Accents = QString(10, QChar(0xE9)); // 20 bytes
const QString kFace = QString::fromUtf8("😀"); // four bytes, two UTF-16 units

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
        FitRow { "NoLimit", "", QString(300, 'x'), 300, 0, QString(300, 'x'), 300 }),
    test_support::RowName());

} // namespace
