#include "calc/termination/termination_rules.h"

#include <gtest/gtest.h>

namespace {

QString d(const QDate& data) {
    return data.toString("yyyy-MM-dd");
}

// June 2025: the 1st is a Sunday, the 5th a Thursday.
TEST(TerminationDates, ProposalsEndOnAWeekday) {
    struct Caso {
        QDate aviso;
        int trabalhados, indenizados, causa;
        const char *ultimo, *pagamento;
    };
    const Caso casos[] = {
        // 0 days, cause 1: 9 days after Thursday is a Saturday, so the Friday before it.
        {{2025, 6, 5}, 0, 0, 1, "2025-06-05", "2025-06-13"},
        // An expired contract pays the next day.
        {{2025, 6, 5}, 0, 0, 6, "2025-06-05", "2025-06-06"},
        // Worked notice ending on Friday the 6th: Saturday cannot go back to the 6th, so the 8th.
        {{2025, 6, 5}, 1, 0, 1, "2025-06-06", "2025-06-08"},
        // Ending on Saturday the 7th: the Sunday after it stays.
        {{2025, 6, 5}, 2, 0, 1, "2025-06-07", "2025-06-08"},
        // Indemnified days: 9 days later, the 14th a Saturday, becomes Friday the 13th.
        {{2025, 6, 5}, 0, 30, 1, "2025-06-05", "2025-06-13"},
        // A Sunday payment two days back: notice on Friday the 6th + 9 = Sunday the 15th -> the 13th.
        {{2025, 6, 6}, 0, 30, 1, "2025-06-06", "2025-06-13"},
    };
    for (const Caso& c : casos) {
        const PropostaDeDatas p = proporaosairdoaviso(c.aviso, c.trabalhados, c.indenizados, c.causa, {2025, 6, 1});
        EXPECT_EQ(d(p.ultimodia), c.ultimo) << d(c.aviso).toStdString() << " " << c.trabalhados;
        EXPECT_EQ(d(p.pagamento), c.pagamento) << d(c.aviso).toStdString() << " " << c.trabalhados;
    }
}

TEST(TerminationDates, PaymentBeforeTheCompetenceBecomesTheNoticeDate) {
    const PropostaDeDatas p = proporaosairdoaviso({2025, 5, 10}, 0, 0, 6, {2025, 6, 1});
    EXPECT_EQ(d(p.pagamento), "2025-05-10");
    EXPECT_EQ(d(regracompetencia({2025, 6, 2}, {2025, 6, 1}, {2025, 5, 10})), "2025-06-02");
}

TEST(TerminationDates, TermProposedByTheDaysSinceTheAdmission) {
    // The competence June 2025 ends on the 30th: 364 days before is 1 July 2024.
    EXPECT_EQ(termoproposto({2024, 7, 1}, {2025, 6, 1}), 1);  // "Imprimir Quitação"
    EXPECT_EQ(termoproposto({2024, 6, 30}, {2025, 6, 1}), 2); // "Imprimir Homologação"
}

TEST(TerminationNotice, LegalNoticeBySeniority) {
    struct Caso {
        QDate admissao, aviso;
        int causa, legal;
    };
    const Caso casos[] = {
        {{2014, 4, 10}, {2025, 6, 20}, 1, 63}, // 11 years and 2 months: 30 + 3 x 11
        {{2000, 6, 1}, {2025, 6, 20}, 1, 90},  // 25 years: the count stops at 240 months
        // A resignation is asked too, but the proportional notice is the worker's right alone (TST SDI-1,
        // E-RR-1964-73.2013.5.09.0009): he owes thirty days, whatever his years.
        {{2014, 4, 10}, {2025, 6, 20}, 3, 30},
        {{2014, 4, 10}, {2025, 6, 20}, 2, 0},  // other causes are not
        {{2024, 7, 15}, {2025, 6, 30}, 1, 0},  // less than 12 months after 1 July 2024
        // Asked from 1 June 2025; from 15 June 2024 to 1 June 2025 are 11 whole months and 17 days, no whole
        // year yet: 30. A year whole on 15 June 2025 gives 33; the day before, still 30.
        {{2024, 6, 15}, {2025, 6, 1}, 1, 30},
        {{2024, 6, 15}, {2025, 6, 15}, 1, 33},
        {{2024, 6, 15}, {2025, 6, 14}, 1, 30},
        // 3 years, 11 months and 30 days on 19 August 2026: three whole years, 39 (not 42).
        {{2022, 8, 20}, {2026, 8, 19}, 1, 39},
        // 3 years and 4 months (the walk's case, 3 August 2023 to 10 December 2026): 39.
        {{2023, 8, 3}, {2026, 12, 10}, 1, 39},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(avisolegal(c.admissao, c.aviso, c.causa), c.legal) << d(c.admissao).toStdString();
    const QString pergunta = perguntaavisolegal(33, 63);
    EXPECT_TRUE(pergunta.contains("Aviso Prévio Informado = 33 Dias"));
    EXPECT_TRUE(pergunta.contains("Quantidade Legal Pelo Tempo de Serviço = 63 Dias"));
}

TEST(TerminationRefusals, UndoFromTheWorkbench) {
    const QDate junho(2025, 6, 1);
    bool ignorar = false;
    EXPECT_EQ(recusadodescalculo(99, junho, junho, {2025, 6, 1}, &ignorar), "Trabalhador Desligado");
    EXPECT_EQ(recusadodescalculo(83, {2025, 5, 1}, junho, {2025, 5, 2}, &ignorar),
              "Calculo da Rescisão Anterior ao Mes Atual, Não Será Possível Cancelar o Aviso");
    EXPECT_EQ(recusadodescalculo(81, junho, junho, {2025, 6, 2}, &ignorar), "Trabalhador Não se Encontra em Rescisão ");
    EXPECT_EQ(recusadodescalculo(83, junho, junho, {}, &ignorar), "Data de Aviso Prévio Inexistente");
    EXPECT_FALSE(ignorar);
    EXPECT_EQ(recusadodescalculo(83, junho, junho, {2025, 6, 2}, &ignorar), "");
    EXPECT_FALSE(ignorar);
    EXPECT_EQ(recusadodescalculo(0, {}, junho, {}, &ignorar), "");
    EXPECT_TRUE(ignorar);
}

TEST(TerminationRefusals, CancellationDate) {
    const QDate mes(2025, 6, 1), ultimo(2025, 6, 20);
    EXPECT_EQ(recusadocancelamento({}, mes, ultimo), "Informe a Data de Cancelamento do Aviso Prévio");
    EXPECT_EQ(recusadocancelamento({2025, 5, 31}, mes, ultimo), "Data de Cancelamento Anterior ao Mês do Aviso Prévio");
    EXPECT_EQ(recusadocancelamento({2025, 6, 1}, mes, ultimo), "");
    EXPECT_EQ(recusadocancelamento({2025, 6, 30}, mes, ultimo), "");
    EXPECT_EQ(recusadocancelamento({2025, 7, 1}, mes, ultimo),
              "Data de Cancelamento Posterior ao Final do Mês do Afastamento");
}

TEST(TerminationRefusals, GuideByCause) {
    EXPECT_TRUE(imprimegrrf(1, 0));
    EXPECT_TRUE(imprimegrrf(3, 1));
    EXPECT_FALSE(imprimegrrf(3, 0));
    EXPECT_FALSE(imprimegrrf(4, 0));
    for (int causa : {0, 2, 5, 9})
        EXPECT_FALSE(imprimegrrf(causa, 1)) << causa;
}

TEST(UnemploymentSheet, MonthsWorked) {
    EXPECT_EQ(mesestrabalhados({2025, 6, 3}, {2025, 6, 20}), 1);
    EXPECT_EQ(mesestrabalhados({2024, 11, 30}, {2025, 2, 1}), 4);
    EXPECT_EQ(mesestrabalhados({2020, 1, 1}, {2025, 6, 20}), 36);
    EXPECT_EQ(mesestrabalhados({2020, 1, 1}, {2025, 6, 20}, 40), 40); // the months typed win, even above 36
}

TEST(UnemploymentSheet, SalaryLinesTakeTheirMonthsFromTheDismissalDay) {
    const QString t = segurodesemprego::textosalario(Money::fromInt(2500));
    EXPECT_EQ(t, "  2.500,00");
    const char* const maio10[] = {"Antep. Salário: 02 -   2.500,00", "Penultimo Salário: 03 -   2.500,00",
                                  "Último Salário: 04 -   2.500,00"};
    const char* const maio20[] = {"Antep. Salário: 03 -   2.500,00", "Penultimo Salário: 04 -   2.500,00",
                                  "Último Salário: 05 -   2.500,00"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(segurodesemprego::linhasalario(i, t, {2025, 5, 10}), QString::fromUtf8(maio10[i]));
        EXPECT_EQ(segurodesemprego::linhasalario(i, t, {2025, 5, 20}), QString::fromUtf8(maio20[i]));
    }
    EXPECT_TRUE(segurodesemprego::linhasalario(2, t, {2025, 5, 14}).startsWith("Último Salário: 04"));
    EXPECT_TRUE(segurodesemprego::linhasalario(2, t, {2025, 5, 15}).startsWith("Último Salário: 05"));
    const QString zero = segurodesemprego::textosalario(Money());
    EXPECT_EQ(segurodesemprego::linhasalario(0, zero, {2025, 5, 10}), "Antep. Salário:");
    EXPECT_EQ(segurodesemprego::linhasalario(1, zero, {2025, 5, 10}), "Penultimo Salário: ");
}

TEST(UnemploymentSheet, Lines) {
    using namespace segurodesemprego;
    EXPECT_EQ(linhafone("11", "33334444", "999998888"), "Fone: (11) 33334444");
    EXPECT_EQ(linhafone("11", "", "999998888"), "Fone: (11) 999998888");
    EXPECT_EQ(linhafone("", "33334444", "999998888"), "");
    EXPECT_EQ(escolaridade("4"), "ENSINO FUND. COMPLETO");
    EXPECT_EQ(escolaridade("12"), "");
    EXPECT_EQ(escolaridade("13"), "13");
    EXPECT_EQ(cep("01310100"), "Cep: 01310-100");
    EXPECT_EQ(cep(""), "");
    EXPECT_EQ(pis("12345678901"), "Pis: 12.34567.890-1");
    EXPECT_EQ(cpf("12345678901"), "123.456.789-01");
    // An empty state prints the label instead of ending the sheet.
    EXPECT_EQ(uf(""), "Uf: ");
    EXPECT_EQ(uf("x"), "Uf: ");
}

} // namespace
