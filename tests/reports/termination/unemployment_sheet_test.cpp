/*
 * Checks the text lines of the unemployment-insurance sheet. The fixture stores one worker,
 * valoresdotrabalhador works out the salaries and months, and linhasdoseguro joins both into lines
 * that the tests address by index, so a line added or removed shifts the expectations.
 */
#include "reports/termination/unemployment_sheet_report.h"
#include "tests/calc/calc_fixture.h"

// The unemployment-insurance sheet of a worker dismissed on 10 May 2025, read from the worker's row.
namespace {

class UnemploymentSheet : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        cadastrar(trabalhador(1, "ANA"), 1);
        db.exec("update fun set funmae='MARIA', funcep='01310100', funddd='11', funfon='', "
                "funcel='999998888', funpis='12345678901', funcpf='12345678901', funesc='12', funsex='1', "
                "resafa='2025-05-10', resapi=30, ressda=2000, ressdp=2100, ressdu=0 where funcod=1");
    }
    // Worker 1 is read afresh on each call, while the salaries and months come from v and not from
    // the row.
    QStringList linhas(const segurodesemprego::ValoresDoSeguro& v) {
        Dataset f(tdm.zco);
        f.setSql("select * from fun where funemp=1 and funcod=1");
        f.open();
        return linhasdoseguro(f, v, "11.222.333/0001-81");
    }
};

TEST_F(UnemploymentSheet, LinesOfTheWorker) {
    const auto v = segurodesemprego::valoresdotrabalhador(Money::fromInt(2000), Money::fromInt(2100), Money(),
                                                          QDate(2020, 1, 1), QDate(2025, 5, 10));
    const QStringList l = linhas(v);
    ASSERT_EQ(l.size(), 26);
    EXPECT_EQ(l[1], "Nome da Mãe: MARIA");
    EXPECT_EQ(l[6], "Cep: 01310-100");
    // funfon is blank, so the number comes from funcel.
    EXPECT_EQ(l[8], "Fone: (11) 999998888");
    EXPECT_EQ(l[14], "");    // schooling 12
    EXPECT_EQ(l[15], "Cnpj da Empresa: 11.222.333/0001-81");
    EXPECT_EQ(l[18], "Aviso Prévio Trabalhado: SIM");
    // January 2020 to May 2025 is over 60 months, yet the computed count stops at 36.
    EXPECT_EQ(l[19], "Mêses Trabalhados: 36");
    EXPECT_EQ(l[20], "Antep. Salário: 02 -   2.000,00");
    EXPECT_EQ(l[21], "Penultimo Salário: 03 -   2.100,00");
    EXPECT_EQ(l[22], "Último Salário: "); // a zero salary prints its label alone
    // 2.000,00 + 2.100,00 + 0 = 4.100,00.
    EXPECT_EQ(l[23], "Total:   4.100,00");
}

// The months typed on the reprint win, even above 36.
TEST_F(UnemploymentSheet, MonthsTypedWin) {
    const auto v = segurodesemprego::valoresdotrabalhador(Money(), Money(), Money(), QDate(2020, 1, 1),
                                                          QDate(2025, 5, 10), 40);
    EXPECT_EQ(linhas(v)[19], "Mêses Trabalhados: 40");
}

} // namespace
