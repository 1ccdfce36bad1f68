/*
 * Drives the provision forms as a user would, against a test database, and checks fields, messages
 * and stored rows. One form generates missing provisions on the way into its lists, another
 * recalculates everyone from a chosen month, and two edit a worker's balance, for the current
 * competence or an earlier month. Message boxes are caught by mensagens, which also supplies the
 * answer to a question, so an answer must be set before the call that asks. Several tests process
 * events after show, because focus changes and some messages are handled only then.
 */
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "reports/payroll/list_helpers.h"
#include "reports/payroll/provisions/provision_forms.h"
#include "reports/payroll/provisions/provision_workbench.h"
#include "tests/reports/payroll/provisions/provision_fixture.h"

#include <QApplication>
#include <QAction>
#include <QButtonGroup>
#include <QDateEdit>
#include <QHeaderView>

// ANA (3.000,00 from 10/04/2025, PRODUCAO) has June out of date; the workbench at level 002.
class ProvisionWorkbenchTest : public ProvisionTest {
protected:
    // No provision row is created here, so a count of zero in spr later proves that a refused or
    // failed action wrote nothing.
    void SetUp() override {
        ProvisionTest::SetUp();
        funcionario(1, "ANA", "3000.00", QDate(2025, 4, 10), 0, "1.001", 2);
        mensal(1, "ANA", junho, 0, 0, 0, "1.001", 2, "2025-04-10");
    }
};

TEST_F(ProvisionWorkbenchTest, EnteringTheListsProvisionsTheOutOfDateWorkers) {
    Tfrelprov form;
    form.show();
    QApplication::processEvents(); // the month field takes the focus first
    EXPECT_EQ(form.mesinformado->date(), junho);
    ASSERT_EQ(form.nivel->count(), 2);
    EXPECT_EQ(form.nivel->itemText(0), "001");
    form.nivel->setCurrentIndex(1);
    form.tipo->setCurrentIndex(1);
    // Entering the lists first generates what is out of date and then opens them. Level and kind
    // must be chosen beforehand, since the lists are opened with them.
    ASSERT_TRUE(form.entrarnasgrades());
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("  PROVISÃO"));
    // The flag turns from 0 to 1 once the worker is provisioned; the failure test below expects it
    // to stay at 0.
    EXPECT_EQ(db.scalar("select provok from dme where dmecod=1"), "1");
    // 3.000,00 x 4/36 = 333,33 for June alone (no earlier month was provisioned).
    EXPECT_EQ(spr(1, "2025-06-01", "sfeprv"), m("333,33"));
    ASSERT_TRUE(form.listas.funcionarios.isOpen());
    EXPECT_EQ(form.listas.funcionarios.field("funnom").asString(), "ANA");
    EXPECT_EQ(form.listas.provisao.field("spr3").displayText(), "333,33");
    EXPECT_TRUE(form.botaoresumo->isVisibleTo(&form));
    form.done(0);
}

TEST_F(ProvisionWorkbenchTest, AFailedGenerationRollsBackAndShowsTheErrorWindow) {
    db.exec("create exception e_teste 'falha de teste'");
    // The trigger makes the first insert into spr fail, so the error arises in the middle of the
    // generation and not in a check before it.
    db.exec("create trigger t_teste for spr before insert as begin exception e_teste; end");
    Tfrelprov form;
    form.show();
    QApplication::processEvents(); // the month field takes the focus first
    EXPECT_FALSE(form.entrarnasgrades());
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().back().title, "urelprov");
    // After a failure the lists stay closed, so no half-generated figures are shown. The flag
    // still at 0 keeps the worker due for the next attempt, and the transaction must be ended or
    // later work would run inside it.
    EXPECT_FALSE(form.listas.centro.isOpen());
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("  PROVISÃO"));
    EXPECT_EQ(db.scalar("select provok from dme where dmecod=1"), "0");
    EXPECT_FALSE(tdm.zco.inTransaction());
    form.done(0);
}

