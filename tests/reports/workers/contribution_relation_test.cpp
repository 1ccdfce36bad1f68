// The salary contribution relation: its texts, and one worker's form on a real database, competence 12/2026.
//
// Establishment 1 in CURITIBA, `empest` "18" (the state index of PR), RUA XV 100, CENTRO, 80020-310.
// ANA (admitted 02/03/2020), cal of the monthly payroll (calesp 1):
//   06/1994 9011 900,00          -> before July 1994: not listed
//   10/2026 9011 3.000,00        -> no 5001: the contribution prints empty; paid 11/2026
//   11/2026 9011 3.100,00, 5001 341,00 -> paid 12/2026
//   11/2026 9011 calesp 3 (vacation) -> another calculation: not listed
// Rises from dme: 09/2026 2.800,00 (the start, 0 %), 11/2026 3.100,00 (300 / 2.800 = 10,71 %).
// The period of the rises: the earliest dme month is 09/2026, so from 08/2026 to 11/2026 (the month
// before the competence).
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "reports/workers/contribution_relation.h"
#include "tests/reports/workers/worker_report_test.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

TEST(RelacaoDeSalarios, Textos) {
    EXPECT_EQ(localedatadarelacao("CURITIBA ", "18", QDate(2026, 4, 1)), "CURITIBA/PR, 01 DE ABRIL DE 2026");
    EXPECT_EQ(localedatadarelacao("SANTOS", "SP", QDate(2018, 3, 5)), "SANTOS/SP, 05 DE MARCO DE 2018");
    EXPECT_EQ(estadodaempresa(""), "");
    EXPECT_EQ(enderecodaempresa("RUA XV ", "100", "CENTRO", "80020310", "CURITIBA", "18"),
              "RUA XV, 100 - CENTRO 80020-310 CURITIBA/PR");
    EXPECT_EQ(enderecodaempresa("RUA XV", "", "CENTRO", "80020310", "CURITIBA", "PR"),
              "RUA XV - CENTRO 80020-310 CURITIBA/PR");
    EXPECT_EQ(carteiradarelacao("12345", "001", 18), "Nº: 12345 - SÉRIE: 001 - UF: PR");
    // The rises run from the month before the earliest month on file, in its year, to the month before
    // the competence; a competence in January ends them on 1 December of the year before.
    EXPECT_EQ(iniciodosaumentos(QDate(2024, 5, 1)), QDate(2024, 4, 1));
    EXPECT_EQ(iniciodosaumentos(QDate(2024, 1, 1)), QDate(2024, 1, 1));
    EXPECT_EQ(fimdosaumentos(QDate(2027, 1, 1)), QDate(2026, 12, 1));
}

class RelacaoDeSalariosTest : public WorkerReportTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        db.exec("update emp set empcid='CURITIBA', empest='18', empend='RUA XV', empnum='100', empbai='CENTRO', "
                "empcep='80020310', empcgm='12.345.678/0001-95' where empcod=1");
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, funftr, "
                "functp, funser, funufc, ativo) values (1, 1, 1, 'ANA', '000001', '1.001', 0, '2020-03-02', 0, 0, "
                "'12345', '001', 18, 1)");
        // Admitted after the competence: not listed.
        db.exec("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, funftr, "
                "ativo) values (1, 2, 1, 'BRUNO', '000002', '1.001', 0, '2027-01-04', 0, 0, 1)");
        item("1994-06-01", 1, 9011, "900");
        item("2026-10-01", 1, 9011, "3000");
        item("2026-11-01", 1, 9011, "3100");
        item("2026-11-01", 1, 5001, "341");
        item("2026-11-01", 3, 9011, "1234");
        mes("2026-09-01", "2800");
        mes("2026-10-01", "2800");
        mes("2026-11-01", "3100");
    }
    void item(const QString& mac, int esp, int pro, const QString& valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '%1', %2, %3, %4)")
                    .arg(mac)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor));
    }
    void mes(const QString& mac, const QString& salario) {
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, dmesca, funcao, functa, centro) "
                        "values (1, 1, '%1', %2, 'AUXILIAR', '1.001', 'PRODUCAO')")
                    .arg(mac, salario));
    }
    // The x of the text on the first page where it is found.
    qreal xde(const QString& texto) const {
        for (const DrawOp& op : documento.pages[0].ops)
            if (op.kind == DrawOp::Text && documento.textOf(op, 0) == texto) return op.rect.x();
        return -1;
    }
    qreal yde(const QString& texto) const {
        for (const DrawOp& op : documento.pages[0].ops)
            if (op.kind == DrawOp::Text && documento.textOf(op, 0) == texto) return op.rect.y();
        return -1;
    }
};

