#include "reports/controls/other/dependants_report.h"

#include "tests/controls/vacation/vacation_controls_fixture.h"
#include "tests/support/report_pdf.h"

namespace {
DependenteDaFrequencia dependente(const char* nome, bool controle) {
    DependenteDaFrequencia d;
    d.fdenom = nome;
    d.fdenct = QDate(2010, 6, 10);
    d.sexo = "MASCULINO";
    d.parente = "FILHO(A)";
    d.temcontrole = controle;
    d.maioent = 1;
    d.maiodata = QDate(2018, 5, 20);
    d.cadernetaent = 0;
    return d;
}
} // namespace

// Each centre on a page of its own; a worker's dependants under his titles, the control row of the year
// beneath each dependant that has one.
TEST_F(VacationControlsTest, DependantsReport) {
    db.exec("update emp set empnom='EMPRESA MODELO', emptip=0, empcgm='12345678000199' where empcod=1");
    atual().competenciaatual = QDate(2018, 5, 1);
    CentroDaFrequencia adm{"ADMINISTRACAO", "01", {{"ANA", {dependente("PEDRO", true), dependente("LUIS", false)}}}};
    CentroDaFrequencia prod{"PRODUCAO", "02", {{"BIA", {dependente("JOAO", true)}}}};
    Tffrtcfd layout({adm, prod}, 2018);
    QStringList p = pdfPages(layout);
    ASSERT_EQ(p.size(), 2);
    for (QString& pagina : p)
        pagina = pagina.simplified();
    EXPECT_TRUE(p[0].contains("EMPRESA MODELO")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("Cnpj: 12345678000199"));
    EXPECT_TRUE(p[0].contains("FREQUÊNCIA ESCOLAR-CADERNETA DE VACINAÇÃO DEPENDENTES/2018"));
    EXPECT_TRUE(p[0].contains("ADMINISTRACAO"));
    EXPECT_TRUE(p[0].contains("ANA Dependente Nascimento Sexo Parentesco PEDRO 10/06/2010 MASCULINO FILHO(A)"));
    EXPECT_TRUE(p[0].contains("Freq. Maio Data Entrega Freq. Novembro Data Entrega Cad. Novembro Data Entrega SIM "
                              "20/05/2018 NÃO NÃO"));
    // LUIS has no row of the year: no control line after him.
    const QString luis = p[0].mid(p[0].indexOf("LUIS"));
    EXPECT_FALSE(luis.contains("Freq. Maio"));
    EXPECT_FALSE(p[0].contains("PRODUCAO"));
    EXPECT_TRUE(p[1].contains("PRODUCAO BIA"));
    EXPECT_TRUE(p[1].contains("JOAO 10/06/2010"));
}
