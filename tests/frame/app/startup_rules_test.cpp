/*
 * Pins down the month the program works in at startup. One rule compares the latest month on
 * record with today's date and says whether to insert, move or keep; two helpers turn a month into
 * and out of MM/yyyy text. Throughout, a month is a QDate on its first day.
 */
#include "frame/app/startup_rules.h"

#include <gtest/gtest.h>

using Acao = DecisaoCompetencia::Acao;

TEST(StartupRules, CompetenceFollowsTheLatestOpenMonth) {
    struct Case {
        // Empty when no month exists yet, which gives Inserir. A month behind today's jumps
        // straight to it, October to December without a stop in November, while one ahead, such as
        // March 2027 seen in December 2026, is kept.
        std::optional<QDate> ultimo;
        QDate hoje;
        Acao acao;
        QDate competencia;
    } cases[] = {
        {std::nullopt, QDate(2026, 12, 17), Acao::Inserir, QDate(2026, 12, 1)},
        {QDate(2026, 10, 1), QDate(2026, 12, 17), Acao::Mover, QDate(2026, 12, 1)},
        {QDate(2025, 12, 1), QDate(2026, 1, 2), Acao::Mover, QDate(2026, 1, 1)},
        {QDate(2026, 12, 1), QDate(2026, 12, 31), Acao::Manter, QDate(2026, 12, 1)},
        {QDate(2027, 3, 1), QDate(2026, 12, 17), Acao::Manter, QDate(2027, 3, 1)},
    };
    for (const auto& c : cases) {
        const auto d = decidirCompetencia(c.ultimo, c.hoje);
        EXPECT_EQ(d.acao, c.acao) << c.hoje.toString().toStdString();
        EXPECT_EQ(d.competencia, c.competencia);
        if (c.acao == Acao::Mover) {
            // The dereference needs a value, so a Mover row must have ultimo set.
            EXPECT_EQ(d.anterior, *c.ultimo);
        }
    }
}

TEST(StartupRules, InitialMonthAnswer) {
    EXPECT_EQ(mesAnoInformado("03/2025"), QDate(2025, 3, 1));
    EXPECT_EQ(mesAnoInformado("12/1999"), QDate(1999, 12, 1));
    for (const char* wrong : {"13/2025", "00/2025", "3/2025", "ab/cdef", "", "03-2025", "03/25"})
        EXPECT_FALSE(mesAnoInformado(wrong).has_value()) << wrong;
    EXPECT_EQ(mesAnoProposto(QDate(2026, 7, 1)), "07/2026");
}
