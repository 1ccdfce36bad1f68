// The DARF form, guides and income-tax conference listings on a real database: August 2026, the head
// office ACME MATRIZ (CNPJ 11.222.333/0001-81) with a branch (0002-62) and the cost-centre plan 5 of two
// levels, "1" GERAL above "1.001" PRODUCAO and "1.002" ESCRITORIO.
#include "app/menu_modules.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/pickers/establishment_picker.h"
#include "reports/payslips/guides/darf_form.h"
#include "reports/payslips/guides/darf_listings.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A printed "0,00" (the notice's "R$ 10,00" is not one).
const QRegularExpression zero("(^|\\s)0,00");

class DarfTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(agosto);
        Establishment(1, 1).name("ACME MATRIZ").cnpj("11222333000181").costCentres(5).insert(db);
        Establishment(1, 2).name("ACME FILIAL").cnpj("11222333000262").costCentres(5).insert(db);
        db.exec("update emp set empcg1='11222333', empcg2='0001', empcgm='11.222.333/0001-81', empddd='41', "
                "empfon='3333-4444', emprir=0, empvpa=0, empvia=0 where empcod=1");
        db.exec("update emp set empcg1='11222333', empcg2='0002', empcgm='11.222.333/0002-62', empddd='41', "
                "empfon='3333-5555', emprir=0, empvpa=0, empvia=0 where empcod=2");
        centrosdoplano();
        Worker(1, 1).employer(1).name("ANA").kind(0).cpf("11111111111").insert(db);
        Worker(1, 2).employer(1).name("BRUNO").kind(4).cpf("22222222222").insert(db);
    }
    void item(int emp, int cod, int esp, int pro, const QString& valor, const QString& ccc = "1.001", int tfu = 0,
              const QDate& mes = QDate(2026, 8, 1)) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funtfu) "
                        "values (%1, %2, '%3', %4, %5, %6, '%7', %8)")
                    .arg(emp)
                    .arg(cod)
                    .arg(mes.toString(Qt::ISODate))
                    .arg(esp)
                    .arg(pro)
                    .arg(valor, ccc)
                    .arg(tfu));
    }
    static QString guia(const GuiaDarf& g) {
        return QString("%1 %2 %3 %4")
            .arg(g.codreceita ? QString::number(*g.codreceita).rightJustified(4, '0') : "null")
            .arg(g.total.format(",0.00"), g.vencimento.toString("dd/MM/yyyy"), g.observacao1);
    }

    const QDate agosto{2026, 8, 1};
};

TEST_F(DarfTest, TheGuideStatementIsTheOneTheDatabaseAnswers) {
    EXPECT_EQ(sqldadarf(), "select * from sp_darf (:cod, :mes, :cen, :niv, :reg, :pcc, :cg1, :unf, :opc, :nom, :fon, "
                           ":cgm, :pct, :pis) order by imposto");
    EmpresaDaDarf e;
    e.empddd = "41";
    e.empfon = "3333-4444";
    EXPECT_EQ(fonedadarf(e), "FONE: (41) 3333-4444");
    EXPECT_EQ(campodadarf(Money()), "");
    EXPECT_EQ(campodadarf(*Money::parse(QString("1234.5"))), "  1.234,50");
    EXPECT_EQ(semzero("0,00"), "");
}

