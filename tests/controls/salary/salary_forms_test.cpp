// The salary controls' forms offscreen, answering through the scripted message service: the salary
// tables' registry, the change form with its undo, the correction and the transfer, and the menu items.
#include "controls/controls_menu.h"
#include "controls/salary/positions_forms.h"
#include "controls/salary/cost_centre_transfer_form.h"
#include "controls/salary/salary_change_forms.h"
#include "controls/salary/salary_changes.h"
#include "controls/salary/salary_correction_form.h"
#include "controls/salary/salary_raise_forms.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "controls/salary/salary_tables.h"

#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xlsxwriter.h>

#include <memory>

namespace {

// Works the forms by setting their fields and calling their click handlers, then compares the
// messages shown and the rows in the database. Answers to questions and text prompts are queued in
// mensagens before the click that will ask for them. The change form Tfcadccs is built on an open
// Tfcecasa list and uses its funcionarios and historico datasets, so those tests begin with
// lista(). The correction, transfer, import, raise sheet and positions forms are opened without a
// list.
class SalaryForms : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 10, '1.01', 'VENDAS', 2, 0)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 11, '1.02', 'FABRICA', 2, 1)");
        db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 7, 'VENDEDOR', '521110')");
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2020, 1, 6)).salary("1000.0000").insert(db);
        db.exec("update fun set funpcc=10, functa='1.01', centro='VENDAS', funcar=7, funcbo='521110', "
                "funcao='VENDEDOR', funcon=0 where funemp=21 and funcod=1");
    }
    // The registered modules are cleared before the base class shuts down, so those added by the
    // menu test do not carry over into the next one.
    void TearDown() override {
        limparModulos();
        SalaryControlsTest::TearDown();
    }
    // Pending events run before the list is handed over. The caller owns it and must keep it alive
    // longer than a Tfcadccs built on it, which declaring the form after the list ensures.
    std::unique_ptr<Tfcecasa> lista() {
        auto f = std::make_unique<Tfcecasa>();
        f->show();
        processar();
        return f;
    }
};

// A change refused as "Nenhum Ajuste Efetuado" leaves the list on the worker it was opened from.
TEST_F(SalaryForms, TheListKeepsItsPlaceAfterAChangeWithNothingChanged) {
    for (int codigo : {2, 3})
        Worker(21, codigo).employer(3).name(codigo == 2 ? "BRUNO" : "CARLA").admitted(QDate(2020, 1, 6))
            .salary("1500.0000").insert(db);
    auto l = lista();
    ASSERT_EQ(l->funcionarios.recordCount(), 3);
    // Worker 2 is in the middle by code and by name, so a list that jumped to its first or last
    // row would be noticed.
    ASSERT_TRUE(l->funcionarios.locate("funcod", {2}));
    // Queued before atualizarClick because the change form opens and closes inside that call. The
    // timer fires while the form is up, when fcadccs points to it.
    QTimer::singleShot(0, [] {
        ASSERT_NE(fcadccs, nullptr);
        fcadccs->gravarClick();
    });
    l->atualizarClick();
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Os Valôres Originais Não Foram Modificados. Nenhum Ajuste Efetuado"});
    EXPECT_EQ(l->funcionarios.field("funcod").asInteger(), 2);
    // The dataset can sit on the right worker while the grid highlights another, so both places
    // are compared.
    EXPECT_EQ(l->RXDBGrid1->currentIndex().row(), l->funcionarios.row());
}

TEST_F(SalaryForms, TheChangeFormRefusesAnEqualSalaryAndSavesAUnionChangeWithoutHistory) {
    auto l = lista();
    ASSERT_EQ(l->funcionarios.recordCount(), 1);
    {
        Tfcadccs f(l.get());
        f.show();
        EXPECT_EQ(f.titulo->text(), "ANA");
        // Equal to the stored 1000.0000 at four decimals, so it counts as no change. The form then
        // closes itself, and the next block has to create a new one.
        f.funsal->setText("1.000,00004");
        f.gravarClick();
        EXPECT_EQ(mensagens.texts("information"),
                  QStringList{"Os Valôres Originais Não Foram Modificados. Nenhum Ajuste Efetuado"});
        EXPECT_FALSE(f.isVisible());
    }
    mensagens.clear();
    {
        Tfcadccs f(l.get());
        f.show();
        f.funsal->setText("1.200,00");
        f.gravarClick();
        EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe o Motivo da Alteração do Salário"});
        // Unlike the refusal for no change, a missing motive keeps the form open so that the entry
        // can be completed.
        EXPECT_TRUE(f.isVisible());
        // The union alone: no history row.
        f.funsal->setText("1.000,00");
        // The union is set straight in the form's novo record. The salary went back to 1.000,00
        // just before, so the union is the only difference and no motive is needed.
        f.novo.funsin = 4;
        f.novo.sindic = "COMERCIARIOS";
        mensagens.answerYes();
        f.gravarClick();
    }
    EXPECT_TRUE(mensagens.saw("Alterações Efetuadas Com Sucesso"));
    EXPECT_EQ(db.scalar("select funsin||'|'||sindic||'|'||funtat from fun where funcod=1"), "4|COMERCIARIOS|1");
    EXPECT_EQ(db.scalar("select count(*) from tce"), "0");
}

