// The alimony receipts on a real database: establishment 1 of employer 1, August 2026; ANA pays
// beneficiaries 1 (5010) and 3 (5045), BRUNO pays beneficiary 1 but has no fpa row.
#include "app/menu_modules.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/fields/typed_fields.h"
#include "reports/payslips/alimony/alimony_form.h"
#include "reports/payslips/alimony/alimony_receipts.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Checks the alimony payment receipts from stored rows to printed page. Each test first adds
// calculated items through item(), because the fixture seeds only the company, two workers and one
// beneficiary row. It then reads them back either through the query functions or through the form,
// and compares values, page text and recorded messages. The code under test also reads
// process-wide state (the data module pointer, the current values and the program folder), so
// SetUp fills it before anything runs and TearDown puts it back.
class AlimonyTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        ValoresAtuais& v = atual();
        v.competenciaatual = agosto;
        v.empresaatual = 1;
        v.empregadoratual = 1;
        v.usuarioatual = 1;
        v.loginusuario = "TESTE";
        v.nomeempresa = "ACME LTDA";
        v.cidadeempresa = "CAMPINAS";
        v.ufempresa = 26; // SP
        definirPastaPrograma(pasta.path() + "/");
        Employer(1).insert(db);
        Establishment(1, 1).name("ACME").cnpj("12345678000195").insert(db);
        db.exec("update emp set empcgm='12.345.678/0001-95', emptip=0, empeco='RUA A, 10' where empcod=1");
        Worker(1, 1).employer(1).name("ANA").cpf("12345678901").pis("12345678901").insert(db);
        Worker(1, 2).employer(1).name("BRUNO").insert(db);
        // In these column names the first digit is the beneficiary and, for benef, the second is
        // the place of the dependent: benef12 is LIA, second dependent of beneficiary 1.
        // Beneficiary 3 has a blank CPF and agency on purpose, to show that blanks are read as
        // blanks.
        db.exec("insert into fpa (fpaemp, fpacod, funndp1, funcpf1, funnbp1, funagp1, funnap1, funccp1, benef11, "
                "benef12, funndp3, funcpf3, funnbp3, funagp3, funccp3, benef31) values (1, 1, 'CARLA', '98765432100', "
                "'BANCO UM', '1234', 'CENTRO', '5678-9', 'LUCAS', 'LIA', 'DIANA', '', 'BANCO TRES', '', '777', 'TEO')");
    }
    // The connection is closed and dm cleared while tdm still exists. The pointer and the folder
    // would otherwise outlive the fixture members they refer to and reach the next test.
    void TearDown() override {
        tdm.zco.rollback();
        tdm.zco.close();
        dm = nullptr;
        definirPastaPrograma(QString());
        limparValoresAtuais();
    }
    // Adds one calculated item for employer 1 in August 2026. The amount goes into the SQL
    // unquoted, so it must be written with a decimal point, as in 500.00.
    void item(int cod, int esp, int pro, const QString& valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calnom, funtfu) "
                        "values (1, %1, '2026-08-01', %2, %3, %4, 'PENSAO DE ALIMENTOS', 0)")
                    .arg(cod)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor));
    }
    // item() writes the same month as a literal, so the two must change together or the queries
    // find nothing.
    const QDate agosto{2026, 8, 1};
    QTemporaryDir pasta;
    TempDatabase db;
    ScriptedMessages mensagens;
    // Declared after db and therefore destroyed before it.
    Tdm tdm;
};

// Joins the text of all pages, so a match says that something was printed but not on which page;
// checks about one page use pageText.
QString todas(const ReportDocument& d) {
    QStringList p;
    for (int i = 0; i < d.pageCount(); ++i)
        p << d.pageText(i);
    return p.join("\n");
}

