/*
 * Runs the check-digit functions for CNPJ, CPF, PIS and CEI over tables of good and bad numbers,
 * then does the same for validardocumento, which chooses the check by a kind number. The functions
 * differ in what they forgive, such as punctuation, extra digits or an empty text, so a row's
 * answer holds for its own function only. The tables pin those differences down as well as the
 * arithmetic.
 */
#include "frame/fields/registration_checks.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* number;
    bool valid;
};

// The quotes make an empty number or one with blanks recognisable in the failure output.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.number << '"';
}

// Check digits worked out by hand from the weights (sum, remainder, digit) for each valid number.
class CnpjTest : public ::testing::TestWithParam<Case> {};
TEST_P(CnpjTest, Checks) {
    EXPECT_EQ(validarcnpj(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// For 112223330001 the weights 5 to 2, then 9 to 2, give 102, remainder 3, digit 11 - 3 = 8. With
// that 8 added and the weights starting at 6, the sum is 120, remainder 10, digit 1. Points,
// stroke, hyphen and blanks are skipped, but a letter fails. Fourteen zeros pass, as there is no
// rule here against equal digits.
INSTANTIATE_TEST_SUITE_P(
    Table, CnpjTest,
    ::testing::Values(Case{"11222333000181", true}, Case{"11.222.333/0001-81", true},
                      Case{"11 222 333 0001 81", true},
                      Case{"60301675000100", true}, // both remainders below 2: digits 0 and 0
                      Case{"11222333000182", false}, Case{"11222333000171", false},
                      Case{"1122233300018", false},  // 13 digits
                      Case{"112223330001810", true}, // only the first 14 are read
                      Case{"11.222.333/0001", false}, Case{"", false}, Case{"1122233300018A", false},
                      Case{"11A22333000181", false}, Case{"00000000000000", true}));

class CpfTest : public ::testing::TestWithParam<Case> {};
TEST_P(CpfTest, Checks) {
    EXPECT_EQ(validarcpf(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// For 529982247 the weights 10 to 2 give 295, remainder 9, digit 2; then 11 to 2, with that digit
// included, give 347, remainder 6, digit 5. The empty text passes here, unlike in the other three
// checks. The length must be exactly 11, so a number with its punctuation is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, CpfTest,
    ::testing::Values(Case{"", true}, Case{"52998224725", true}, Case{"11144477735", true},
                      Case{"12345678909", true}, // first remainder 1: digit 0
                      Case{"98765432100", true}, // remainders 0 and 1: digits 0 and 0
                      // Eleven equal digits check arithmetically but are no CPF.
                      Case{"11111111111", false}, Case{"00000000000", false}, Case{"99999999999", false},
                      Case{"11111111112", false}, Case{"11111111100", false},
                      Case{"52998224724", false}, Case{"52998224735", false},
                      Case{"529.982.247-25", false}, // no stripping: 14 characters
                      Case{"5299822472", false}, Case{"529982247250", false}, Case{"52998224A25", false},
                      Case{"5299822 725", false}));

class PisTest : public ::testing::TestWithParam<Case> {};
TEST_P(PisTest, Checks) {
    EXPECT_EQ(validarpis(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// For 1205443250 the weights 3, 2, then 9 to 2 give 137, remainder 5, digit 11 - 5 = 6. Digits
// after the eleventh do not change the result, but a letter among them fails the number.
// Punctuation is not stripped.
INSTANTIATE_TEST_SUITE_P(Table, PisTest,
                         ::testing::Values(Case{"12054432506", true}, Case{"17012345673", true},
                                           Case{"12345678900", true}, // sum 231, remainder 0
                                           Case{"12054432505", false}, Case{"1205443250", false},
                                           Case{"120.54432.50-6", false}, Case{"1205443250A", false},
                                           Case{"12054432506123", true}, // longer numbers pass
                                           Case{"120544325061A", false}, Case{"", false}));

class CeiTest : public ::testing::TestWithParam<Case> {};
TEST_P(CeiTest, Checks) {
    EXPECT_EQ(validarcei(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// For 50001234567 the weighted sum is 156: tens 5 plus units 6 make 11, whose last digit 1 leaves
// 10 - 1 = 9. The hundreds take no part. Points and the stroke are skipped, blanks are not, and
// exactly 12 digits must remain.
INSTANTIATE_TEST_SUITE_P(Table, CeiTest,
                         ::testing::Values(Case{"000000000000", true}, Case{"00.000.00000/00", true},
                                           Case{"111111111118", true}, // sum 48: 4 + 8 = 12, 10 - 2 = 8
                                           Case{"500012345679", true}, Case{"50.001.23456/79", true},
                                           Case{"000000000103", true}, // sum 7, below 10: tens digit 0
                                           Case{"123456789010", true}, // sum 173: 7 + 3 = 10, digit 0
                                           Case{"111111111117", false}, Case{"11111111118", false},
                                           Case{"1111111111180", false}, Case{"11111111111A", false},
                                           Case{"111 111 111 118", false}, Case{"", false}));

// In the table below, kind 0 is checked as a CNPJ, 1 as a CEI and 2 as a CPF.
struct DocumentCase {
    const char* number;
    int kind;
    bool valid;
};
void PrintTo(const DocumentCase& c, std::ostream* os) {
    *os << '"' << c.number << "\" kind " << c.kind;
}

class DocumentTest : public ::testing::TestWithParam<DocumentCase> {};
TEST_P(DocumentTest, Checks) {
    EXPECT_EQ(validardocumento(QString::fromUtf8(GetParam().number), GetParam().kind), GetParam().valid);
}
// Kind 2 is not validarcpf under another name: it accepts the punctuated form, ignores digits
// after the eleventh and refuses an empty text. Eleven equal digits fail in both. Kind 1 still
// refuses a thirteenth digit. A kind outside the three, such as 7, is not checked, so even plain
// letters pass.
INSTANTIATE_TEST_SUITE_P(
    Table, DocumentTest,
    ::testing::Values(DocumentCase{"11.222.333/0001-81", 0, true}, DocumentCase{"11222333000181", 0, true},
                      DocumentCase{"11222333000180", 0, false}, DocumentCase{"1122233300018", 0, false},
                      DocumentCase{"", 0, false}, DocumentCase{"111111111118", 1, true},
                      DocumentCase{"11.111.11111/18", 1, true}, DocumentCase{"500012345679", 1, true},
                      DocumentCase{"123456789010", 1, true}, DocumentCase{"000000000103", 1, true},
                      DocumentCase{"111111111117", 1, false},
                      DocumentCase{"1111111111180", 1, false}, // 13 digits
                      DocumentCase{"11111111118", 1, false}, DocumentCase{"", 1, false},
                      DocumentCase{"529.982.247-25", 2, true}, DocumentCase{"52998224725", 2, true},
                      DocumentCase{"529982247250", 2, true}, // only the first 11 are read
                      DocumentCase{"52998224726", 2, false}, DocumentCase{"5299822472", 2, false},
                      DocumentCase{"", 2, false}, DocumentCase{"111.111.111-11", 2, false},
                      DocumentCase{"000.000.000-00", 2, false}, DocumentCase{"QUALQUER", 7, true}));

} // namespace