TEST_F(SalaryForms, UndoIsOfferedOnlyOnARowOfTheCompetenceAndDeletesThatRow) {
    db.exec("insert into tce (tceemp, tcecod, tcemac, tcesal1, tcesal2, tceopc3, tcemot3) "
            "values (21, 1, '2024-02-01', 900, 1000, 1, 'FEVEREIRO')");
    // A centre change written by hand, from 11 to 10, which is where the worker now stands.
    // Undoing it must move him to 11.
    db.exec("insert into tce (tceemp, tcecod, tcemac, tcepcc1, tcecta1, tcecen1, tcepcc2, tcecen2, tceopc1, tcemot1) "
            "values (21, 1, '2024-03-01', 11, '1.02', 'FABRICA', 10, 'VENDAS', 1, 'MARCO')");
    auto l = lista();
    Tfcadccs f(l.get());
    f.show();
    ASSERT_EQ(l->historico.recordCount(), 2);
    // The February row is outside the current competence, March 2024, so the undo button hides; it
    // appears again on the March row.
    l->historico.setRow(0);
    EXPECT_FALSE(f.excluirajuste->isVisible());
    l->historico.setRow(1);
    EXPECT_TRUE(f.excluirajuste->isVisible());
    // Answering No must leave both rows. The same question comes again on the second click, which
    // is why it is expected twice.
    mensagens.answerNo();
    f.excluirajusteClick();
    EXPECT_EQ(db.scalar("select count(*) from tce"), "2");
    mensagens.answerYes();
    f.excluirajusteClick();
    EXPECT_EQ(mensagens.texts("question"), (QStringList{"Confirma Excluir os Ajustes?", "Confirma Excluir os Ajustes?"}));
    EXPECT_TRUE(mensagens.saw("Exclusão Efetuada Com Sucesso"));
    // The history row was inserted without a tomtip, so the 1 expected here is the value that
    // centre 11 has in pcc.
    EXPECT_EQ(db.scalar("select funpcc||'|'||centro||'|'||tomtip from fun where funcod=1"), "11|FABRICA|1");
    EXPECT_EQ(db.scalar("select list (coalesce (tcemot1, '') || coalesce (tcemot3, '')) from tce"), "FEVEREIRO");
    EXPECT_EQ(l->historico.recordCount(), 1);
}

// Two raises of the month, 1000 -> 1300 -> 1500, and the first undone from the form: the worker keeps
// 1500 (the second raise stands), the history left reads 1000 -> 1500, and the list and the form show
// what the database holds.
TEST_F(SalaryForms, UndoingTheFirstOfTwoRaisesShowsWhatTheDatabaseHolds) {
    const TrabalhadorAlterado ana{21, 3, 1, QDate(2024, 3, 1), "ANA"};
    // Each pass reads the worker again, so the second raise is recorded as 1300 to 1500 rather
    // than starting from 1000.
    for (const int novo : {1300, 1500}) {
        Dataset q(dm->zco);
        q.setSql("select * from fun where funemp=21 and funcod=1");
        q.open();
        const CargoSalario antes = cargosalariodalinha(q);
        dm->zco.endRead();
        CargoSalario depois = antes;
        depois.funsal = Money::fromInt(novo);
        gravaralteracao(dm->zco, ana, antes, depois, {"", "", "REAJUSTE"});
    }
    auto l = lista();
    Tfcadccs f(l.get());
    f.show();
    ASSERT_EQ(l->historico.recordCount(), 2);
    // Both rows belong to the same month, so the first raise is found by its new salary and not by
    // its position. The assertion after the loop catches a search that ran to the end.
    for (l->historico.first(); !l->historico.eof(); l->historico.next())
        if (l->historico.field("tcesal2").asMoney() == Money::fromInt(1300)) break;
    ASSERT_EQ(l->historico.field("tcesal2").asMoney(), Money::fromInt(1300));
    mensagens.answerYes();
    f.excluirajusteClick();
    EXPECT_TRUE(mensagens.saw("Exclusão Efetuada Com Sucesso"));
    EXPECT_EQ(db.scalar("select funsal||'' from fun where funcod=1"), "1500.0000");
    EXPECT_EQ(db.scalar("select list (tcesal1 || '>' || tcesal2) from tce"), "1000.0000>1500.0000");
    EXPECT_EQ(l->funcionarios.field("funsal").asMoney(), Money::fromInt(1500));
    EXPECT_EQ(f.funsal->text(), "1.500,0000");
    EXPECT_EQ(l->historico.recordCount(), 1);
}

