/*
 * Checks which workers are listed for having a monthly payroll without the fortnightly advance,
 * how that list prints, and that menu items ask for a company first. Workers go into fun and their
 * payroll items into cal; funcionariossemadiantamento() combines them for one establishment and
 * month, and its rows are handed to the Tfrelfsq layout.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "reports/payroll/payments/without_advance_report.h"
#include "tests/reports/payroll/provisions/provision_fixture.h"
#include "tests/support/report_pdf.h"

// June 2025: ANA and BRUNO are entitled to the advance and have the monthly payroll; BRUNO also has his
// advance. CARLA has no monthly item, DIRCEU is not entitled, EDUARDO is on leave (funsfe 1) and FABIO is
// past condition 82: only ANA is listed.
class WithoutAdvanceTest : public ProvisionTest {
protected:
    // The defaults describe a worker who qualifies, so each one left out for a personal condition
    // differs from them in a single argument.
    void trabalhador(int cod, const QString& nome, int adt = 1, int funcon = 0, int sfe = 0) {
        Worker(1, cod).employer(1).name(nome).admitted(QDate(2023, 2, 1)).kind(cod == 1 ? 0 : 2)
            .set("funadt", adt)
            .set("funmac", junho)
            .set("funcon", funcon)
            .set("funsfe", sfe)
            .insert(db);
    }
    void item(int cod, int esp) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values "
                        "(1, %1, '2025-06-01', %2, 1, 1000)")
                    .arg(cod)
                    .arg(esp));
    }
};

TEST_F(WithoutAdvanceTest, ListsWorkersWithTheMonthlyPayrollButNoAdvance) {
    trabalhador(1, "ANA");
    trabalhador(2, "BRUNO");
    trabalhador(3, "CARLA");
    trabalhador(4, "DIRCEU", 0);
    trabalhador(5, "EDUARDO", 1, 0, 1);
    trabalhador(6, "FABIO", 1, 83);
    // CARLA (3) is skipped here and gets just an advance below, while BRUNO gets both kinds. Each
    // therefore fails a different half of the rule: monthly item present, advance absent.
    for (int cod : {1, 2, 4, 5, 6})
        item(cod, 1);
    item(2, 2);
    item(3, 2);
    const auto linhas = funcionariossemadiantamento(tdm.zco, 1, junho);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].funnom, "ANA");
    EXPECT_EQ(linhas[0].funtfu, QString::fromUtf8("FUNCIONÁRIO"));
    EXPECT_EQ(linhas[0].situacao, "SEM ADIANTAMENTO");
    EXPECT_EQ(linhas[0].admissao, "01/02/2023");
    EXPECT_EQ(tipodetrabalhadorsemadiantamento(8), "SERV. PÚBLICOS");

    Tfrelfsq layout(linhas, &tdm.zco);
    layout.mesextenso = "JUNHO/2025";
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 1);
    for (const char* t : {"FUNCIONÁRIOS SEM ADTO. QUINZENAL CALCULADO", "EMPRESA MODELO LTDA", "Cnpj: 12.345.678/0001-95",
                          "JUNHO/2025", "Nome", "Admissão", "ANA", "01/02/2023"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(t))) << t << "\n" << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains("BRUNO"));
}

TEST_F(WithoutAdvanceTest, WithoutRowsOnlyTheHeadersPrint) {
    // An empty list still needs the connection and still yields one page, with the column titles
    // on it.
    Tfrelfsq layout({}, &tdm.zco);
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QString::fromUtf8("Admissão")));
}

TEST_F(WithoutAdvanceTest, TheMenuItemsOfThisListAndTheProvisionsAreBehindTheGuard) {
    // The module registry outlives a single test, so it is emptied before registering and again at
    // the end, to leave no modules behind for other tests.
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    for (const char* item : {"quinzenalcalculado", "provisao", "relacaobancaria", "liquidoetroco"}) {
        SCOPED_TRACE(item);
        // Cleared in each round, so the exact comparison below proves that this item gave the
        // message, and gave it once. The call returns true although no company is selected.
        mensagens.clear();
        EXPECT_TRUE(abrirModuloDoItem(item));
        EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    }
    limparModulos();
}