// ANA withholds 300,00 on the payroll (0561) and BRUNO, self-employed, 50,00 (0588). Income tax of 08/2026
// is due on 20/09/2026, a Sunday: Friday 18/09/2026; both are DCTFWeb guides, printed as conference copies.
// "Gravar" of fine 15,00 and interest 4,20: 300,00 + 15,00 + 4,20 = 319,20, in memory only.
TEST_F(DarfTest, GuidesOfTheMonthAreEditedInMemoryAndPrintedTwoCopiesAPage) {
    item(1, 1, 1, 5002, "300.00");
    item(1, 2, 1, 5002, "50.00", "1.001", 4);
    Tfrelirf form;
    form.show();
    EXPECT_EQ(form.vencimento->text(), "18/09/2026");
    EXPECT_EQ(form.cgcdaempresa->text(), "11.222.333/0001-81");
    ASSERT_TRUE(form.gerarguias());
    ASSERT_EQ(form.guias().size(), 2);
    EXPECT_EQ(guia(form.guias()[0]), "0561 300,00 18/09/2026 IRRF - FOLHA DE PAGAMENTO");
    EXPECT_EQ(guia(form.guias()[1]), "0588 50,00 18/09/2026 IRRF - AUTONOMOS/TRANSPORTADORES");
    EXPECT_EQ(form.guias()[0].fone, "FONE: (41) 3333-4444");
    form.RxDBGrid1->setCurrentCell(0, 0);
    form.multadarf->setValor(*Money::parse(QString("15")));
    form.jurosdarf->setValor(*Money::parse(QString("4.20")));
    form.gravarguiaatual();
    EXPECT_EQ(guia(form.guias()[0]), "0561 319,20 18/09/2026 IRRF - FOLHA DE PAGAMENTO");
    EXPECT_EQ(form.RxDBGrid1->item(0, 2)->text(), "319,20");
    const QStringList p = pdfPages(form.documentodadarf());
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].count("319,20"), 2) << p[0].toStdString(); // two copies
    EXPECT_EQ(p[0].count("0561"), 2);
    EXPECT_TRUE(p[0].contains("15,00"));
    EXPECT_TRUE(p[0].contains("4,20"));
    EXPECT_TRUE(p[0].contains("CONFERÊNCIA - RECOLHER PELA DCTFWEB"));
    EXPECT_TRUE(p[0].contains("31/08/2026"));
    EXPECT_TRUE(p[0].contains("ACME MATRIZ"));
    EXPECT_TRUE(p[1].contains("0588"));
    EXPECT_FALSE(p[1].contains(zero)) << p[1].toStdString(); // fine and interest zero: empty
    // Leaving the group drops the edits; entering again brings the procedure's values back.
    form.fecharguias();
    EXPECT_FALSE(form.darfaberta());
    ASSERT_TRUE(form.gerarguias());
    EXPECT_EQ(guia(form.guias()[0]), "0561 300,00 18/09/2026 IRRF - FOLHA DE PAGAMENTO");
    form.done(0);
}

TEST_F(DarfTest, ABranchAskingToUnifyIsSwitchedToItsOwnGuides) {
    atual().empresaatual = 2;
    item(2, 1, 1, 5002, "80.00");
    Worker(2, 1).employer(1).name("CARLA").kind(0).insert(db);
    Tfrelirf form;
    form.show();
    // Field 03 of a branch is the head office's registration.
    EXPECT_EQ(form.cgcdaempresa->text(), "11.222.333/0001-81");
    ASSERT_EQ(form.unificar->currentIndex(), 0);
    ASSERT_TRUE(form.gerarguias());
    EXPECT_EQ(form.unificar->currentIndex(), 1);
    EXPECT_EQ(mensagens.texts(), QStringList({"Cnpj/Cei/Cpf Não Permite Unificar Matriz e Filiais.\r\r"
                                              "Para Unificar, Selecione a Empresa Matriz (Tecla [F7]).\r\r"
                                              "Para Prosseguir, a Opção de Unificação Foi Atualizada."}));
    ASSERT_EQ(form.guias().size(), 1);
    EXPECT_EQ(guia(form.guias()[0]), "0561 80,00 18/09/2026 IRRF - FOLHA DE PAGAMENTO");
    form.done(0);
}

// The manual guide proposes the month's last day and the same due date; code 588 prints "0588", a
// referência of "0,00" and zero amounts print empty; 100,00 + 2,50 = 102,50.
TEST_F(DarfTest, TheManualGuidePrintsWhatWasTyped) {
    Tfrelirf form;
    form.show();
    form.opcao->setCurrentIndex(1);
    EXPECT_TRUE(form.darfmanual->isEnabled());
    EXPECT_FALSE(form.dadosdarf->isEnabled());
    form.entrarnomanual();
    EXPECT_EQ(form.nomedaempresa->text(), "ACME MATRIZ");
    EXPECT_EQ(form.periodoapuracao->text(), "31/08/2026");
    EXPECT_EQ(form.dtvencimento->text(), "18/09/2026");
    form.codigodadarf->setValor(588);
    form.referencia->setText("0,00");
    form.vlrprincipal->setValor(*Money::parse(QString("100")));
    form.vlrjuros->setValor(*Money::parse(QString("2.50")));
    EXPECT_EQ(form.valortotal->valor().format(",0.00"), "102,50");
    const QStringList p = pdfPages(form.documentomanual());
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].count("0588"), 2);
    EXPECT_EQ(p[0].count("102,50"), 2);
    EXPECT_FALSE(p[0].contains(zero)) << p[0].toStdString();
    form.done(0);
}