// The salary takes only what an amount holds, as it is typed.
TEST_F(SalaryForms, TheSalaryFieldRefusesLettersAsTheyAreTyped) {
    auto l = lista();
    Tfcadccs f(l.get());
    f.show();
    f.funsal->clear();
    f.funsal->setFocus();
    // Sent as key events so that the field's filter sees each character: the A and the B are
    // dropped and 12,5 remains.
    QTest::keyClicks(f.funsal, "12A,5B");
    EXPECT_EQ(f.funsal->text(), "12,5");
    // "1.5" is no amount: refused with its caption, nothing written (it had gone out as 0).
    const QString antes = db.scalar("select funsal || '' from fun where funcod=1");
    // setText does not pass through the filter on typed keys, so this value gets as far as the
    // save. A dot only separates thousands, as in 1.850,50.
    f.funsal->setText("1.5");
    mensagens.clear();
    f.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Novo Salário"});
    EXPECT_EQ(db.scalar("select funsal || '' from fun where funcod=1"), antes);
    EXPECT_EQ(db.scalar("select count(*) from tce"), "0");
}

TEST_F(SalaryForms, TheSalaryTablesRegistryInsertsALevelAndRefusesABandWithoutAmount) {
    Tfcadniv f;
    f.show();
    processar();
    EXPECT_EQ(f.windowTitle(), "   CADASTRO DE NÍVEIS E TABELAS DE SALÁRIOS (MARCO/2024)");
    // Supplies the name the level prompt asks for. It is typed in small letters and stored in
    // capitals, in a row with tabcod 0; bands have a tabcod above 0.
    mensagens.answerText("operacional");
    f.inserirnivelClick();
    ASSERT_EQ(f.lista.recordCount(), 1);
    EXPECT_EQ(db.scalar("select nivdes||'|'||tabcod||'|'||nivmac from niv"), "OPERACIONAL|0|2024-03-01");
    f.inserirfaixaClick();
    EXPECT_TRUE(f.box->isEnabled());
    f.tabdes->setText("FAIXA A");
    // A zero amount is refused but the entry stays open with its description, so correcting the
    // amount and saving again is enough.
    f.tabsal->setText("0,00");
    f.gravarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe o Valor da Tabela"});
    f.tabsal->setText("1.850,50");
    f.gravarClick();
    EXPECT_EQ(f.lista.recordCount(), 2);
    EXPECT_EQ(db.scalar("select tabdes||'|'||tabsal from niv where tabcod>0"), "FAIXA A|1850.5000");
}

