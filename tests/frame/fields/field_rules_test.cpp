/*
 * Checks the rules behind the entry fields as plain function calls, with no widget on screen.
 * Tables feed the three key filters and the registration-number check, one test for each row,
 * while the value list and the help note's size and place are tested by direct calls. The note's
 * place is worked out from plain rectangles and sizes; only its size depends on the application's
 * font.
 */
#include "frame/fields/field_rules.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// One row of a key table, shared by the three filters. The CgcCpf rows leave tipo empty because
// that filter takes none.
struct KeyCase {
    const char16_t* tipo;
    char16_t typed;
    char16_t taken; // 0: dropped
};
// GoogleTest finds this by the argument's type, so it must stay in the same namespace as KeyCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "tipo \"" << QString::fromUtf16(c.tipo).toStdString() << "\" key "
        << QString(QChar(c.typed)).toStdString();
}
// Turns the table's 0 into the null QChar, which is the filters' answer for a dropped key.
QChar taken(char16_t c) {
    return c ? QChar(c) : QChar();
}

class CamposKeyTest : public ::testing::TestWithParam<KeyCase> {};
TEST_P(CamposKeyTest, Filters) {
    EXPECT_EQ(filterCamposKey(QString::fromUtf16(GetParam().tipo), QChar(GetParam().typed)),
              taken(GetParam().taken));
}
// Backspace and Return pass the digit filter, or the field could not be edited. Tipo A makes plain
// letters capital and drops accented ones in either case. With an empty tipo 'a' comes back small,
// so the capitals seen in the widget are not this filter's work.
INSTANTIATE_TEST_SUITE_P(
    Table, CamposKeyTest,
    ::testing::Values(KeyCase{u"1", u'7', u'7'}, KeyCase{u"1", u'a', 0}, KeyCase{u"1", u',', 0},
                      KeyCase{u"1", u' ', u' '}, KeyCase{u"1", u'\b', u'\b'}, KeyCase{u"1", u'\r', u'\r'},
                      KeyCase{u"A", u'a', u'A'}, KeyCase{u"A", u'Z', u'Z'}, KeyCase{u"A", u'5', 0},
                      KeyCase{u"A", u'é', 0}, KeyCase{u"A", u'É', 0}, KeyCase{u"A", u'-', 0},
                      KeyCase{u"A1", u'b', u'B'}, KeyCase{u"A1", u'9', u'9'}, KeyCase{u"A1", u'/', 0},
                      KeyCase{u"A1", u'ç', 0}, KeyCase{u"CPF", u'x', u'X'}, KeyCase{u"CPF", u'/', u'/'},
                      KeyCase{u"0", u'é', u'é'}, KeyCase{u"", u'a', u'a'}, KeyCase{u"", u'-', u'-'},
                      KeyCase{u"", u'\'', 0}, KeyCase{u"CPF", u'\'', 0}, KeyCase{u"A", u'\'', 0}));

class Label1KeyTest : public ::testing::TestWithParam<KeyCase> {};
TEST_P(Label1KeyTest, Filters) {
    EXPECT_EQ(filterLabel1Key(QString::fromUtf16(GetParam().tipo), QChar(GetParam().typed)),
              taken(GetParam().taken));
}
// The apostrophe passes with an empty tipo or CPF and is dropped under A, 1 and A1. Accented
// letters are still dropped under A1.
INSTANTIATE_TEST_SUITE_P(
    Table, Label1KeyTest,
    ::testing::Values(KeyCase{u"", u'\'', u'\''}, KeyCase{u"CPF", u'\'', u'\''}, KeyCase{u"A", u'\'', 0},
                      KeyCase{u"1", u'\'', 0}, KeyCase{u"A1", u'\'', 0},
                      KeyCase{u"A", u'a', u'a'}, // the letter is left to the field's upper case
                      KeyCase{u"A", u'4', 0}, KeyCase{u"1", u'4', u'4'}, KeyCase{u"1", u'x', 0},
                      KeyCase{u"A1", u'x', u'x'}, KeyCase{u"A1", u'ã', 0}, KeyCase{u"1", u' ', u' '}));

class CgcCpfKeyTest : public ::testing::TestWithParam<KeyCase> {};
TEST_P(CgcCpfKeyTest, Filters) {
    EXPECT_EQ(filterCgcCpfKey(QChar(GetParam().typed)), taken(GetParam().taken));
}
// Digits, the space and Backspace pass. The punctuation of a written-out number is dropped, so the
// field ends up with bare digits.
INSTANTIATE_TEST_SUITE_P(Table, CgcCpfKeyTest,
                         ::testing::Values(KeyCase{u"", u'0', u'0'}, KeyCase{u"", u'9', u'9'},
                                           KeyCase{u"", u' ', u' '}, KeyCase{u"", u'\b', u'\b'},
                                           KeyCase{u"", u'a', 0}, KeyCase{u"", u'.', 0},
                                           KeyCase{u"", u'/', 0}, KeyCase{u"", u'-', 0},
                                           KeyCase{u"", u'\'', 0}));

// The comparison is exact: "3 " and "sp" fail against "3" and "SP". The empty text needs an entry
// of its own, but an empty list allows any text.
TEST(AllowedValueTest, OnlyTheListedTextsExactly) {
    const QStringList oneThreeFour{"1", "3", "4"};
    EXPECT_FALSE(isAllowedValue(oneThreeFour, "2"));
    EXPECT_FALSE(isAllowedValue(oneThreeFour, ""));
    EXPECT_FALSE(isAllowedValue(oneThreeFour, "3 "));
    EXPECT_TRUE(isAllowedValue(oneThreeFour, "3"));
    const QStringList states{"", "SP", "RJ"};
    EXPECT_TRUE(isAllowedValue(states, ""));
    EXPECT_TRUE(isAllowedValue(states, "SP"));
    EXPECT_FALSE(isAllowedValue(states, "sp"));
    EXPECT_TRUE(isAllowedValue({}, "anything"));
}