// Model I at level 1 (the first): ANA's payroll 300,00 (kind 1) and profit sharing 40,00 (kind 9) under
// "FOLHA DE PAGAMENTO + PLR" 340,00, BRUNO 50,00 self-employed: TOTAL 390,00; no centre header, no general
// total.
TEST_F(DarfTest, ModelOneSubtotalsThePayrollWithProfitSharing) {
    item(1, 1, 1, 5002, "300.00");
    item(1, 1, 1, 5048, "40.00");
    item(1, 2, 1, 5002, "50.00", "1.001", 4);
    Tfrelirf form;
    form.show();
    ASSERT_TRUE(form.gerarguias());
    form.RxDBGrid1->setCurrentCell(0, 0);
    const QString p = pdfPages(form.documentomodeloi()).join("\f");
    EXPECT_TRUE(p.contains("FOLHA DE PAGAMENTO + PLR 340,00")) << p.toStdString();
    EXPECT_TRUE(p.contains("AUTONOMOS/TRANSPORTADORES 50,00"));
    EXPECT_TRUE(p.contains("TOTAL 390,00"));
    EXPECT_FALSE(p.contains("TOTAL GERAL"));
    EXPECT_FALSE(p.contains("GERAL\n")) << "no centre header at the first level";
    form.done(0);
}

// Model I at the second level: a page per centre with its name (accounts in order: PRODUCAO 1.001 with ANA's
// 300,00, ESCRITORIO 1.002 with BRUNO's 50,00), then the general total 350,00.
TEST_F(DarfTest, ModelOneAtALowerLevelHeadsEachCentreAndEndsWithTheGeneralTotal) {
    item(1, 1, 1, 5002, "300.00", "1.001");
    item(1, 2, 1, 5002, "50.00", "1.002", 4);
    Tfrelirf form;
    form.show();
    form.unificar->setCurrentIndex(1);
    form.nivel->setCurrentIndex(1);
    ASSERT_TRUE(form.gerarguias());
    form.RxDBGrid1->setCurrentCell(0, 0);
    const QStringList p = pdfPages(form.documentomodeloi());
    ASSERT_EQ(p.size(), 3);
    EXPECT_TRUE(p[0].contains("PRODUCAO")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("TOTAL 300,00"));
    EXPECT_TRUE(p[1].contains("ESCRITORIO"));
    EXPECT_TRUE(p[1].contains("AUTONOMOS/TRANSPORTADORES 50,00"));
    EXPECT_TRUE(p[2].contains("TOTAL GERAL 350,00")) << p[2].toStdString();
    form.done(0);
}

TEST_F(DarfTest, ModelOneOfPisGuidesAloneSendsToTheSyntheticSheet) {
    db.exec("update emp set empvpa=1 where empcod=1");
    item(1, 1, 1, 9011, "10000.00");
    Tfrelirf form;
    form.show();
    form.empresa.empvpa = *Money::parse(QString("1"));
    ASSERT_TRUE(form.gerarguias());
    ASSERT_EQ(form.guias().size(), 1);
    EXPECT_EQ(guia(form.guias()[0]), "8301 100,00 25/09/2026 PIS SOBRE FOLHA");
    form.RxDBGrid1->setCurrentCell(0, 0);
    EXPECT_EQ(form.documentomodeloi().pageCount(), 0);
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Para Conferir a DARF do PIS, Utilize o Relatório Sintético da Folha de Pagamento."}));
    form.done(0);
}