TEST_F(SalaryForms, TheCorrectionFillsTheProportionalTableAndEffectsOnceAsked) {
    Tfaumento f;
    f.show();
    processar();
    // "1.5" is no amount: named so on leaving the field, not taken for a missing percentage.
    f.percentual->setText("1.5");
    // Called directly, because setting the text from code does not make the focus leave the field.
    f.percentualsaiu();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em % Aumento"});
    mensagens.clear();
    f.percentual->setText("12,5");
    f.opcaosaiu();
    // Index 10 is eleven months: 12,5 x 11 / 12 = 11,4583. The form pads to four decimals, so six
    // months reads 6,2500.
    EXPECT_EQ(f.percentuais[10]->text(), "11,4583");
    EXPECT_EQ(f.percentuais[5]->text(), "6,2500");
    EXPECT_EQ(f.percentuais[0]->text(), "1,0417");
    // Changing the option clears the fields by itself; no handler for leaving a field is called
    // here.
    f.opcao->setCurrentIndex(0); // "NÍVEIS E TABELAS" zeroes the eleven
    for (TCampos* c : f.percentuais)
        EXPECT_EQ(c->text(), "0,0000");
    EXPECT_EQ(usaproporcional(f.parametros()), 0);
    f.opcao->setCurrentIndex(1);
    f.percentual->setText("10");
    // The spaces around the motive are trimmed before it is saved in aum, and the field shows the
    // trimmed text after the effect.
    f.motivo->setText("  DISSIDIO COLETIVO  ");
    f.simular();
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    EXPECT_EQ(db.scalar("select '[' || aummot || ']' from aum"), "[DISSIDIO COLETIVO]");
    mensagens.answerYes();
    f.atualizarClick();
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Efetuar a Correção Informada?"});
    EXPECT_TRUE(mensagens.saw("Os Salários Foram Corrigidos"));
    EXPECT_EQ(f.motivo->text(), "DISSIDIO COLETIVO");
    EXPECT_EQ(db.scalar("select funsal from fun where funcod=1"), "1100");
    // Simulating again keeps the row effective: effecting again is noticed.
    f.simular();
    // "1.5" is no amount: refused with its caption before the question (it had been taken as 0).
    f.arredondar->setText("1.5");
    mensagens.clear();
    f.atualizarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Arredondar"});
    f.arredondar->clear();
    // With No the salary stays at 1100; a second 10 % would have made it 1210.
    mensagens.answerNo();
    f.atualizarClick();
    EXPECT_EQ(mensagens.texts("question").last(),
              QString("ATENÇÃO, FOI DETECTADA CORREÇÃO EFETUADA ANTERIORMENTE\r\rCONFIRMA CORRIGIR NOVAMENTE OS "
                      "SALÁRIOS SELECIONADOS??"));
    EXPECT_EQ(db.scalar("select funsal from fun where funcod=1"), "1100");
}

// On the default option ("SALÁRIO DO CADASTRO", never changed) a worker of one month gets a twelfth of
// the raise: 10 % / 12 x 1 = 0,8333 %, 2000,00 x 0,008333 = 16,67, so 2016,67; ANA, of years, 1100,00.
TEST_F(SalaryForms, TheCorrectionsDefaultOptionGivesAWorkerOfOneMonthHisTwelfth) {
    Worker(21, 2).employer(3).name("CAIO").admitted(QDate(2024, 2, 1)).salary("2000.0000").insert(db);
    db.exec("update fun set funcar=7, funcon=0 where funemp=21 and funcod=2");
    Tfaumento f;
    f.show();
    processar();
    f.percentual->setText("10");
    // setText does not emit editingFinished, so the signal is sent by hand. Without it the eleven
    // fields would not be filled from the new percentage.
    emit f.percentual->editingFinished();
    EXPECT_EQ(f.percentuais[0]->text(), "0,8333");
    f.motivo->setText("DISSIDIO");
    f.simular();
    QStringList linhas;
    for (int i = 0; i < f.funcionarios.recordCount(); ++i)
        linhas << f.funcionarios.value(i, f.funcionarios.columnIndex("fun_nom")).toString() + "|" +
                      f.funcionarios.value(i, f.funcionarios.columnIndex("salario")).value<Money>().toString(2);
    EXPECT_EQ(linhas, (QStringList{"ANA|1100,00", "CAIO|2016,67"}));
}

TEST_F(SalaryForms, CancellingWithoutAParameterRowSaysThereIsNothingToCancel) {
    Tfaumento f;
    f.show();
    processar();
    f.percentual->setText("3");
    // The confirmation gets a Yes, so what stops the cancel is that no correction of 3 % was ever
    // saved.
    mensagens.answerYes();
    f.excluircorrecaoClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Não Há Correção Com o Percentual Informado Para Excluir"});
}