TEST_F(AlimonyTest, TheListTakesEachAlimonyItemWithItsBeneficiaryAndKeepsWorkersWithoutRegister) {
    item(1, 1, 5010, "500.00");
    item(1, 1, 5045, "300.50");
    item(1, 1, 5001, "200.00");
    item(2, 1, 5010, "150.00");
    item(1, 7, 5010, "80.00"); // the complementary termination, kind 7
    EXPECT_FALSE(hapensoes(tdm.zco, 1, agosto, 2));
    EXPECT_TRUE(lerpensoes(tdm.zco, 1, agosto, 2).isEmpty());
    // especiedapensao turns the position in the calculation list into the kind stored in calesp: 0
    // gives kind 1. Of the five items, 5001 is no alimony and the 80.00 is of kind 7, which leaves
    // three.
    const QList<PensaoDoRecibo> l = lerpensoes(tdm.zco, 1, agosto, especiedapensao(0));
    ASSERT_EQ(l.size(), 3);
    // ANA's two items (beneficiaries 1 and 3), in name order before BRUNO.
    const PensaoDoRecibo* a1 = nullptr;
    const PensaoDoRecibo* a3 = nullptr;
    // The pointers refer to elements of l, which is const and outlives them. Searching by item
    // keeps the test independent of the order of ANA's two rows.
    for (const PensaoDoRecibo& p : l) {
        if (p.calpro == 5010 && p.calcod == 1) a1 = &p;
        if (p.calpro == 5045) a3 = &p;
    }
    ASSERT_TRUE(a1 && a3);
    EXPECT_EQ(a1->funnom, "ANA");
    EXPECT_EQ(a1->funcpf, "123.456.789-01");
    EXPECT_EQ(a1->funpis, "12.34567.890-1");
    EXPECT_EQ(a1->funndp, "CARLA");
    // The list has four places, and unused ones are empty strings.
    EXPECT_EQ(a1->dependentes, QStringList({"LUCAS", "LIA", "", ""}));
    EXPECT_EQ(a1->calval, *Money::parse(QStringLiteral("500.00")));
    EXPECT_EQ(a3->funndp, "DIANA");
    EXPECT_EQ(a3->dependentes, QStringList({"TEO", "", "", ""}));
    EXPECT_EQ(l.back().funnom, "BRUNO");
    EXPECT_FALSE(l.back().cadastrado);
    EXPECT_EQ(l.back().funndp, "");
    EXPECT_TRUE(avisosembeneficiario(l).contains("BRUNO"));
    EXPECT_FALSE(avisosembeneficiario(l).contains("ANA"));

    const auto b1 = lerbeneficiario(tdm.zco, 1, *a1);
    ASSERT_TRUE(b1);
    EXPECT_EQ(b1->funcpf, "987.654.321-00");
    EXPECT_EQ(b1->funnbp, "BANCO UM");
    EXPECT_EQ(b1->funccp, "5678-9");
    const auto b3 = lerbeneficiario(tdm.zco, 1, *a3);
    ASSERT_TRUE(b3);
    EXPECT_EQ(b3->funcpf, "");
    EXPECT_EQ(b3->funccp, "777");
    // A worker without a register row stays in the list, but the lookup of his beneficiary returns
    // nothing.
    EXPECT_FALSE(lerbeneficiario(tdm.zco, 1, l.back()));

    EXPECT_EQ(calculosdapensao().value(6), QString("RESCISÃO COMPLEMENTAR"));
    // Position 6 is the complementary termination and gives kind 7, so only the 80.00 comes back.
    const QList<PensaoDoRecibo> c = lerpensoes(tdm.zco, 1, agosto, especiedapensao(6));
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].calval, *Money::parse(QStringLiteral("80.00")));
}

// The limit counts the label too: "Cnpj: 1234" has ten characters and prints nothing, "Cnpj:
// 12345" has eleven and prints. Type 3 has no label, so the number itself needs eleven.
TEST(AlimonyRegistration, PrintsOnlyWhenLongerThanTenCharacters) {
    struct Caso {
        int tip;
        const char* cgm;
        const char* esperado;
    };
    for (const Caso& k : {Caso{0, "", ""}, Caso{0, "1234", ""}, Caso{0, "12345", "Cnpj: 12345"}, Caso{1, "12345", ""},
                          Caso{1, "123456", "Cei: 123456"}, Caso{2, "123456", "Cpf: 123456"},
                          Caso{3, "12345678901", "12345678901"}, Caso{3, "1234567890", ""}}) {
        EmpresaDaPensao e;
        e.emptip = k.tip;
        e.empcgm = k.cgm;
        EXPECT_EQ(inscricaodapensao(e), k.esperado) << k.tip << " " << k.cgm;
    }
}

