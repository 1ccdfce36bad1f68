/*
 * Prints the occurrence and course registers from datasets opened by the tests and searches the
 * PDF text. Each layout receives an open dataset, so the company filter and the order of the lines
 * are those of the test's own query, while the company name comes from the establishment that the
 * fixture inserts.
 */
#include "reports/auxiliary/registers/occurrence_and_course_reports.h"

#include "frame/data/dataset.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_pdf.h"

namespace {

class RegisterReports : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        atual().competenciaatual = QDate(2024, 3, 1);
        atual().empresaatual = 1;
        atual().empregadoratual = 1;
        Establishment(1, 1).name("BETA COMERCIO").insert(db);
    }
};

TEST_F(RegisterReports, TheOccurrencesListPrintsOneLinePerType) {
    db.exec("insert into oco (ocoemp, ococod, ocodsc) values (1, 1, 'ELOGIO')");
    db.exec("insert into oco (ocoemp, ococod, ocodsc) values (1, 2, 'ADVERTENCIA')");
    // This row belongs to company 2; the where clause drops it, so its text must not reach the
    // page.
    db.exec("insert into oco (ocoemp, ococod, ocodsc) values (2, 3, 'DE OUTRO')");
    Dataset lista(tdm.zco);
    lista.setSql("select * from oco where ocoemp=1 order by ocodsc");
    lista.open();
    Tffrtoco2 layout(lista);
    const QString texto = pdfPages(layout).join('\n');
    EXPECT_TRUE(texto.contains("RELATÓRIO CADASTRO DE OCORRÊNCIAS"));
    EXPECT_TRUE(texto.contains("BETA COMERCIO"));
    // ELOGIO was inserted first and has the lower code, so finding ADVERTENCIA before it shows
    // that the list follows the query's order by ocodsc.
    EXPECT_LT(texto.indexOf("ADVERTENCIA"), texto.indexOf("ELOGIO"));
    EXPECT_FALSE(texto.contains("DE OUTRO"));
}

TEST_F(RegisterReports, TheCoursesListPrintsNameRegistrationAndContent) {
    db.exec("insert into crs (crsemp, crscod, crsdsc, crsreg, crsctd) values (1, 1, 'NR-35', 'R-77', 'ALTURA')");
    Dataset lista(tdm.zco);
    lista.setSql("select * from crs where crsemp=1 order by crsdsc");
    lista.open();
    Tffrtcrs layout(lista);
    const QString texto = pdfPages(layout).join('\n');
    for (const char* t : {"IMPRESSÃO CADASTRO DE CURSOS", "Descrição do Curso", "NR-35", "R-77", "ALTURA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

} // namespace
