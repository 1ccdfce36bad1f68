/*
 * Checks the table that links state codes to indexes, in both directions. indiceuf answers 0 for
 * an unknown code, which is also the index of AC, while indiceufouvazio answers -1, which siglauf
 * turns back into empty text.
 */
#include "frame/routines/state_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(StateCodes, TableOrderAndRoundTrip) {
    const QStringList esperadas =
        QString("AC AL AM AP BA CE DF ES FN GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS "
                "SC SE SP TO")
            .split(' ');
    // The position in the table is the index itself, so a code inserted or moved would shift those
    // after it.
    ASSERT_EQ(esperadas.size(), 28);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(siglauf(i), esperadas[i]);
        EXPECT_EQ(indiceuf(esperadas[i]), i);
    }
    EXPECT_EQ(indiceuf("FN"), 8);
    EXPECT_EQ(indiceuf("SP"), 26);
    EXPECT_EQ(indiceuf("TO"), 27);
}

TEST(StateCodes, UnknownCodeAndIndex) {
    EXPECT_EQ(indiceuf("XX"), 0);
    EXPECT_EQ(indiceuf(""), 0);
    // indiceuf needs the exact capitals, unlike indiceufouvazio, which takes "ac" and "SP ".
    EXPECT_EQ(indiceuf("sp"), 0);
    EXPECT_EQ(indiceuf("SPX"), 0);
    EXPECT_EQ(siglauf(-1), "");
    EXPECT_EQ(siglauf(28), "");
}

// Where a row may hold no state, none is -1 and reads back empty: never "AC", which is 0.
TEST(StateCodes, NoStateIsNotAC) {
    const struct {
        const char* digitado;
        int indice;
        const char* lido;
    } casos[] = {{"", -1, ""}, {"  ", -1, ""}, {"XX", -1, ""}, {"AC", 0, "AC"}, {"ac", 0, "AC"}, {"SP ", 26, "SP"}};
    for (const auto& c : casos) {
        EXPECT_EQ(indiceufouvazio(c.digitado), c.indice) << c.digitado;
        EXPECT_EQ(siglauf(indiceufouvazio(c.digitado)), c.lido) << c.digitado;
    }
}

} // namespace
