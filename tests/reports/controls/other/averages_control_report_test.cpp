/*
 * Builds the monthly averages report from hand-made centres and checks its lines and totals in the
 * PDF text. The helper gives a worker a single line whose value, average and totals are the same
 * amount, so each expected row follows from one number.
 */
#include "reports/controls/other/averages_control_report.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"
#include "tests/support/report_pdf.h"

namespace {
FuncionarioDasMedias funcionario(const QString& nome, int total) {
    FuncionarioDasMedias f;
    f.funnom = nome;
    LinhaDaMedia l;
    l.origem = "13º SALÁRIO";
    l.inicio = QDate(2024, 8, 1);
    l.final = QDate(2024, 8, 1);
    l.divisor = 7;
    // The hours and repetitive amounts are not set and print as 0,00, which is why the expected
    // rows alternate zeros with the amount.
    l.valor = Money::fromInt(total);
    l.total = Money::fromInt(total);
    f.linhas << l;
    f.valor = f.total = Money::fromInt(total);
    return f;
}
} // namespace

// Each worker's lines close with his "Total"; after each centre "Total Geral" shows everything printed so
// far: 200,00 after the first centre, 300,00 after the second.
TEST_F(VacationControlsTest, AveragesReportTotalsRunOn) {
    db.exec("update emp set empnom='EMPRESA MODELO' where empcod=1");
    CentroDasMedias a;
    a.pccnom = "ADMINISTRACAO";
    a.funcionarios << funcionario("ANA", 200);
    a.valor = a.total = Money::fromInt(200);
    CentroDasMedias b;
    b.pccnom = "PRODUCAO";
    b.funcionarios << funcionario("CAIO", 100);
    // The centre carries the running figure, not its own: 200 from the first centre plus CAIO's
    // 100.
    b.valor = b.total = Money::fromInt(300);
    Tffrtmme layout({a, b});
    // Pages are joined because the test does not depend on where a centre breaks.
    const QString p = pdfPages(layout).join("\n");
    EXPECT_TRUE(p.contains("EMPRESA MODELO")) << p.toStdString();
    EXPECT_TRUE(p.contains("MÉDIAS MENSAIS"));
    EXPECT_TRUE(p.contains("AGOSTO/2024"));
    EXPECT_TRUE(p.contains("Cálculo Inicio Final Divisor Em Horas Em Valor Repetitivo Média"));
    EXPECT_TRUE(p.contains("13º SALÁRIO 01/08/2024 01/08/2024 7 0,00 200,00 0,00 200,00"));
    EXPECT_TRUE(p.contains("Total 0,00 200,00 0,00 200,00"));
    EXPECT_TRUE(p.contains("Total Geral 0,00 200,00 0,00 200,00"));
    EXPECT_TRUE(p.contains("Total Geral 0,00 300,00 0,00 300,00"));
}
