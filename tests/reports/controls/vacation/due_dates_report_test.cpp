#include "controls/vacation/due_dates.h"
#include "reports/controls/vacation/due_dates_report.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"
#include "tests/support/report_pdf.h"

// The experience due dates of May 2024 as they print: the establishment's header, the month, the title with
// both days, the column titles and one line per worker with admission and both ends.
TEST_F(VacationControlsTest, DueDateReportPrintsTheListedRows) {
    trabalhador(1, "ANA", "2024-03-01");
    db.exec("update fun set funex1=45, funex2=45 where funcod=1");
    trabalhador(2, "BRUNO", "2024-03-01");
    db.exec("update fun set funex1=0, funex2=0 where funcod=2");
    db.exec("update emp set empnom='EMPRESA MODELO' where empcod=1");
    Dataset lista(tdm.zco);
    abrirvencimentosexperiencia(lista, 1, QDate(2024, 5, 1));
    Tffrtvcto layout(impressaoexperiencia(QDate(2024, 5, 1)), lista);
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas[0];
    EXPECT_TRUE(p.contains("EMPRESA MODELO")) << p.toStdString();
    EXPECT_TRUE(p.contains("MAIO/2024"));
    EXPECT_TRUE(p.contains("VENCIMENTOS DE EXPERIÊNCIA ENTRE 01/05/2024 E 31/05/2024"));
    EXPECT_TRUE(p.contains("Funcionário Data de Admissão Vcto 1º Período Vcto 2º Período"));
    EXPECT_TRUE(p.contains("ANA 01/03/2024 14/04/2024 29/05/2024"));
    EXPECT_TRUE(p.contains("BRUNO 01/03/2024 29/05/2024"));
}
