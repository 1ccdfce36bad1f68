#include "controls/controls_menu.h"
#include "controls/other/averages_form.h"
#include "controls/vacation/due_date_forms.h"
#include "controls/vacation/limit_form.h"
#include "controls/vacation/periods_form.h"
#include "frame/app/module_registry.h"
#include "reports/controls/vacation/limit_report.h"
#include "reports/reports_menu.h"
#include "tests/support/report_pdf.h"

#include <gtest/gtest.h>

namespace {
LinhaDoLimite linha(const QString& mat, const QString& nome, const QString& funcao, const QString& valor) {
    LinhaDoLimite l;
    l.feripa = QDate(2022, 3, 15);
    l.ferfpa = QDate(2023, 3, 14);
    l.limite = QDate(2024, 2, 14);
    l.funmat = mat;
    l.funnom = nome;
    l.funcao = funcao;
    l.quantidadeferias = "30,00";
    l.valorprevisao = valor;
    return l;
}

// Two centres of one period each, forecasts of 4,000.00; the first centre's total shows 4,000.00, the
// second's 8,000.00 (the run-on total of the first level), the general 8,000.00.
RelatorioDoLimite relatorio(bool primeironivel) {
    RelatorioDoLimite r;
    r.nomedorelatorio = "LIMITE GOZO DE FÉRIAS (ATÉ AGOSTO/2024)";
    r.mesextenso = "AGOSTO/2024";
    r.primeironivel = primeironivel;
    CentroDoLimite a;
    a.pccnom = "DIRETORIA";
    a.linhas << linha("0001", "ANA", "GERENTE", "  4.000,00");
    a.totalcentro = Money::fromInt(4000);
    a.valortotalcentro = "  4.000,00";
    CentroDoLimite b;
    b.pccnom = "FINANCEIRO";
    b.linhas << linha("", "BIA", "CAIXA", "  4.000,00");
    b.totalcentro = Money::fromInt(primeironivel ? 8000 : 4000);
    b.valortotalcentro = primeironivel ? "  8.000,00" : "  4.000,00";
    CentroDoLimite c; // no periods: nothing prints for it
    c.pccnom = "VAZIO";
    r.centros << a << b << c;
    r.totalgeral = Money::fromInt(8000);
    r.valortotal = "  8.000,00";
    return r;
}
} // namespace

// At the first level no centre band prints and everything flows on one page; the title, the lines, the
// centre totals and the general total print with "%10.2n".
TEST(LimitReport, FirstLevelPrintsNoCentreBand) {
    Tffrtlfe layout(relatorio(true), "EMPRESA MODELO");
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas[0];
    EXPECT_TRUE(p.contains("LIMITE GOZO DE FÉRIAS (ATÉ AGOSTO/2024)")) << p.toStdString();
    EXPECT_TRUE(p.contains("EMPRESA MODELO"));
    EXPECT_FALSE(p.contains("DIRETORIA"));
    EXPECT_FALSE(p.contains("FINANCEIRO"));
    EXPECT_FALSE(p.contains("VAZIO"));
    EXPECT_FALSE(p.contains("GERENTE")); // the function only on request
    EXPECT_TRUE(p.contains("15/03/2022 14/03/2023 14/02/2024 0001 ANA 30,00 4.000,00")) << p.toStdString();
    EXPECT_TRUE(p.contains("TOTAL DA PREVISÃO DO CENTRO 4.000,00"));
    EXPECT_TRUE(p.contains("TOTAL DA PREVISÃO DO CENTRO 8.000,00"));
    EXPECT_TRUE(p.contains("TOTAL GERAL DA PREVISÃO 8.000,00"));
    EXPECT_EQ(p.count("Período Aquisitivo"), 2);
}

// Below the first level each centre starts a page with its name, also a centre without periods (its title
// band alone); the function prints when asked.
TEST(LimitReport, OtherLevelsPrintTheCentreOnItsOwnPage) {
    RelatorioDoLimite r = relatorio(false);
    r.mostrarfuncao = true;
    Tffrtlfe layout(r, "EMPRESA MODELO");
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_TRUE(paginas[0].contains("DIRETORIA"));
    EXPECT_TRUE(paginas[0].contains("GERENTE"));
    EXPECT_TRUE(paginas[1].contains("FINANCEIRO"));
    EXPECT_TRUE(paginas[1].contains("CAIXA"));
    EXPECT_FALSE(paginas[1].contains("VAZIO"));
    EXPECT_TRUE(paginas[2].contains("VAZIO"));
    EXPECT_FALSE(paginas[2].contains("Período Aquisitivo"));
    EXPECT_TRUE(paginas[2].contains("TOTAL GERAL DA PREVISÃO 8.000,00"));
}

// The reports install the prints of the vacation controls and of the averages control when they register;
// the controls register their five menu items.
TEST(VacationControlReports, RegistrationInstallsThePrintsAndTheMenuItems) {
    limparModulos();
    registrarmoduloscontroles();
    for (const char* item : {"limitedegozo", "outroscontrolesdeferias", "vctferias", "vctexperiencia", "controlarmedias"})
        EXPECT_TRUE(moduloRegistrado(item)) << item;
    registrarrelatorios();
    EXPECT_TRUE(bool(Tflimifer::imprimir));
    EXPECT_TRUE(bool(Tfrelvfe::imprimir));
    EXPECT_TRUE(bool(FormularioDeVencimentos::imprimir));
    EXPECT_TRUE(bool(Tfrelmme::imprimir));
    limparModulos();
}