// Model II: ANA 5002 450,00 and 5003 180,00 in the payroll, 5021 100,00 in the advance and 5003 120,00 in
// the vacation calculation: "DIF. FÉRIAS" 180,00 - 120,00 = 60,00, TOTAL 450,00 + 100,00 + 60,00 = 610,00.
// BRUNO (kind 4) and an inactive worker are left out.
TEST_F(DarfTest, ModelTwoRecomputesTheTaxByKindOfCalculation) {
    item(1, 1, 1, 5002, "450.00");
    item(1, 1, 1, 5003, "180.00");
    item(1, 1, 2, 5021, "100.00");
    item(1, 1, 3, 5003, "120.00");
    item(1, 2, 1, 5002, "50.00", "1.001", 4);
    Worker(1, 3).employer(1).name("DORA").kind(0).active(false).insert(db);
    item(1, 3, 1, 5002, "70.00");
    Dataset q(tdm.zco);
    abrirconferenciamodeloii(q, agosto, "11222333");
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << QString("%1 %2 %3 %4 %5 %6")
                      .arg(q.field("fun_nom").asString(), q.field("irf502").asMoney().format(",0.00"),
                           q.field("dif503").asMoney().format(",0.00"), q.field("irf521").asMoney().format(",0.00"),
                           q.field("irf503").asMoney().format(",0.00"), q.field("totfun").asMoney().format(",0.00"));
    EXPECT_EQ(linhas, QStringList({"ANA 450,00 60,00 100,00 0,00 610,00", "Totalização 450,00 60,00 100,00 0,00 610,00"}));
    Tfrelirf form;
    form.show();
    ASSERT_TRUE(form.gerarguias());
    form.RxDBGrid1->setCurrentCell(0, 0);
    const QString p = pdfPages(form.documentomodeloii()).join("\f");
    EXPECT_TRUE(p.contains("DIF. FÉRIAS")) << p.toStdString();
    EXPECT_TRUE(p.contains("ANA 450,00 0,00 60,00 100,00 0,00 0,00 610,00")) << p.toStdString();
    EXPECT_FALSE(p.contains("BRUNO"));
    EXPECT_FALSE(p.contains("DORA"));
    form.done(0);
}

// Outside the guide list the three print keys do nothing (no dataset error, no preview).
TEST_F(DarfTest, PrintKeysOutsideTheGuideListDoNothing) {
    item(1, 1, 1, 5002, "300.00");
    Tfrelirf form;
    form.show();
    EXPECT_FALSE(form.darfaberta());
    form.imprimirdarf->trigger();
    form.imprimirconferencia->trigger();
    form.imprimirmodelo2->trigger();
    EXPECT_TRUE(mensagens.shown().isEmpty());
    EXPECT_EQ(form.documentomodeloi().pageCount(), 0);
    EXPECT_EQ(form.documentomodeloii().pageCount(), 0);
    form.done(0);
}

TEST_F(DarfTest, ADatabaseErrorShowsTheErrorWindowAndPrintsNothing) {
    Tfrelirf form;
    form.show();
    db.exec("drop procedure sp_darf");
    EXPECT_FALSE(form.gerarguias());
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().back().title, "urelirf");
    EXPECT_FALSE(form.darfaberta());
    form.done(0);
}

// F7 opens the establishment picker; the branch chosen there brings its plan's levels and, in field 03, the
// head office's CNPJ digits; the month stays. Esc steps back: from the guide list to the month, with
// "MANUAL" from a field to the name and from the name to the month, and from the month out of the form.
TEST_F(DarfTest, F7ChangesTheEstablishmentAndEscStepsBack) {
    db.exec("update emp set emppcc=6 where empcod=2");
    atual().empregadoratual = 1;
    for (int n = 1; n <= 3; ++n)
        db.exec(QString("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (6, %1, '%2', 'C%1', %1)")
                    .arg(n)
                    .arg(QString("1").repeated(n)));
    Tfrelirf form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.cgcdaempresa->text(), "11.222.333/0001-81");
    EXPECT_EQ(form.nivel->count(), 2);
    form.mesinformado->setDate(QDate(2026, 7, 1));
    form.mesmudou();
    EXPECT_EQ(form.selecionarempresa->shortcut(), QKeySequence(Qt::Key_F7));
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t] {
        if (!fselemp || !fselemp->isVisible()) return;
        t->stop();
        t->deleteLater();
        fselemp->emp.locate("empcod", {2});
        fselemp->reject();
    });
    t->start(10);
    form.unificar->setFocus();
    QTest::keyClick(form.unificar, Qt::Key_F7);
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(atual().empresaatual, 2);
    EXPECT_EQ(form.cgcdaempresa->text(), "11222333000181");
    EXPECT_EQ(form.nivel->count(), 3);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_EQ(form.mesinformado->date(), QDate(2026, 7, 1));

    form.RxDBGrid1->setFocus();
    QTest::keyClick(form.RxDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    form.opcao->setCurrentIndex(1);
    form.vlrprincipal->setFocus();
    QTest::keyClick(form.vlrprincipal, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.nomedaempresa);
    QTest::keyClick(form.nomedaempresa, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(form.mesinformado, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(DarfTest, TheMenuOpensTheFormBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    EXPECT_TRUE(abrirModuloDoItem("guiadoimpostoderenda"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

} // namespace