TEST_F(SalaryForms, TheTransferMovesTheCentreAndSaysSo) {
    Tfcenpcc f;
    f.show();
    // The codes are put straight into the form's two centre records instead of being picked on the
    // screen.
    f.origem.pcccod = 10;
    f.destino.pcccod = 11;
    // Nine characters as typed but seven without the spaces, so the minimum of eight is measured
    // on the trimmed text. The next motive has exactly eight and passes.
    f.motivo1->setText(" 1234567 ");
    f.transferirClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe o Motivo (Mínimo 8 Caracteres)"});
    f.motivo1->setText("12345678");
    mensagens.answerYes();
    f.transferirClick();
    EXPECT_EQ(mensagens.texts("information").last(), "Alterações Efetuadas Com Sucesso");
    EXPECT_EQ(db.scalar("select funpcc||'|'||centro from fun where funcod=1"), "11|FABRICA");
    // The transfer leaves a history row with the centre part, like a change made on a single
    // worker.
    EXPECT_EQ(db.scalar("select tcecen1||'|'||tcecen2||'|'||tcemot1||'|'||tceope from tce"), "VENDAS|FABRICA|12345678|ANA");
}

TEST_F(SalaryForms, TheMenuItemsAndTheCalculationFormsItemOpenTheirForms) {
    registrarmoduloscontroles();
    // The names are those the menu items use to find their forms, so renaming a registration
    // without its entry here fails this test.
    for (const char* item : {"cadastrodeniveis", "aumentosalarios", "controlecentrocargosalario", "controlececasa", "importaraumento", "cargosnormal", "cargoscentro"})
        EXPECT_TRUE(moduloRegistrado(item)) << item;
}

} // namespace


namespace {

// A workbook with the given titles and lines of text cells.
void planilha(const QString& arquivo, const QList<QStringList>& linhas) {
    // The file name is passed in the system's local encoding, while the cell texts below are
    // UTF-8, which the library expects for strings.
    lxw_workbook* livro = workbook_new(arquivo.toLocal8Bit().constData());
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size(); ++c)
            worksheet_write_string(folha, lxw_row_t(r), lxw_col_t(c), linhas[r][c].toUtf8().constData(), nullptr);
    // The library writes the file when the workbook is closed; before this call there is nothing
    // complete to read.
    workbook_close(livro);
}

TEST_F(SalaryForms, TheImportFormRefusesASheetWithoutItsColumnsAndImportsAGoodOne) {
    // The sheet's MATRICULA column is matched with funpis, so the worker needs the same number as
    // the data line.
    db.exec("update fun set funpis='12345678901' where funcod=1");
    QTemporaryDir pasta;
    const QString sem = pasta.filePath("sem.xlsx");
    const QString boa = pasta.filePath("boa.xlsx");
    // SALARIO NOVO is not taken for the NOVO column: a title has to match as a whole. The good
    // sheet shows that capitals and outer spaces do not matter.
    planilha(sem, {{"MATRICULA", "SALARIO NOVO", "MOTIVO"}, {"12345678901", "1500,00", "X"}});
    planilha(boa, {{" matricula", "Novo", "motivo "}, {"12345678901", "1.500,00", "MERITO"}});
    Tfxlsaum f;
    f.show();
    f.filename->setText(sem);
    f.importarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Obrigatório a Coluna do Novo Salário (NOVO)"});
    EXPECT_EQ(db.scalar("select funsal from fun where funcod=1"), "1000");
    f.filename->setText(boa);
    f.importarClick();
    EXPECT_EQ(mensagens.texts("information").last(), "Correção Concluída");
    EXPECT_EQ(db.scalar("select funsal from fun where funcod=1"), "1500");
    EXPECT_EQ(db.scalar("select tcemot3||'|'||tceopc3 from tce"), "MERITO|1");
}

TEST_F(SalaryForms, TheImportFormTakesATypedFileNameAsTyped) {
    // Linux tells capitals apart: a typed path must reach the file system as typed.
    db.exec("update fun set funpis='12345678901' where funcod=1");
    QTemporaryDir pasta;
    const QString boa = pasta.filePath("Aumentos.xlsx");
    planilha(boa, {{"MATRICULA", "NOVO", "MOTIVO"}, {"12345678901", "1.500,00", "MERITO"}});
    Tfxlsaum f;
    f.show();
    // Typed key by key, so that a field which changed capitals while typing would spoil the path;
    // setText might not show that.
    QTest::keyClicks(f.filename, boa);
    EXPECT_EQ(f.filename->text(), boa);
    f.importarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Correção Concluída"});
    EXPECT_EQ(db.scalar("select funsal from fun where funcod=1"), "1500");
}

