/*
 * Drives the payment forms offscreen through their own widgets and actions, then checks the
 * messages shown and the rows left in the database. Setup registers worker 1 and makes it current
 * in the list before a form is built. The recorded messages pile up within a test, so the first
 * check compares the whole list and later ones look at its last entry. An answer to a question has
 * to be queued before the click that raises it.
 */
#include "calc/calc_menu.h"
#include "calc/plr/other_jobs_form.h"
#include "calc/plr/payments_form.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "tests/calc/calc_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The payment forms offscreen, on the worker current in the calculation form's list.
class PaymentForms : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        atual().titulosistema = "Remvara";
        Worker w = trabalhador(1, "PRESTADOR");
        w.kind(4);
        cadastrar(w, 1);
        abrirlista(1);
        // A failed assertion here keeps the test body from running, so no form opens without a
        // current worker.
        ASSERT_TRUE(posicionar(1));
    }
    void TearDown() override {
        // Closed ahead of the base teardown, the reverse of the order in which setup built things
        // up.
        dm2->funcionarios.close();
        CalcTest::TearDown();
    }
};

TEST_F(PaymentForms, SelfEmployedPaymentsAreCheckedAndKeptOneRowEach) {
    Tfpagauto form;
    form.show();
    EXPECT_EQ(form.dia->text(), "01/06/2025");
    // Each attempt has one fault: first the date is missing with a good value, then the value is
    // zero with a good date. Two clicks therefore give exactly two messages.
    form.dia->clear();
    form.valor->setText("100,00");
    form.gravar->click();
    form.dia->setText("10/06/2025");
    form.valor->setText("0");
    form.gravar->click();
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({"Informe a Data da Emissão do RPA", "Informe o Valor Bruto do RPA"}));
    EXPECT_EQ(db.scalar("select count(*) from pga"), "0");

    // The date is not typed again between the saves. Both rows land on 10/06, so the form keeps
    // its date after recording, and a second payment on the same day adds a row instead of
    // replacing the first.
    for (const char* v : {"100,00", "50,00"}) {
        form.valor->setText(v);
        form.gravar->click();
    }
    EXPECT_EQ(form.consulta.recordCount(), 2);
    EXPECT_EQ(db.scalar("select count(*) from pga where pgadia='2025-06-10'"), "2");
    // Deletion works on the grid's current row, so the cursor is placed first. The Yes must be
    // waiting before the action runs.
    form.consulta.first();
    mensagens.answerYes();
    form.excluir->trigger();
    EXPECT_EQ(form.consulta.recordCount(), 1);
    EXPECT_EQ(db.scalar("select count(*) from pga"), "1");
}

// The quantity and the unit value hold amounts: letters are refused as they are typed.
TEST_F(PaymentForms, TheQuantityAndTheValueRefuseLettersAsTheyAreTyped) {
    Tfpagavu form;
    form.show();
    // The casts give both fields one common type, which the braced list needs.
    for (QLineEdit* campo : {static_cast<QLineEdit*>(form.pavqtd), static_cast<QLineEdit*>(form.pavval)}) {
        campo->clear();
        campo->setFocus();
        // A and B are dropped while the digits and the decimal comma stay: "12A,5B" leaves "12,5".
        QTest::keyClicks(campo, "12A,5B");
        EXPECT_EQ(campo->text(), "12,5") << campo->objectName().toStdString();
    }
}

TEST_F(PaymentForms, CasualProductionInTheAdvanceDropsTheMonthsCalculation) {
    atual().tipodecalculo = 2;
    // One item in each of kinds 1 and 2, so the zero counts at the end show that something was
    // really deleted.
    for (int esp : {1, 2})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', "
                        "%1, 1, 100)").arg(esp));
    Tfpagavu form;
    form.show();
    form.pavqtd->setText("3");
    form.gravar->click();
    EXPECT_EQ(mensagens.texts("information"), QStringList({"Informe o Valor Unitário"}));
    form.pavval->setText("2,50");
    // No centre 77 is inserted here, so the save is refused although quantity and unit value are
    // now both filled.
    form.pcccod->setText("77");
    form.gravar->click();
    EXPECT_EQ(mensagens.texts("information").last(), "Centro de Custos Informado Não Localizado");
    EXPECT_EQ(form.pcccod->text(), "0"); // the worker's own put back
    // Nothing is retyped: quantity and unit value survived the refusal, and the restored centre
    // lets the save through. 3 x 2.50 = 7.5000.
    form.gravar->click();
    EXPECT_EQ(db.scalar("select pavqtd || ':' || pavtot from pav"), "3.0000:7.5000");
    EXPECT_EQ(itenscomitados(1, 1), 0);
    EXPECT_EQ(itenscomitados(1, 2), 0);
}