TEST_F(RelacaoDeSalariosTest, UmFuncionario) {
    auto f = formulario<Tfrelaas>();
    ASSERT_EQ(f->funcionarios.recordCount(), 1);
    EXPECT_EQ(f->funcionarios.field("funnom").asString(), "ANA");
    f->barra.setValue("dataimpressao", "01/04/2026");
    f->imprimir->trigger();
    ASSERT_EQ(documento.pageCount(), 2);
    for (const QString& t : QStringList{"PREVIDÊNCIA SOCIAL", "INSTITUTO NACIONAL DO SEGURO SOCIAL", "RELAÇÃO DOS SALÁRIOS DE CONTRIBUIÇÃO",
                          "ACME", "RUA XV, 100 - CENTRO 80020-310 CURITIBA/PR", "12.345.678/0001-95", "ANA",
                          "Nº: 12345 - SÉRIE: 001 - UF: PR", "02/03/2020", "CURITIBA/PR, 01 DE ABRIL DE 2026",
                          "10/2026", "3.000,00", "11/2026", "3.100,00", "341,00", "12/2026", "IMPORTANTE",
                          "2 - MÊS/ANO", "10,71"})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    EXPECT_FALSE(textos.contains(QString("900,00"))) << "before July 1994";
    EXPECT_FALSE(textos.contains(QString("1.234,00"))) << "not the monthly payroll";
    EXPECT_FALSE(textos.contains(QString("06/1994")));
    EXPECT_FALSE(textos.contains(QString("09/2026"))) << "a rise of 0 % is not printed";
    EXPECT_TRUE(textos.contains(QString("11/2026")));
    // "PELA COLUNA": the two months down the left column (their bases 3.000,00 and 3.100,00).
    EXPECT_EQ(xde("3.000,00"), xde("3.100,00"));
    EXPECT_LT(yde("3.000,00"), yde("3.100,00"));
    // 10/2026 has no 5001: its contribution prints empty, beside 3.000,00.
    int vazios = 0;
    for (const DrawOp& op : documento.pages[0].ops)
        if (op.kind == DrawOp::Text && op.rect.y() == yde("10/2026") && documento.textOf(op, 0).isEmpty()) ++vazios;
    EXPECT_GE(vazios, 1);

    f->barra.setValue("ordemimpressao", "1");
    f->imprimir->trigger();
    // "PELA LINHA": consecutive months side by side.
    EXPECT_EQ(yde("3.000,00"), yde("3.100,00"));
    EXPECT_LT(xde("3.000,00"), xde("3.100,00"));
    EXPECT_EQ(f->funcionarios.field("funnom").asString(), "ANA");
}

// A worker without months prints an empty section 1; without rises, only the titles of section 2.
TEST_F(RelacaoDeSalariosTest, SemMeses) {
    db.exec("delete from cal");
    db.exec("delete from dme");
    auto f = formulario<Tfrelaas>();
    f->imprimir->trigger();
    ASSERT_EQ(documento.pageCount(), 2);
    EXPECT_TRUE(textos.contains(QString("1 - MÊS E ANO")));
    EXPECT_TRUE(textos.contains(QString("2 - MÊS/ANO")));
    EXPECT_FALSE(textos.contains(QString("10/2026")));
}

} // namespace