TEST_F(ProvisionWorkbenchTest, DeletionOnlyInTheCompetenceAfterTheQuestion) {
    Tfrelprov form;
    form.show();
    QApplication::processEvents(); // the month field takes the focus first
    form.nivel->setCurrentIndex(1);
    // This generates ANA's June row, the one that the deletions below try to remove.
    ASSERT_TRUE(form.entrarnasgrades());
    form.mesinformado->setDate(QDate(2025, 5, 1));
    // May is not the competence, so the refusal comes before any question: it is the single
    // message recorded.
    form.excluir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Permitido Somente No Mês e Ano em Cálculo")});
    EXPECT_EQ(db.scalar("select count(*) from spr"), "1");
    form.mesinformado->setDate(junho);
    mensagens.clear();
    mensagens.answerNo();
    // Answering no must leave the row in place; the same call after a yes removes both the
    // provisions and the acquisition periods in pfe.
    form.excluir();
    EXPECT_EQ(db.scalar("select count(*) from spr"), "1");
    mensagens.answerYes();
    form.excluir();
    EXPECT_EQ(db.scalar("select count(*) from spr"), "0");
    EXPECT_EQ(db.scalar("select count(*) from pfe"), "0");
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Provisão Excluída Com Sucesso")));
    form.done(0);
}

TEST_F(ProvisionWorkbenchTest, TheConsistencyReportIsRefusedInJanuary) {
    Tfrelprov form;
    form.show();
    QApplication::processEvents(); // the month field takes the focus first
    form.mesinformado->setDate(QDate(2025, 1, 1));
    // The report compares the 13th with the previous month, and January has no such month within
    // the year. The refusal is the only message expected.
    form.imprimirconsistencia();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Mês Inicial, Sem Dados de 13º do Mês Anterior")});
    form.done(0);
}

TEST_F(ProvisionWorkbenchTest, RecalculatingEveryoneChecksTheStartMonthAndAsks) {
    Tfopcprov form;
    form.show();
    // By default the calculation starts in January of the competence's year and the month is
    // locked; the second choice of iniciocalculos unlocks it.
    EXPECT_EQ(form.mesinformado->date(), QDate(2025, 1, 1));
    EXPECT_FALSE(form.mesinformado->isEnabled());
    EXPECT_EQ(form.funcionarios.recordCount(), 1);
    form.iniciocalculos->button(1)->click();
    EXPECT_TRUE(form.mesinformado->isEnabled());
    form.mesinformado->setDate(QDate(2025, 7, 1));
    // July lies after the June competence, so calcular returns false before asking anything.
    EXPECT_FALSE(form.calcular());
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("Informe Inicio Anterior ou Igual ao Mês e Ano em Cálculo")});
    form.mesinformado->setDate(QDate(2025, 5, 1));
    mensagens.clear();
    mensagens.answerNo();
    // A valid month leads to the question, and a no also returns false. The single message shows
    // that no success notice follows, and spr remains empty.
    EXPECT_FALSE(form.calcular());
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_TRUE(mensagens.shown().front().text.contains("A PARTIR DE 05/2025 PARA TODOS OS FUNCIONÁRIOS"));
    EXPECT_EQ(db.scalar("select count(*) from spr"), "0");
    mensagens.clear();
    mensagens.answerYes();
    // Starting in May writes two rows although ANA was admitted in April: the chosen month, not
    // the admission, sets the beginning.
    EXPECT_TRUE(form.calcular());
    EXPECT_EQ(mensagens.texts().back(), QString::fromUtf8("Cálculo da Provisão Efetuado Com Sucesso"));
    // May and June.
    EXPECT_EQ(db.scalar("select count(*) from spr where sprcod=1"), "2");
}

TEST_F(ProvisionWorkbenchTest, TheBalanceFormComputesTheChargesAndSaves) {
    const TrabalhadorDoSaldo t{1, "ANA", 2, "1.001", Money(), 1};
    Tfsalprov form(t, junho);
    form.show();
    // There is no June row yet, so gravar has to create one; the account given in t is expected in
    // its sprcta.
    EXPECT_FALSE(form.lida.existe);
    // 1.000,00 x 27,8 % = 278,00; x 8 % = 80,00.
    form.vlrferias->setValor(m("1000"));
    // Setting the value alone does not compute the charges. The handler for leaving the field
    // does, and is called directly here.
    form.vlrferiasSaida();
    EXPECT_EQ(form.inssferias->valor(), m("278"));
    EXPECT_EQ(form.fgtsferias->valor(), m("80"));
    form.vlrdecimo->setValor(m("0,45"));
    form.vlrdecimoSaida();
    // 0,1251 lies just above half a cent, so cutting off the decimals would give 0,12 and fail.
    EXPECT_EQ(form.inssdecimo->valor(), m("0,13")); // 0,1251 -> 0,13
    // "1.5" is no amount: refused with its caption, nothing written (it had gone out as 0).
    const Money fgts = form.fgtsdecimo->valor();
    // The text is set directly, past setValor, to reach the check made on saving. One bad field
    // must stop the whole row, as the empty table below shows.
    form.fgtsdecimo->setText("1.5");
    form.gravar();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em FGTS"});
    EXPECT_EQ(db.scalar("select count(*) from spr"), "0");
    // Putting the computed amount back makes the form valid again; the same form can be saved
    // after a refusal.
    form.fgtsdecimo->setValor(fgts);
    form.gravar();
    EXPECT_EQ(spr(1, "2025-06-01", "sfeant"), m("1000"));
    EXPECT_EQ(spr(1, "2025-06-01", "ifeant"), m("278"));
    EXPECT_EQ(db.scalar("select sprcta from spr where sprcod=1"), "1.001");
}