TEST_F(AlimonyTest, TheFormListsPrintsOneReceiptPerItemAndWarnsOfTheMissingBeneficiary) {
    item(1, 1, 5010, "500.00");
    item(1, 1, 5045, "300.50");
    item(2, 1, 5010, "150.00");
    Tfrelpda form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QString("    RECIBO DE PAGAMENTO PENSÃO ALIMENTÍCIA"));
    form.dataimpressao->setData(QDate(2026, 8, 5));
    form.montarlista();
    ASSERT_EQ(form.grid->model()->rowCount(), 3);
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts()[0].contains("BRUNO"));
    const ReportDocument d = form.documento();
    ASSERT_EQ(d.pageCount(), 3) << "one receipt a page";
    const QString t = todas(d);
    EXPECT_TRUE(t.contains("Recibo de Pagamento de Pensão de Alimentos"));
    EXPECT_TRUE(t.contains("Cnpj: 12.345.678/0001-95"));
    // The place comes from the current company values, state 26 being SP, and the date from the
    // print date field, not from the month of the calculation.
    EXPECT_TRUE(t.contains("CAMPINAS/SP 05 DE AGOSTO DE 2026")) << t.toStdString();
    EXPECT_TRUE(t.contains("AGOSTO/2026  (MENSAL)"));
    EXPECT_TRUE(t.contains("500,00  (QUINHENTOS REAIS)"));
    EXPECT_TRUE(t.contains("Agência: 1234"));
    EXPECT_TRUE(t.contains("C/C: 777"));
    EXPECT_TRUE(t.contains("Cpf: 987.654.321-00"));
    EXPECT_TRUE(t.contains("DIANA"));
    EXPECT_TRUE(t.contains("TEO"));
    EXPECT_TRUE(t.contains("BRUNO"));
    // The receipt of BRUNO's page has no beneficiary data: its page holds none of the others'.
    for (int i = 0; i < d.pageCount(); ++i)
        if (d.pageText(i).contains("BRUNO")) {
            EXPECT_FALSE(d.pageText(i).contains("CARLA"));
            EXPECT_FALSE(d.pageText(i).contains("Agência:"));
        }

    // The comparisons below match the whole message list, so the warning about BRUNO must go
    // first.
    mensagens.clear();
    form.fecharlista();
    form.calculo->setCurrentIndex(1);
    form.montarlista();
    EXPECT_EQ(form.grid->model()->rowCount(), 0);
    EXPECT_EQ(mensagens.texts(), QStringList({"Não Foram Localizados Cálculos Referente a Pensão de Alimentos"}));
    mensagens.clear();
    form.imprimirrecibos();
    EXPECT_EQ(mensagens.texts(), QStringList({"Sem Dados e Valores Para Impressão"}));
}

// Alt+L on the list: the program's one find, by the worker's name and then by the registration.
TEST_F(AlimonyTest, LocalizarFindsTheWorkerInTheListByNameOrRegistration) {
    item(1, 1, 5010, "500.00");
    item(1, 1, 5045, "300.50");
    item(2, 1, 5010, "150.00");
    db.exec("update fun set funmat='000777' where funemp=1 and funcod=2");
    Tfrelpda form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.grid->setFocus(); // entering the grid lists
    ASSERT_EQ(form.funcionarios.recordCount(), 3);
    // Drops whatever the listing reported, because the checks below expect messages from the find
    // alone.
    mensagens.clear();
    const auto procurar = [&](const QString& texto) {
        bool visto = false;
        // Queued before the trigger, since trigger() returns only after the dialog has closed; the
        // timer fires inside the dialog's event loop. An ASSERT here leaves only the lambda, which
        // is why visto is checked afterwards.
        QTimer::singleShot(0, [&] {
            auto* d = form.findChild<FindDialog*>();
            ASSERT_TRUE(d && d->isVisible());
            visto = true;
            EXPECT_EQ(form.funcionarios.row(), 0) << "the find starts on the first row";
            QTest::keyClicks(d->texto, texto);
            QTest::mouseClick(d->localizarProxima, Qt::LeftButton);
            // Closes the dialog so that trigger() can return.
            QTest::mouseClick(d->cancelar, Qt::LeftButton);
        });
        form.localizar->trigger();
        EXPECT_TRUE(visto);
    };
    EXPECT_EQ(form.localizar->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));
    procurar("bru");
    EXPECT_EQ(form.funcionarios.field("funnom").asString().trimmed(), "BRUNO");
    EXPECT_EQ(form.grid->currentIndex().row(), 2) << "the grid follows the row found";
    procurar("000777"); // no name begins so: the registration
    EXPECT_EQ(form.funcionarios.field("calcod").asInteger(), 2);
    EXPECT_EQ(form.grid->currentIndex().row(), 2);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
    procurar("ZECA");
    // The cursor stays on the first row, where the find starts, not on BRUNO's row from the search
    // before.
    EXPECT_EQ(form.funcionarios.row(), 0) << "nothing found: the cursor stays";
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Pesquisa Concluída"});
    // The receipts follow the list whatever row the find left current.
    EXPECT_EQ(form.documento().pageCount(), 3);
}

TEST_F(AlimonyTest, TheMenuOpensTheFormBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    // The call returns true even though the guard only asks for a company, so the message is what
    // proves that the guard acted.
    EXPECT_TRUE(abrirModuloDoItem("recibopensao"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    // Empties the registry again so that later tests don't inherit these modules.
    limparModulos();
}

} // namespace