// F2 on the cost-centre field searches the plan's last level; the choice takes the centre, clears quantity and
// unit value and brings back the line of that day and centre; a search left with Esc changes nothing.
TEST_F(PaymentForms, TheCostCentreSearchTakesTheCentreAndItsLineOfTheDay) {
    atual().planocentro = 1;
    atual().niveiscentro = 2;
    // Both centres sit at level 2, matching niveiscentro, so the search can offer them.
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, ativo, pccafp) values (1, 5, '1.01', 'COLHEITA', 2, 1, 1)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, ativo, pccafp) values (1, 6, '1.02', 'PLANTIO', 2, 1, 1)");
    // Only centre 6 has a line, dated 01/06. The test never sets a date, so finding this line
    // later also depends on the day the form opens with.
    db.exec("insert into pav (pavemp, pavmac, pavcod, pavseq, pavdia, pavqtd, pavref, pavval, pavpcc, pavcta, pavnpc) "
            "values (1, '2025-06-01', 1, 0, '2025-06-01', 12, 'SACAS', 3.5, 6, '1.02', 'PLANTIO')");
    Tfpagavu form;
    form.show();
    // Opens the search with F2, answers it with the given text and hands back the window's
    // caption; nullptr stands for leaving with Esc.
    auto pesquisar = [&](const char* texto) {
        return responderpesquisa([&] { QTest::keyClick(form.nomedocentro, Qt::Key_F2); }, texto);
    };
    // Typed only to be wiped: COLHEITA has no line on that day, so both fields must end up empty.
    form.pavqtd->setText("4");
    form.pavval->setText("1,00");
    EXPECT_EQ(pesquisar("COLHEITA"), QString("  PESQUISA CENTRO DE CUSTOS"));
    EXPECT_EQ(form.pcccod->text(), "5");
    EXPECT_EQ(form.nomedocentro->text(), "COLHEITA");
    EXPECT_EQ(form.pavqtd->text(), "");
    EXPECT_EQ(form.pavval->text(), "");
    pesquisar(nullptr);
    EXPECT_EQ(form.pcccod->text(), "5");
    pesquisar("PLANTIO");
    EXPECT_EQ(form.pavref->text(), "SACAS");
    // The stored 12 and 3.5 come back with four decimals and a comma.
    EXPECT_EQ(form.pavqtd->text(), "12,0000");
    EXPECT_EQ(form.pavval->text(), "3,5000");
    // Recording again replaces that line, in its centre.
    form.pavqtd->setText("13");
    form.gravar->click();
    // With a count of 1, each max() is simply that row's value.
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(pavqtd) || ':' || max(pavnpc) || ':' || max(pavcta) from pav"),
              "1:13.0000:PLANTIO:1.02");
    EXPECT_TRUE(mensagens.texts("error").isEmpty());
}