TEST_F(SalaryForms, TheRaiseSheetFormWritesTheCentresWorkersToTheNamedFile) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("aumento.xlsx");
    QString aberto;
    // The two hooks stand in for choosing a file and opening it: destino returns the path, and
    // abrirplanilha only records what it was asked to open.
    Tfplnaum::destino = [&](QWidget*) { return arquivo; };
    Tfplnaum::abrirplanilha = [&](const QString& a) { aberto = a; };
    // The plan's first level: the list takes the entry's position plus one.
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (3, 1, '1', 'GERAL', 1)");
    Tfplnaum f;
    f.show();
    processar();
    ASSERT_EQ(f.nivel->count(), 2);
    EXPECT_EQ(f.nivel->itemText(0), "001");
    f.selecao->setCurrentIndex(9); // "TODOS"
    // The selection and the centre's row are set before the count, since the workers listed depend
    // on both.
    f.centros.setRow(0);
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    f.motivo->setText("DISSIDIO");
    f.gerarClick();
    EXPECT_EQ(aberto, arquivo);
    // The file is read back from disk. Row 0 has the titles, so the first worker is row 1, with
    // the name in column 0 and the motive in column 4.
    const Spreadsheet lida = readSpreadsheet(arquivo);
    EXPECT_EQ(lida.text(1, 0), "ANA");
    EXPECT_EQ(lida.text(1, 4), "DISSIDIO");
}

} // namespace

namespace {

TEST_F(SalaryForms, ThePositionsListShowsTheBalanceAndMarksVacanciesAndSavesAQuantityOnceConfirmed) {
    db.exec("update car set carqcd=3 where carcod=7");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, funcar, funcon, funtfu, funafp) values (21, 1, '2024-03-01', 7, 0, 0, 1)");
    Tfcontca2 f;
    f.show();
    processar();
    ASSERT_EQ(f.cargos.recordCount(), 1);
    // One worker in the month's dme row against a quantity of 3 gives 1 - 3 = -2. A negative
    // balance means vacancies; with the quantity lowered to 1 it becomes 0 and the mark goes.
    EXPECT_EQ(f.cargos.field("saldo").asInteger(), -2);
    EXPECT_TRUE(saldonegativo(f.cargos, 0));
    // The answers are used in the order the form asks: first the quantity, then the confirmation.
    mensagens.answerText("1");
    mensagens.answerNo();
    f.quantidadeClick();
    EXPECT_EQ(db.scalar("select carqcd from car where carcod=7"), "3") << "No saves nothing";
    mensagens.answerText("1");
    mensagens.answerYes();
    f.quantidadeClick();
    EXPECT_EQ(mensagens.texts("question").last(), "Confirma Atualizar a Quantidade Informada?");
    EXPECT_EQ(f.cargos.field("saldo").asInteger(), 0);
    EXPECT_FALSE(saldonegativo(f.cargos, 0));
    // A text that is no quantity is refused and asked again; nothing closes on it.
    mensagens.answerText("abc");
    mensagens.answerText("4");
    mensagens.answerYes();
    f.quantidadeClick();
    EXPECT_TRUE(mensagens.saw("Informe a Quantidade Corretamente (Somente Números)"));
    EXPECT_EQ(db.scalar("select carqcd from car where carcod=7"), "4");
}

} // namespace

namespace {

TEST_F(SalaryForms, AFailedHistoryRowRollsTheWorkersChangeBackAndShowsTheErrorWindow) {
    db.exec("create exception ex_teste_falha 'falha provocada'");
    // Makes each insert into tce fail, so the save breaks at its history row.
    db.exec("create trigger tg_teste_falha for tce before insert as begin exception ex_teste_falha; end");
    auto l = lista();
    Tfcadccs f(l.get());
    f.show();
    f.funsal->setText("1.500,00");
    f.motivo3->setText("MERITO");
    mensagens.answerYes();
    f.gravarClick();
    int erros = 0;
    // Exactly one error window titled cadccs is expected, so a failure shown twice would also be
    // caught.
    for (const auto& m : mensagens.shown())
        if (m.kind == "error" && m.title == "cadccs") ++erros;
    EXPECT_EQ(erros, 1);
    EXPECT_FALSE(mensagens.saw("Alterações Efetuadas Com Sucesso"));
    // A completed save sets funtat to 1. Finding 0 together with the old salary shows that no part
    // of the worker's update was kept.
    EXPECT_EQ(db.scalar("select funsal||'|'||funtat from fun where funcod=1"), "1000.0000|0");
}

} // namespace