TEST_F(ProvisionWorkbenchTest, ADeactivatedRowShowsTheMessageAndStaysReadOnly) {
    // The 0 in sprsit marks the row as deactivated; the 10 in sfeant lets the test see that the
    // values are still loaded.
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprsit, sfeant) values (1, 1, '2025-05-01', 2, 0, 10)");
    const TrabalhadorDoSaldo t{1, "ANA", 2, "1.001", Money(), 1};
    Tfsalpro2 form(t, QDate(2025, 5, 1));
    form.show();
    // The message comes over the form once it is up, not while it is first being shown.
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // Saving is blocked from the start, before the message appears, so there is no moment at which
    // the row could be changed.
    EXPECT_FALSE(form.BitBtn1->isEnabled());
    QApplication::processEvents();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().front().startsWith(QString::fromUtf8("Provisão Desativada")));
    EXPECT_FALSE(form.campos["sfeant"]->isEnabled());
    EXPECT_FALSE(form.BitBtn1->isEnabled());
    EXPECT_EQ(form.campos["sfeant"]->valor(), m("10"));
    form.done(0);
}

// The competence's balance form likewise: a deactivated row keeps the form read-only and tells so once the
// form is up.
TEST_F(ProvisionWorkbenchTest, TheCompetencesBalanceFormOfADeactivatedRowIsReadOnly) {
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprsit, sfeant) values (1, 1, '2025-06-01', 2, 0, 10)");
    const TrabalhadorDoSaldo t{1, "ANA", 2, "1.001", Money(), 1};
    Tfsalprov form(t, junho);
    form.show();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // The message is queued during show and delivered here; without this call the list of messages
    // would still be empty.
    QApplication::processEvents();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().front().startsWith(QString::fromUtf8("Provisão Desativada")));
    EXPECT_FALSE(form.vlrferias->isEnabled());
    EXPECT_FALSE(form.BitBtn1->isEnabled());
    EXPECT_EQ(form.vlrferias->valor(), m("10"));
    form.done(0);
}

TEST_F(ProvisionWorkbenchTest, AnEarlierMonthsFormFillsTheMonthAndTheFinalBalance) {
    const TrabalhadorDoSaldo t{1, "ANA", 2, "1.001", Money(), 1};
    Tfsalpro2 form(t, QDate(2025, 5, 1));
    form.show();
    form.campos["sfeant"]->setValor(m("1000"));
    // The argument false selects the vacation fields. INSS is computed from the previous balance:
    // 1.000,00 x 27,8 % = 278,00.
    form.valorSaida(false);
    EXPECT_EQ(form.campos["ifeant"]->valor(), m("278"));
    // These two starting values tell the cases apart: 5 must be replaced, because its previous
    // balance is 1.000,00, while 7 must survive, because the FGTS balance is set to zero next.
    form.campos["sfeprv"]->setValor(m("5"));
    form.campos["ffeprv"]->setValor(m("7"));
    form.campos["ffeant"]->setValor(m("0"));
    form.entrarnomes(false);
    // 1.000,00 / 12 = 83,33; 278,00 / 12 = 23,17 (23,1666); a zero "Anterior" keeps the month's value.
    EXPECT_EQ(form.campos["sfeprv"]->valor(), m("83,33"));
    EXPECT_EQ(form.campos["ifeprv"]->valor(), m("23,17"));
    EXPECT_EQ(form.campos["ffeprv"]->valor(), m("7"));
    // The final balance adds the previous balance and the month, 1.000,00 + 83,33 = 1.083,33, so
    // it has to run after the month has been filled.
    form.entrarnosaldo(false);
    EXPECT_EQ(form.campos["sfeatu"]->valor(), m("1083,33"));
    // The bad text is in a 13th field, while the vacation fields are valid: saving checks both
    // groups and writes neither.
    form.campos["sdeant"]->setText("1.5");
    form.gravar();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em VALOR"});
    EXPECT_EQ(db.scalar("select count(*) from spr"), "0");
    form.campos["sdeant"]->setValor(Money());
    form.gravar();
    EXPECT_EQ(spr(1, "2025-05-01", "sfeatu"), m("1083,33"));
    EXPECT_EQ(spr(1, "2025-05-01", "ifeprv"), m("23,17"));
}