TEST_F(PaymentForms, OtherJobsFormChecksProposesTheNameAndCopies) {
    // This row belongs to worker 9. The import for worker 1 must not find it, yet its company name
    // is still proposed later, since that lookup goes by the registration number.
    db.exec("insert into mvi (mviemp, mvimac, mvicod, mviesp, mvicgc, mvinom, mvivlr) values "
            "(1, '2025-04-01', 9, 1, '12345678000190', 'EMPRESA ANTERIOR', 10)");
    atual().tipotrabalhador = 7;
    QString pesquisa;
    // The search hook is static and shared by all instances. It is put back before the test ends
    // because the replacement holds a reference to a local; the checks in between are EXPECTs,
    // which do not return early.
    const auto anterior = Tfpagmvi::pesquisarcategoria;
    Tfpagmvi::pesquisarcategoria = [&pesquisa](const QString& sql, QWidget*) {
        pesquisa = sql;
        return QString("101");
    };
    Tfpagmvi form;
    form.show();
    EXPECT_FALSE(form.grupo->isEnabled());
    form.comando("importar")->trigger();
    EXPECT_EQ(mensagens.texts("information"), QStringList({"Lançamentos Anteriores Não Localizados"}));

    form.comando("inserir")->trigger();
    EXPECT_TRUE(form.grupo->isEnabled());
    form.tpinsc->setCurrentIndex(1);
    form.botao->click();
    EXPECT_EQ(mensagens.texts("information").last(),
              QString::fromUtf8("Informe Somente Tipo de Inscrição \"Cnpj\" ou Tipo de Inscrição \"Cpf\""));
    form.tpinsc->setCurrentIndex(0);
    form.mvicgc->setText("12345678000190");
    // setText moves no focus, so the exit handler that proposes the name is called by hand.
    form.mvicgcExit();
    EXPECT_EQ(form.mvinom->text(), "EMPRESA ANTERIOR");
    form.mvivlr->setText("1.500,00");
    form.botao->click();
    EXPECT_EQ(mensagens.texts("information").last(),
              QString::fromUtf8("Informe a Categoria do Trabalhador no Estabalecimento a Que se Refere o Pagamento"));
    form.catesoButtonClick();
    EXPECT_EQ(pesquisa, "select codigo, descricao, categoria from categ where categoria=0"); // a teacher: group 0
    EXPECT_EQ(form.cateso->text(), "101");
    // The last save asks for confirmation, unlike the refused ones before it.
    mensagens.answerYes();
    form.botao->click();
    Tfpagmvi::pesquisarcategoria = anterior;
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
    EXPECT_EQ(db.scalar("select mvinom || ':' || mvivlr || ':' || cateso || ':' || mviesp from mvi where mvicod=1"),
              "EMPRESA ANTERIOR:1500.0000:101:1");
    // Recording closes the group again until the next insertion.
    EXPECT_FALSE(form.grupo->isEnabled());
}

TEST_F(PaymentForms, OtherJobsF4RecordsFromAnyFieldOfTheGroup) {
    Tfpagmvi form;
    form.show();
    // The form must be the active window for setFocus to give a field the keyboard focus.
    QApplication::setActiveWindow(&form);
    form.comando("inserir")->trigger();
    QTest::keyClick(form.mvidia, Qt::Key_F4);
    // The date and registration type already pass as the form proposes them, so the first refusal
    // concerns the number.
    ASSERT_EQ(mensagens.texts("information"), QStringList({"Informe o Cnpj ou Cei"}));
    form.mvicgc->setFocus();
    QTest::keyClicks(form.mvicgc, "11444777000161");
    // F4 is pressed without leaving the field. The refusal moves on to the company name, which
    // shows that the number just typed was read.
    QTest::keyClick(form.mvicgc, Qt::Key_F4);
    EXPECT_EQ(mensagens.texts("information").last(),
              QString::fromUtf8("Informe a Razão Social do Estabalecimento a Que se Refere o Pagamento"));
}

TEST_F(PaymentForms, TheCalculationFormsItemsOpenTheFormOfTheWorkersKind) {
    // Items can be looked up and opened only after the modules are registered.
    registrarmoduloscalculo();
    for (const char* item : {"pagamentoautonomos", "pagamentotransportadores", "pagamentoavulsos", "pagamentomvi",
                             "importarplanilha", "criarplanilha", "diferencacct"})
        EXPECT_TRUE(moduloRegistrado(item)) << item;
    QString legenda;
    {
        // The driver acts on the modal window while the opening call is still waiting: it reads
        // the title, then rejects the dialog so that the call can return.
        ModalDriver driver([&legenda](QWidget* w) {
            legenda = w->windowTitle();
            static_cast<QDialog*>(w)->reject();
        });
        EXPECT_TRUE(abrirModuloDoItem("pagamentotransportadores"));
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(legenda.toStdString(), "  PAGAMENTO TRANSPORTADORES AUTÔNOMOS");
}

} // namespace
