/*
 * Drives the INSS, income-tax and monthly-index windows against a test database and checks both
 * what the user sees and what the rows hold afterwards. The fixture fills March 2024 with four
 * INSS bands and one row of indices. A test opens a form, types into its fields, sets the answer
 * to the coming question in mensagens and calls the click handler directly. The result is read
 * back through db as text, so amounts are compared to the last stored decimal. Updates made
 * through db behind an open form play the other user, and triggers that raise an exception play
 * the failing write.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "registries/legaltables/income_tax_table_form.h"
#include "registries/legaltables/inss_table_form.h"
#include "registries/legaltables/legal_table_fields.h"
#include "registries/legaltables/monthly_indices_form.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/frame/tools/tools_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Shared starting point for the form tests. The forms take their month from atual() and their data
// from tdm, so the rows and the current month must be in place before a test builds a form.
class LegalTableForms : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        // Many checks query ins, irf or ime without a month filter, which works only because the
        // tables start out empty here.
        db.clearLegalTables();
        atual().competenciaatual = QDate(2024, 3, 1);
        // Four bands are the most the INSS table takes, so an insert is refused from the start and
        // the tests that save a band change an existing one.
        for (auto [faixa, limite, taxa] : {std::tuple{1, "1412.00", "7.5"},
                                           {2, "2666.68", "9"},
                                           {3, "4000.03", "12"},
                                           {4, "7786.02", "14"}})
            db.exec(
                QString("insert into ins (insmac, insfxa, insval, insper) values ('2024-03-01', %1, %2, %3)")
                    .arg(faixa)
                    .arg(limite)
                    .arg(taxa));
        // pgtoaq is left out, so saving the indices would first ask about the absent advance date;
        // tests that want no such question set it. The 528 in indvad is there to show which saves
        // reset it and which leave it alone.
        db.exec("insert into ime (indmac, indsf1, indqt1, indmin, indmir, indirf, indvad, indsal, pgtosm, "
                "indhmt) "
                "values ('2024-03-01', 1819.26, 62.04, 10, 10, 189.59, 528, 1412, '2024-04-05', 220.5)");
        // Triggers created later in the tests raise this exception by name, so it has to exist
        // before them.
        db.exec("create exception ex_teste_falha 'falha de teste'");
    }
    // Keyboard focus is granted only inside the active window, so the window is shown and
    // activated first; the pending events are then run so that hasFocus() already answers
    // correctly when this returns.
    void focar(QWidget* janela, QWidget* campo) {
        janela->show();
        QApplication::setActiveWindow(janela);
        campo->setFocus();
        QApplication::processEvents();
    }
    // Gives the title of the first error window shown, or an empty string when there was none.
    // Refusals and questions have another kind and are not found here, which lets a test tell a
    // refused save from a failed one.
    QString erro() const {
        for (const auto& s : mensagens.shown())
            if (s.kind == "error") return s.title;
        return {};
    }
};

// Rows of tdm.inss count from 0 while bands count from 1: row 1 is band 2. Deleting there removes
// bands 2, 3 and 4 and leaves one row whose highest band is 1, hence the "1 1" at the end.
TEST_F(LegalTableForms, InssFormRefusesAFifthBandAndDeletesFromTheSelectedBandUp) {
    Tfcadinss f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "TABELA DE INSS (MARCO/2024)");
    EXPECT_EQ(f.tetosalariofamilia->text(), "1.819,26");
    EXPECT_EQ(f.minimoinss->text(), "10,00");
    EXPECT_FALSE(f.complementares->isEnabled());
    ASSERT_EQ(tdm.inss.recordCount(), 4);
    EXPECT_EQ(f.vvalor->text(), "1.412,00"); // the current band in the editors

    // The new band is proposed as the number after the last one, 4 + 1 = 5, even though saving it
    // will be refused. The limit of four is enforced on save, not on insert.
    f.inserirClick();
    EXPECT_EQ(f.vfaixa->valor(), 5);
    EXPECT_EQ(f.vvalor->text(), "0,00");
    f.vvalor->setText("9000,00");
    f.vpercentual->setText("15");
    f.gravarClick();
    // The refusal is the single message, so the check runs before the confirmation question.
    EXPECT_EQ(mensagens.texts(), QStringList{"Máximo Atualmente É 04 Faixas"});
    EXPECT_EQ(db.scalar("select count(*) from ins"), "4");

    // Deleting needs the grid's focus.
    focar(&f, f.vvalor);
    // With the focus in an editor the click does nothing, although a band is selected. The same
    // row and the same call delete below, once the grid has the focus.
    tdm.inss.setRow(1);
    f.excluirClick();
    EXPECT_EQ(db.scalar("select count(*) from ins"), "4");
    focar(&f, f.RxDBGrid1);
    tdm.inss.setRow(1);
    mensagens.clear();
    mensagens.answerYes();
    f.excluirClick();
    // The middle of the question is not checked, only its fixed beginning and its warning about
    // the bands above.
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_TRUE(mensagens.shown()[0].text.startsWith("Confirma Excluir a Faixa Selecionada "));
    EXPECT_TRUE(mensagens.shown()[0].text.endsWith("As Faixas Subsequentes Também Serão Excluidas"));
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(insfxa) from ins"), "1 1");
    EXPECT_EQ(tdm.inss.recordCount(), 1);
}

// A No leaves the row and the typed text as they were, so the second click saves the same 7.786,03
// without typing it again.
TEST_F(LegalTableForms, InssBandSaveAsksWithNoByDefaultAndWritesOnYes) {
    Tfcadinss f;
    f.show();
    // Row 3 is band 4, the last one: its limit has no band above it to stay under, so 7.786,03
    // passes the order check.
    tdm.inss.setRow(3);
    f.alterarClick();
    EXPECT_EQ(f.vfaixa->valor(), 4);
    f.vvalor->setText("7.786,03");
    mensagens.answerNo();
    f.gravarClick();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    EXPECT_TRUE(
        mensagens.shown()[0].text.startsWith("ATENÇÃO - TODOS OS CÁLCULOS EFETUADOS SERÃO EXCLUÍDOS PARA"));
    // Joining the number to an empty text makes the database return it with its four stored
    // decimals.
    EXPECT_EQ(db.scalar("select insval || '' from ins where insfxa=4"), "7786.0200");

    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(db.scalar("select insval || ' ' || insper from ins where insfxa=4"), "7786.0300 14.0000");
    // Saving reads the list again, which could move it to the first row; it must come back to band
    // 4.
    EXPECT_EQ(tdm.inss.field("insfxa").asInteger(), 4); // the list stands on the saved band
}

// Two workstations on one band: the other's committed change refuses this save, with nothing written
// and what was typed left in the editors; the band read again is saved, only in the column typed.
TEST_F(LegalTableForms, ABandSaveOverABandChangedByAnotherUserIsRefused) {
    Tfcadinss f;
    f.show();
    tdm.inss.setRow(3);
    f.alterarClick();
    // Runs after alterarClick has read the band, so the form still holds 14 for the rate. The rate
    // is changed here and the limit is typed below: the save is refused although the two users
    // touched different columns.
    db.exec("update ins set insper=15 where insfxa=4");
    f.vvalor->setText("7.786,03");
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_TRUE(mensagens.saw("Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"));
    // A changed row is reported as a plain message, not as an error window, and the transaction
    // must still be closed.
    EXPECT_EQ(erro(), "");
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(f.vvalor->text(), "7.786,03");
    EXPECT_EQ(db.scalar("select insval || ' ' || insper from ins where insfxa=4"), "7786.0200 15.0000");

    // The list still holds the band as read before the other change. Without the refresh,
    // alterarClick would start again from the old rate and the save would be refused once more.
    tdm.inss.refresh();
    tdm.inss.setRow(3);
    f.alterarClick();
    EXPECT_EQ(f.vpercentual->text(), "15,00");
    f.vvalor->setText("7.786,03");
    mensagens.clear();
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_FALSE(mensagens.saw("Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"));
    // The rate stays at the other user's 15 because this form typed only the limit.
    EXPECT_EQ(db.scalar("select insval || ' ' || insper from ins where insfxa=4"), "7786.0300 15.0000");
}

// sairdovalor() is the check made on leaving the limit field; false means the value was not
// accepted. Esc has to get past it, because a user who gives up an insert would otherwise be held
// by a field that still contains 0.
TEST_F(LegalTableForms, LeavingTheInssLimitComplainsUnlessEscWasPressed) {
    Tfcadinss f;
    f.show();
    f.inserirClick();
    f.vvalor->setText("0");
    EXPECT_FALSE(f.sairdovalor());
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe o Valor Máximo da Faixa"});

    // Esc in the field goes back to the grid without the complaint; Esc in the grid closes.
    focar(&f, f.vvalor);
    mensagens.clear();
    // sendEvent delivers the key at once and does not take ownership, so an event on the stack
    // will do. The events processed afterwards let a complaint caused by the focus change appear
    // before the check that there is none.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.vvalor, &esc);
    QApplication::processEvents();
    EXPECT_TRUE(mensagens.shown().isEmpty());
    EXPECT_TRUE(f.RxDBGrid1->hasFocus());
    EXPECT_TRUE(f.isVisible());
    // A new event is built because the first one keeps its accepted flag from the earlier
    // delivery.
    QKeyEvent esc2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.RxDBGrid1, &esc2);
    EXPECT_FALSE(f.isVisible());
}

// One trigger covers both halves of the test, since it fires before an update and before a delete.
// Both paths must end with the error window, no open transaction and the rows as they were.
TEST_F(LegalTableForms, AFailedInssWriteRollsBackAndShowsTheErrorWindow) {
    db.exec(
        "create trigger t_teste_ins for ins before update or delete as begin exception ex_teste_falha; end");
    Tfcadinss f;
    focar(&f, f.RxDBGrid1);
    mensagens.answerYes();
    // No alterarClick is needed: the editors already show band 1. Its new limit, 1500, lies below
    // band 2's 2666.68, so the checks pass and the failure comes from the database.
    f.vvalor->setText("1500");
    f.gravarClick();
    EXPECT_EQ(erro(), "ucadinss");
    EXPECT_FALSE(tdm.zco.inTransaction());

    // The deletion is guarded too.
    mensagens.clear();
    // The messages were cleared just above because erro() returns the first error and would
    // otherwise find the one from the save. The grid needs the focus again for the deletion to
    // start.
    focar(&f, f.RxDBGrid1);
    mensagens.answerYes();
    f.excluirClick();
    EXPECT_EQ(erro(), "ucadinss");
    EXPECT_EQ(db.scalar("select count(*) from ins"), "4");
    EXPECT_TRUE(f.isVisible());
}

// The complement window is built on the band form and hands the saved values back to it. It reads
// the same ime row that the other forms use, so its save must stay within its own columns.
TEST_F(LegalTableForms, InssComplementsAreSavedAndCopiedBack) {
    Tfcadinss f;
    f.show();
    Tfinscmp c(&f);
    EXPECT_EQ(c.windowTitle(), "  COMPLEMENTO INSS");
    EXPECT_EQ(c.quotasalariofamilia->text(), "62,04");
    c.teto2salariofamilia->setText("2.000,50");
    c.minimoinss->setText("29");
    mensagens.answerYes();
    c.gravarClick();
    // Two fields were typed. indsf1 was not and keeps 1819.26, and indvad, which belongs to the
    // income-tax complement, keeps 528.
    EXPECT_EQ(db.scalar("select indsf1 || ' ' || indsf2 || ' ' || indmin || ' ' || indvad from ime"),
              "1819.2600 2000.5000 29.0000 528.0000");
    // The band form shows the new values without being opened again, and in display format: the
    // typed 29 appears as 29,00.
    EXPECT_EQ(f.teto2salariofamilia->text(), "2.000,50");
    EXPECT_EQ(f.minimoinss->text(), "29,00");
}

// Both income-tax windows rewrite a value before storing it: a negative deduction becomes 0 and
// the additional deduction is always 0. The test follows each from the field to the row and back
// to the screen.
TEST_F(LegalTableForms, IncomeTaxFormWritesANegativeDeductionAsZeroAndTheComplements) {
    Tfcadirf f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "TABELA DE IMPOSTO DE RENDA (MARCO/2024)");
    EXPECT_EQ(f.adicional->text(), "528,00");
    // The income-tax table starts empty, so the first band proposed is 1.
    f.inserirClick();
    EXPECT_EQ(f.vfaixa->valor(), 1);
    f.vvalor->setText("2259,20");
    // A rate of 0 is accepted here, while the INSS check asks for a rate above 0.
    f.vpercentual->setText("0");
    f.vdeducao->setText("-5");
    mensagens.answerYes();
    f.gravarClick();
    EXPECT_EQ(db.scalar("select irffxa || ' ' || irfval || ' ' || irfded from irf"), "1 2259.2000 0.0000");
    EXPECT_EQ(tdm.irf.recordCount(), 1);
    // The editor shows the stored 0,00 after the save, no longer the typed -5.
    EXPECT_EQ(f.vdeducao->text(), "0,00");

    Tfirfcmp c(&f);
    EXPECT_EQ(c.dependenteirf->text(), "189,59");
    // The row still holds 528, as the band form showed above, but this window shows 0,00 in a
    // disabled field, which is the value it will write.
    EXPECT_EQ(c.adicional->text(), "0,00");
    EXPECT_FALSE(c.adicional->isEnabled());
    // "1.5" is no amount: refused with its caption before the question, nothing written.
    c.minimoirf->setText("1.5");
    mensagens.clear();
    c.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Mínimo de Retenção"});
    EXPECT_EQ(db.scalar("select indmir || '' from ime"), "10.0000");
    c.minimoirf->setText("10,00");
    c.dependenteirf->setText("189,60");
    mensagens.answerYes();
    c.gravarClick();
    // indvad went from 528 to 0 though nobody typed it, and indsf1 was left alone.
    EXPECT_EQ(db.scalar("select indirf || ' ' || indvad || ' ' || indsf1 from ime"),
              "189.6000 0.0000 1819.2600");
    EXPECT_EQ(f.adicional->text(), "0,00");
    EXPECT_EQ(f.dependenteirf->text(), "189,60");
}

// What the database's rules refuse in a band (a rate below 0 % or above 100 %, a negative limit) is
// refused by both band forms on its field, in Portuguese, before the question; so is a negative
// income-tax complement. Nothing is written.
TEST_F(LegalTableForms, WhatTheRulesRefuseInABandIsRefusedOnItsField) {
    const QString aliquota = "A Alíquota da Faixa Deve Estar Entre 0% e 100%";
    const QString limite = "O Limite da Faixa Não Pode Ser Negativo";
    // Each case breaks a single rule and is otherwise acceptable, so the message can come from
    // that rule alone. 100,01 is one hundredth above the highest rate allowed. campo is the object
    // name of the editor that must receive the focus.
    const struct {
        bool inss;
        QString ate, percentual, mensagem, campo;
    } casos[] = {
        {true, "7.786,03", "-1", aliquota, "vpercentual"},   {true, "7.786,03", "100,01", aliquota, "vpercentual"},
        {true, "-7.786,03", "14", limite, "vvalor"},          {false, "2259,20", "-7,5", aliquota, "vpercentual"},
        {false, "2259,20", "101", aliquota, "vpercentual"},  {false, "-2259,20", "7,5", limite, "vvalor"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.ate + " " + c.percentual).toStdString());
        mensagens.clear();
        // Held through the common base of both forms so that the typing and the checks are written
        // once. The form is destroyed at the end of each round, and the next case begins with
        // fresh editors.
        std::unique_ptr<FormularioDeFaixas> f;
        if (c.inss) {
            f = std::make_unique<Tfcadinss>();
            f->show();
            // The four INSS bands are already there, so this form can only change one; the
            // income-tax table is empty, so that form inserts.
            tdm.inss.setRow(3);
            f->alterarClick();
        } else {
            f = std::make_unique<Tfcadirf>();
            f->show();
            f->inserirClick();
        }
        f->vvalor->setText(c.ate);
        f->vpercentual->setText(c.percentual);
        f->gravarClick();
        // Exactly one message means the confirmation question was never reached.
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
        // focusWidget() remembers the child that last received setFocus even if the window is not
        // active, so focar() is not needed here. It may be null, hence the fallback to an empty
        // name.
        EXPECT_EQ(f->focusWidget() ? f->focusWidget()->objectName() : QString(), c.campo);
        EXPECT_EQ(db.scalar("select insval || ' ' || insper from ins where insfxa=4"), "7786.0200 14.0000");
        EXPECT_EQ(db.scalar("select count(*) from irf"), "0");
    }
    // The complement window has its own check with one message for all its amounts, so it is
    // tested apart from the bands.
    Tfcadirf f;
    f.show();
    Tfirfcmp c(&f);
    c.minimoirf->setText("-10");
    mensagens.clear();
    c.gravarClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList{"O Mínimo de Retenção e os Descontos do Imposto de Renda Não Podem Ser Negativos"});
    EXPECT_EQ(db.scalar("select indmir || '' from ime"), "10.0000");
}

// March already has its ime row, so the save is an update and meets the trigger.
TEST_F(LegalTableForms, AFailedIncomeTaxComplementKeepsTheWindowOpen) {
    db.exec("create trigger t_teste_ime for ime before update as begin exception ex_teste_falha; end");
    Tfcadirf f;
    f.show();
    Tfirfcmp c(&f);
    c.show();
    c.minimoirf->setText("20");
    mensagens.answerYes();
    c.gravarClick();
    EXPECT_EQ(erro(), "uirfcmp");
    EXPECT_TRUE(c.isVisible());
    // The field keeps "20" as typed, not "20,00": a failed save does not reload the window.
    EXPECT_EQ(c.minimoirf->text(), "20");
    EXPECT_FALSE(tdm.zco.inTransaction());
    // The values are copied to the band form only after the write succeeds.
    EXPECT_EQ(f.minimoirf->text(), "10,00");
}

TEST_F(LegalTableForms, MonthlyIndicesFormLoadsChecksAndSaves) {
    Tfcadime f;
    // The later hasFocus() check needs an active window, so the form is opened through focar().
    focar(&f, f.salariominimo);
    EXPECT_EQ(f.windowTitle(), "CADASTRO DE ÍNDICES MENSAIS (MARCO/2024)");
    EXPECT_EQ(f.salariominimo->text(), "1.412,00");
    EXPECT_EQ(f.pgtosm->data().value(), QDate(2024, 4, 5));
    f.salariominimo->setText("1.412,555"); // rounded to the cents the field shows
    // Ten days is below the minimum of 15, so 15 is both stored and shown after the save.
    f.indado->setText("10");
    f.mensagem1->setText("FELIZ ANIVERSARIO");
    f.ind_mtt->setCurrentIndex(1);
    f.ind_mda->setCurrentIndex(0);
    // An advance date inside March avoids the question about leaving it out, so the question met
    // below is the one about the late payment.
    f.pgtoaq->setData(QDate(2024, 3, 20));
    f.pgtosm->setData(QDate(2024, 4, 6)); // April 2024 starts on a Monday: the limit is the 5th
    mensagens.answerNo();
    f.gravarClick();
    EXPECT_TRUE(mensagens.saw("Confirma a Data do Pagamento Mensal Superior a 5 Dias Úteis?"));
    EXPECT_FALSE(mensagens.shown().back().defaultYes); // No is the default
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.pgtosm->hasFocus());
    // The No must have stopped the save before anything was written: 1412 is still the old wage,
    // and 15 is what indado already held.
    EXPECT_EQ(db.scalar("select indado || '' from ime"), "15");
    EXPECT_EQ(db.scalar("select indsal || '' from ime"), "1412.0000");

    mensagens.answerYes();
    f.gravarClick();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.indado->text(), "15");
    // The wage 1.412,555 is stored as 1412.56. The "10" is two columns side by side, indmtt 1 and
    // indmda 0, matching the indexes chosen in the combo boxes. indsf1 and indhmt come through
    // unchanged.
    EXPECT_EQ(
        db.scalar(
            "select indsal || ' ' || indado || ' ' || indmea || ' ' || indmtt || indmda || ' ' || pgtoaq "
            "|| ' ' || pgtosm || ' ' || indsf1 || ' ' || indhmt from ime"),
        "1412.5600 15 FELIZ ANIVERSARIO 10 2024-03-20 2024-04-06 1819.2600 220.5000");
}

TEST_F(LegalTableForms, MonthlyIndicesOfANewMonthStartFromTheDefaults) {
    // Set before the form is built, since the form loads the month that is current at that time.
    // June has no ime row.
    atual().competenciaatual = QDate(2024, 6, 1);
    Tfcadime f;
    focar(&f, f.salariominimo);
    EXPECT_EQ(f.ind_mtt->currentIndex(), 1);
    EXPECT_EQ(f.salariominimo->text(), "0,00");
    EXPECT_EQ(f.pgtosm->data().value(), QDate());
    // Neither date is filled in, yet only the advance date is asked about: it is checked first,
    // and a No ends the save there.
    mensagens.answerNo();
    f.gravarClick();
    EXPECT_TRUE(mensagens.saw("Confirma Prosseguir Sem Informação da Data do Adiantamento Quinzenal?"));
    EXPECT_EQ(db.scalar("select count(*) from ime where indmac='2024-06-01'"), "0");
    EXPECT_TRUE(f.pgtoaq->hasFocus());
    f.pgtoaq->setData(QDate(2024, 6, 14));
    mensagens.clear();
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a Data do Pagamento Mensal"});
    // July 2024 starts on a Monday, so the 5th is the last day without the late-payment question
    // and the row is written straight away.
    f.pgtosm->setData(QDate(2024, 7, 5));
    f.gravarClick();
    EXPECT_EQ(db.scalar("select pgtosm || ' ' || indado from ime where indmac='2024-06-01'"),
              "2024-07-05 15");
}

TEST_F(LegalTableForms, AFailedIndicesWriteRollsBackAndKeepsTheForm) {
    db.exec("create trigger t_teste_ime for ime before update as begin exception ex_teste_falha; end");
    Tfcadime f;
    f.show();
    f.salariominimo->setText("1500");
    // With this date and the row's payment on 5 April, which is the limit itself, no question
    // comes up and no answer has to be set.
    f.pgtoaq->setData(QDate(2024, 3, 20));
    f.gravarClick();
    EXPECT_EQ(erro(), "ucadime");
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.salariominimo->text(), "1500");
    EXPECT_EQ(db.scalar("select indsal || '' from ime"), "1412.0000");
}

// Two workstations on one month: the other's committed change to an index refuses this save, with
// nothing written and what was typed left on the form; opened again, the form saves over the row as
// it now is, and a complement changed meanwhile by another form stays.
TEST_F(LegalTableForms, AnIndicesSaveOverAMonthChangedByAnotherUserIsRefused) {
    {
        // The block destroys the first form before the second one opens and reads the row again.
        Tfcadime f;
        focar(&f, f.salariominimo);
        // Comes after the form has loaded. The column changed, indmip, is not the one typed below,
        // and the save is still refused.
        db.exec("update ime set indmip=20 where indmac='2024-03-01'");
        f.salariominimo->setText("1.500,00");
        f.pgtoaq->setData(QDate(2024, 3, 20));
        f.gravarClick();
        EXPECT_EQ(mensagens.texts(), QStringList{"Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"});
        EXPECT_EQ(erro(), "");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.salariominimo->text(), "1.500,00");
        EXPECT_FALSE(tdm.zco.inTransaction());
        // Joining a null to a text gives null for the whole result, so coalesce puts a word in its
        // place.
        EXPECT_EQ(db.scalar("select indsal || ' ' || indmip || ' ' || coalesce(pgtoaq, 'null') from ime"),
                  "1412.0000 20.0000 null");
    }
    Tfcadime g;
    focar(&g, g.salariominimo);
    EXPECT_EQ(g.minimopis->text(), "20,00");
    // indsf1 is a complement, which this form neither writes nor compares. The change therefore
    // does not block the save, and 1900 is still there at the end.
    db.exec("update ime set indsf1=1900 where indmac='2024-03-01'");
    g.salariominimo->setText("1.500,00");
    g.pgtoaq->setData(QDate(2024, 3, 20));
    mensagens.clear();
    g.gravarClick();
    // No message at all: neither a refusal nor a question stood in the way.
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(db.scalar("select indsal || ' ' || indmip || ' ' || pgtoaq || ' ' || indsf1 from ime"),
              "1500.0000 20.0000 2024-03-20 1900.0000");
}

// An amount typed with a letter is refused on its field, never stored as 0.
TEST_F(LegalTableForms, AnIndexTypedWithALetterIsRefusedOnItsField) {
    Tfcadime f;
    focar(&f, f.salariominimo);
    // The refusal names the caption of the field, moves the focus there and comes before any
    // write, so the rest of the form stays as typed.
    f.minimopis->setText("12a,50");
    f.pgtoaq->setData(QDate(2024, 3, 20));
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Valor Mínimo Guia de Pis"});
    EXPECT_TRUE(f.minimopis->hasFocus());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(db.scalar("select indmip || '' from ime"), "0.0000");
}

TEST_F(LegalTableForms, TheTaxTableViewShowsTheMonthsThreeTablesAndComplements) {
    db.exec(
        "insert into irf (irfmac, irffxa, irfval, irfper, irfded) values ('2024-03-01', 1, 2259.20, 0, 0)");
    db.exec("insert into irf (irfmac, irffxa, irfval, irfper, irfded) values ('2024-03-01', 2, 2826.65, 7.5, "
            "169.44)");
    // A band of April, there to show that the view filters by month: the count below stays at 2.
    db.exec("insert into irf (irfmac, irffxa, irfval) values ('2024-04-01', 1, 1)");
    db.exec(
        "insert into irp (irpmac, irpfxa, irpval, irpper, irpded) values ('2024-03-01', 1, 7640.80, 0, 0)");
    {
        Tfirfins v;
        v.show();
        EXPECT_EQ(v.windowTitle(), "TABELAS DE IMPOSTO DE RENDA E INSS (MARCO/2024)");
        EXPECT_EQ(tdm.irf.recordCount(), 2);
        EXPECT_EQ(tdm.inss.recordCount(), 4);
        EXPECT_EQ(tdm.irp.recordCount(), 1);
        // Model positions count from 0 as (row, column): (1, 3) is the deduction of band 2,
        // 169.44, and (1, 1) its limit. In the INSS grid (3, 2) is the rate of band 4.
        const QAbstractItemModel* irf = v.gradeirf->model();
        EXPECT_EQ(irf->headerData(3, Qt::Horizontal).toString(), "Dedução");
        EXPECT_EQ(irf->data(irf->index(1, 3)).toString(), "169,44");
        EXPECT_EQ(irf->data(irf->index(1, 1)).toString(), "2.826,65");
        EXPECT_EQ(v.gradeinss->model()->data(v.gradeinss->model()->index(3, 2)).toString(), "14,00");
        EXPECT_EQ(v.dependenteirf->text(), "189,59");
        EXPECT_EQ(v.tetosalariofamilia->text(), "1.819,26");
        EXPECT_FALSE(v.complementosirf->isEnabled());
        // Closing the view closes the irf and inss datasets but leaves irp open, so code that uses
        // irp afterwards finds it already open.
        v.close();
        EXPECT_FALSE(tdm.irf.isOpen());
        EXPECT_FALSE(tdm.inss.isOpen());
        EXPECT_TRUE(tdm.irp.isOpen());
    }
}

TEST_F(LegalTableForms, TheMenuItemsOpenTheTablesTheIndicesBehindTheGuard) {
    // The modules go into a registry that abrirModuloDoItem looks up by item name, so they must be
    // registered first; limparModulos() at the end empties it for the tests that follow.
    registrarModulosDoMenu();
    for (const char* item : {"indices", "cadastroinss", "cadastroimprenda", "provdescontos",
                             "cadastroempresas", "cadastroempregadores"})
        EXPECT_TRUE(moduloRegistrado(item)) << item;

    // True comes back although the guard stopped the form, so the result does not tell whether a
    // window opened.
    EXPECT_TRUE(abrirModuloDoItem("indices")); // no current establishment
    EXPECT_TRUE(mensagens.saw("Pressione [F7] Para Selecionar Uma Empresa"));

    QString titulo;
    {
        // The driver must exist before the call below, because that call blocks while the dialog
        // is open. The callback notes the title and rejects the dialog, which lets the call
        // return. The cast relies on the window being a QDialog.
        ModalDriver fechar([&](QWidget* w) {
            titulo = w->windowTitle();
            static_cast<QDialog*>(w)->reject();
        });
        abrirModuloDoItem("cadastroinss");
    }
    EXPECT_EQ(titulo, "TABELA DE INSS (MARCO/2024)");
    // After closing, the global pointer to the form is null again and the band list is closed, so
    // the item can be opened anew.
    EXPECT_EQ(fcadinss, nullptr);
    EXPECT_FALSE(tdm.inss.isOpen());
    limparModulos();
}

} // namespace
