/*
 * Checks how a control form's worker list and record list become a printed report, once for
 * occurrences and once for courses. The fixture stores three workers and their rows, a test opens
 * the matching form, and montarrelatoriodocontrole turns the form's two lists into one entry per
 * worker with something to print, given a lambda that reopens the records. The entries then feed a
 * Tffrtoco layout, whose PDF text is read back page by page. Checking the entries before the PDF
 * separates a gathering error from a layout error.
 */
#include "reports/controls/other/occurrences_courses_report.h"

#include "controls/other/occurrences_courses_forms.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>

namespace {
// ANA has an occurrence with a description and one with neither description nor complement; BIA only one
// with neither; CAIO a complement only. Courses: ANA one with content, BIA one without.
class OccurrencesReport : public VacationControlsTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the statements below update employer 1 and add
        // workers to its database.
        VacationControlsTest::SetUp();
        db.exec("update emp set empnom='EMPRESA MODELO' where empcod=1");
        trabalhador(1, "ANA");
        trabalhador(2, "BIA");
        trabalhador(3, "CAIO");
        db.exec("insert into foc (focemp, foccod, focseq, fococo, focnom, focini) values (1, 1, 0, 0, '', '2024-08-01')");
        db.exec("insert into foc (focemp, foccod, focseq, fococo, focnom, focini, focfin, focobs) values (1, 1, 0, 4, "
                "'ATRASO', '2024-08-05', '2024-08-06', 'TRANSITO')");
        // focnom is left out here, while ANA's blank row stores an empty string, so both ways of
        // lacking a description are covered.
        db.exec("insert into foc (focemp, foccod, focseq, fococo, focini) values (1, 2, 0, 0, '2024-08-01')");
        db.exec("insert into foc (focemp, foccod, focseq, fococo, focini, focobs) values (1, 3, 0, 0, '2024-08-01', "
                "'ADVERTENCIA')");
        db.exec("insert into fcu (fcuemp, fcucod, fcumac, fcuseq, fcucrs, fcudsc, fcuctd, fcuins, fcudco, fcucho) values "
                "(1, 1, '2024-08-01', 0, 9, 'NR-35', 'TRABALHO EM ALTURA', 'SENAI', '2024-07-20', 8)");
        // Neither fcuctd nor fcudco is given, which leads to a single printed line and an empty
        // completion date.
        db.exec("insert into fcu (fcuemp, fcucod, fcumac, fcuseq, fcucrs, fcudsc, fcuins, fcucho) values "
                "(1, 2, '2024-08-01', 0, 7, 'EXCEL', 'SESI', 12.5)");
    }
};
} // namespace

// A record without description nor complement is skipped, and so is a worker left without records, even when
// his first record is one of those; every worker starts a page.
TEST_F(OccurrencesReport, OccurrencesPerWorker) {
    Tfreloco f;
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.funcionarios.recordCount(), 3);
    const auto r = montarrelatoriodocontrole(f.funcionarios, f.registros, [&] { f.abrirregistros(); },
                                             TipoDeControle::Ocorrencias, false);
    // Three workers are listed but BIA's one record is blank, so 3 - 1 = 2 entries remain.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].funnom, "ANA");
    // ANA has two rows stored; the blank one of 01/08 drops out and the one of 05/08 stays.
    ASSERT_EQ(r[0].linhas.size(), 1);
    EXPECT_EQ(r[0].linhas[0].colunas, (QStringList{"05/08/2024", "06/08/2024", "ATRASO"}));
    EXPECT_EQ(r[0].linhas[0].segunda, "TRANSITO");
    EXPECT_EQ(r[1].funnom, "CAIO");

    // With the last argument true just the current worker is taken, so moving to BIA first must
    // give an empty result.
    f.funcionarios.locate("funcod", {2});
    EXPECT_TRUE(montarrelatoriodocontrole(f.funcionarios, f.registros, [&] { f.abrirregistros(); },
                                          TipoDeControle::Ocorrencias, true)
                    .isEmpty());

    Tffrtoco layout(r);
    const QStringList paginas = pdfPages(layout);
    // Stops the test on a wrong page count, because the checks below index both pages.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("EMPRESA MODELO")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("RELATORIO DE OCORRÊNCIAS"));
    EXPECT_TRUE(paginas[0].contains("AGOSTO/2024"));
    EXPECT_TRUE(paginas[0].contains("Inicio Final Ocorrência"));
    EXPECT_TRUE(paginas[0].contains("05/08/2024 06/08/2024 ATRASO"));
    EXPECT_TRUE(paginas[0].contains("TRANSITO"));
    EXPECT_TRUE(paginas[1].contains("CAIO"));
    EXPECT_TRUE(paginas[1].contains("ADVERTENCIA"));
}

// A course with content prints two lines, one without a single line; the workload ends in " Hs".
TEST_F(OccurrencesReport, CoursesPerWorker) {
    Tfrelcrs f;
    f.show();
    QApplication::processEvents();
    const auto r = montarrelatoriodocontrole(f.funcionarios, f.registros, [&] { f.abrirregistros(); },
                                             TipoDeControle::Cursos, false);
    // CAIO has no course row, which leaves ANA and BIA.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].linhas[0].colunas, (QStringList{"SENAI", "NR-35", "20/07/2024", "8,00 Hs"}));
    EXPECT_EQ(r[0].linhas[0].segunda, "TRABALHO EM ALTURA");
    // The missing completion date stays as an empty column, and 12.5 hours become "12,50 Hs".
    EXPECT_EQ(r[1].linhas[0].colunas, (QStringList{"SESI", "EXCEL", "", "12,50 Hs"}));
    Tffrtoco layout(r, TipoDeControle::Cursos);
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("RELATORIO DE CURSOS E APERFEIÇOAMENTOS"));
    EXPECT_TRUE(paginas[0].contains("Instituição Descrição do Curso Conclusão Carga"));
    EXPECT_TRUE(paginas[0].contains("SENAI NR-35 20/07/2024 8,00 Hs"));
    EXPECT_TRUE(paginas[0].contains("TRABALHO EM ALTURA"));
    // The empty date leaves no text in the PDF, so the workload follows the course name directly.
    EXPECT_TRUE(paginas[1].contains("SESI EXCEL 12,50 Hs"));
}