struct NumberCase {
    const char* tipo;
    const char* text;
    const char* refusal; // empty: accepted
};
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.tipo << " \"" << c.text << '"';
}

class RegistrationNumberTest : public ::testing::TestWithParam<NumberCase> {};
TEST_P(RegistrationNumberTest, RefusesWithTheKindsMessage) {
    EXPECT_EQ(registrationNumberRefusal(GetParam().tipo, QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().refusal));
}
// The tipo is read without regard to case. Where it names both kinds, the length decides: 11
// digits are checked as a CPF, 14 as a CNPJ, and 12 not at all. Blanks around the number are
// ignored, but one inside it fails. An empty number is accepted. CEI and "CGCCPF", which lacks the
// comma, bring no check, so even a CEI with a wrong digit passes.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistrationNumberTest,
    ::testing::Values(
        NumberCase{"CPF", "5299822472", "Cpf Inválido"}, NumberCase{"CPF", "52998224725", ""},
        NumberCase{"CPF", "52998224726", "Cpf Inválido"}, NumberCase{"CPF", " 52998224725 ", ""},
        NumberCase{"CPF", "529982247250", "Cpf Inválido"}, // a twelfth digit is not a CPF
        NumberCase{"CPF", "5299822 725", "Cpf Inválido"}, NumberCase{"cpf", "52998224726", "Cpf Inválido"},
        NumberCase{"CGC", "11222333000181", ""}, NumberCase{"CGC", "11222333000180", "Cnpj Inválido"},
        NumberCase{"CGC", "1122233300018", "Cnpj Inválido"},
        NumberCase{"Cgc", "11222333000180", "Cnpj Inválido"},
        NumberCase{"CGC", "1122233 000181", "Cnpj Inválido"}, NumberCase{"CGC,CPF", "52998224725", ""},
        NumberCase{"CGC,CPF", "52998224726", "Cpf Inválido"}, NumberCase{"CGC,CPF", "11222333000181", ""},
        NumberCase{"CPF,CGC", "11222333000180", "Cnpj Inválido"},
        NumberCase{"CGC,CPF", "112223330001", ""}, // neither length: no check
        NumberCase{"PIS", "12054432506", ""}, NumberCase{"PIS", "12054432507", "Pis Inválido"},
        NumberCase{"PIS", "1205443250", "Pis Inválido"}, NumberCase{"CEI", "111111111117", ""},
        NumberCase{"CGCCPF", "123", ""}, NumberCase{"", "999", ""}, NumberCase{"CGC", "", ""},
        NumberCase{"CPF", "   ", ""}, NumberCase{"PIS", "", ""}));

// Two of the lines have 18 characters, and the width must come from the first of them. The empty
// line counts towards the height like the others: four lines plus 20.
TEST(HelpNoteTest, SizeFollowsTheLongestLineAndTheLineCount) {
    const QFontMetrics metrics(QApplication::font());
    const QStringList lines{"CURTA", "", "A LINHA MAIS LONGA", "OUTRA LINHA LONGA!"};
    const QSize size = helpNoteSize(lines, metrics);
    EXPECT_EQ(size.width(), metrics.horizontalAdvance("A LINHA MAIS LONGA") + 20);
    EXPECT_EQ(size.height(), 4 * metrics.height() + 20);
}

// The top is 50 + 20 + 30 = 100. The note ends at 300 across and 160 down, well inside the window,
// so nothing is moved.
TEST(HelpNoteTest, OpensUnderTheFieldWhenThereIsRoom) {
    EXPECT_EQ(helpNoteGeometry(QRect(100, 50, 120, 20), QSize(200, 60), QSize(800, 600)),
              QRect(100, 100, 200, 60));
}

// The left edge follows from the right one: 600 + 120 - 2 - 300 = 418.
TEST(HelpNoteTest, MovesLeftToEndTwoPixelsInsideTheFieldsRightEdge) {
    // field 600..719: the note would pass 800, so its right edge comes to 717
    EXPECT_EQ(helpNoteGeometry(QRect(600, 50, 120, 20), QSize(300, 60), QSize(800, 600)),
              QRect(418, 100, 300, 60));
}

// Below, it would run from 600 to 660 in a window 600 high. Above, it starts at 550 - 60 = 490 and
// touches the field without a gap.
TEST(HelpNoteTest, OpensAboveAFieldNearTheBottom) {
    EXPECT_EQ(helpNoteGeometry(QRect(100, 550, 120, 20), QSize(200, 60), QSize(800, 600)),
              QRect(100, 490, 200, 60));
}

// Both moves apply independently: 560 - 100 = 460 down, and 650 + 140 - 2 - 300 = 488 across.
TEST(HelpNoteTest, NearTheBottomRightCornerOpensAboveAndRightAligned) {
    EXPECT_EQ(helpNoteGeometry(QRect(650, 560, 140, 20), QSize(300, 100), QSize(800, 600)),
              QRect(488, 460, 300, 100));
}

// The usual moves would give 20 + 50 - 2 - 400 = -332 and 30 - 300 = -270, so both are raised to
// 5. The size is kept, even though the note is then larger than the window.
TEST(HelpNoteTest, NeverLeftOrAboveFivePixels) {
    EXPECT_EQ(helpNoteGeometry(QRect(20, 30, 50, 20), QSize(400, 300), QSize(300, 250)),
              QRect(5, 5, 400, 300));
}

} // namespace