TEST_F(ProvisionWorkbenchTest, CommandsFollowTheListInUseAndEscWalksBack) {
    Tfrelprov form;
    form.show();
    QApplication::processEvents();
    // Until the lists are entered no row is in use, so the list commands and the deletion are
    // disabled.
    for (QAction* a : form.opcoesdisponiveis)
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(form.excluirprovisoes->isEnabled());
    ASSERT_EQ(form.opcoesdisponiveis.size(), 8);
    // Escape: provision grid -> workers -> centres -> month field -> closes.
    EXPECT_FALSE(voltarnasgrades(form.RxDBGrid2, form.mesinformado, {form.RxDBGrid1, form.RxDBGrid3, form.RxDBGrid2}));
    // A false result means that the form stays open. True comes from the month field, the last
    // step back, and tells the caller to close. The grids are passed from the outermost list to
    // the innermost.
    EXPECT_FALSE(voltarnasgrades(form.opcao, form.mesinformado, {form.RxDBGrid1, form.RxDBGrid3, form.RxDBGrid2}));
    EXPECT_TRUE(voltarnasgrades(form.mesinformado, form.mesinformado, {form.RxDBGrid1, form.RxDBGrid3, form.RxDBGrid2}));
    form.done(0);
}

// On show the competence's indices and the establishment are opened, and closed with the form; a title
// click orders the worker list by that column (BRUNO, admitted first, comes first by "Admissão").
TEST_F(ProvisionWorkbenchTest, ShowOpensTheMonthsIndicesAndATitleClickSortsTheWorkers) {
    // Matching on the month updates a row that is already there instead of adding a second, which
    // would upset the count of one below.
    db.exec("update or insert into ime (indmac) values ('2025-06-01') matching (indmac)");
    funcionario(2, "BRUNO", "2000.00", QDate(2024, 1, 15));
    mensal(2, "BRUNO", junho, 0, 0, 0, "1.001", 2, "2024-01-15");
    Tfrelprov form;
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(tdm.indices.isOpen());
    EXPECT_EQ(tdm.indices.recordCount(), 1);
    EXPECT_EQ(tdm.indices.field("indmac").asDate(), junho);
    ASSERT_TRUE(tdm.empresas.isOpen());
    EXPECT_EQ(tdm.empresas.field("empnom").asString(), "EMPRESA MODELO LTDA");
    EXPECT_EQ(tdm.empresas.field("emppfp").asMoney(), m("20,00"));
    form.nivel->setCurrentIndex(1);
    ASSERT_TRUE(form.entrarnasgrades());
    // The names are read through the grid's model, so the test sees the order shown to the user.
    // The lambda reads afresh on each call and can be used again after each click.
    const auto nomes = [&] {
        QStringList n;
        Dataset& f = form.listas.funcionarios;
        for (int r = 0; r < f.recordCount(); ++r)
            n << form.RxDBGrid3->model()->index(r, 0).data().toString();
        return n;
    };
    EXPECT_EQ(nomes(), QStringList({"ANA", "BRUNO"}));
    // Emitting the header's signal stands for a click on the second column. The first click sorts
    // upwards, 15/01/2024 before 10/04/2025, and the second click on the same title reverses the
    // order.
    emit form.RxDBGrid3->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nomes(), QStringList({"BRUNO", "ANA"}));
    emit form.RxDBGrid3->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(nomes(), QStringList({"ANA", "BRUNO"}));
    // The indices and establishment tables belong to tdm, which outlives the form, so closing the
    // form has to close them explicitly.
    form.done(0);
    EXPECT_FALSE(tdm.indices.isOpen());
    EXPECT_FALSE(tdm.empresas.isOpen());
}
