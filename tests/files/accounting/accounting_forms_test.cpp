/*
 * Drives the accounting layout builder, its account panels, the two export forms and the search
 * pickers on a temporary database. The fixture fills the global current values and the global data
 * module, then seeds an employer, the month's items and the layout rows, before a test constructs
 * a form. A test sets widgets or moves a dataset, calls the form's own methods, and judges the
 * outcome from the scripted messages, from SQL on the tables or from the file written. Rows that
 * decide how a form opens are changed before that form is built, so some tests build a second one.
 */
#include "files/accounting/accounting_export_form.h"
#include "files/accounting/accounting_pickers.h"
#include "files/accounting/ge_export_form.h"
#include "files/accounting/layout_builder_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "registries/payitems/default_pay_items.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QApplication>
#include <QBrush>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// June 2026, establishment 1 of employer 1 (plan 5: "01.01" ADMINISTRACAO at level 2) with its 23 layout
// rows, the pay items 1 SALARIO and 20 DIARIAS, and the month's items 1 (2.000,00) and 20 (500,00).
class AccountingFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current values and dm are globals shared by the whole test program, so what an
        // earlier test left is cleared before this one fills them in.
        limparValoresAtuais();
        dm = &tdm;
        // The data module opens the same temporary database that db.exec fills, which is why rows
        // written through db show up in the forms and the forms' saves can be read with db.scalar.
        tdm.zco.open(db.settings());
        ValoresAtuais& v = atual();
        v.competenciaatual = junho;
        v.anocompetencia = 2026;
        v.empresaatual = 1;
        v.empregadoratual = 1;
        v.planocentro = 5;
        v.usuarioatual = 1;
        v.nomeempresa = "EMPRESA MODELO LTDA";
        Employer(1).insert(db);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("11444777000161").costCentres(5).insert(db);
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 1, '01', 'GERAL', 1)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 2, '01.01', 'ADMINISTRACAO', 2)");
        db.exec("insert into pro (empreg, procod, pronom, ativo) values (1, 1, 'SALARIO', 1)");
        db.exec("insert into pro (empreg, procod, pronom, ativo) values (1, 20, 'DIARIAS', 1)");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-06-01', 1, 1, 2000, '01.01')");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc) values (1, 1, '2026-06-01', 1, 20, 500, '01.01')");
        // The layout rows come from the program's own default-layout statement, run inside a write
        // transaction, and not from literals in the test. Several tests rely on its sequence
        // numbers, such as 1, 4, 8 and 22.
        runWrite(tdm.zco, [&] {
            Dataset q(tdm.zco);
            q.setSql(sqlleiautecontabilpadrao());
            q.setParam("emp", 1);
            q.setParam("cod", QString("1"));
            q.exec();
        });
        tdm.zco.endRead();
    }
    // The forms are locals of the test body and are gone by now, so the connection can be closed
    // under them. dm must be cleared because it points into this fixture, which is destroyed right
    // after.
    void TearDown() override {
        tdm.zco.endRead();
        tdm.zco.close();
        dm = nullptr;
        limparValoresAtuais();
    }
    // Handles the events queued by show() before returning, so a test looks at a form that has
    // finished opening.
    template <class F> void mostrar(F& f) {
        f.show();
        QApplication::processEvents();
    }
    const QDate junho{2026, 6, 1};
    // Declared before tdm on purpose: members are destroyed in reverse order, so the data module
    // goes away before the database it is connected to.
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
};

// Each part follows one cycle: locate a row in lancamentos, load it with carregarcampo, change the
// editor, save with salvarcampo. The last part saves the layout's kind and watches the tabs follow
// it.
TEST_F(AccountingFormsTest, TheBuilderSavesFieldsAndSettings) {
    Tfexpcont f;
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), "  EXPORTAÇÃO CONTÁBIL");
    EXPECT_TRUE(f.abas->isTabVisible(1)); // an empty kind reads as "EMPRESA"
    f.lancamentos.locate("lcoseq", {1});
    f.carregarcampo();
    f.editor.widget<CampoInteiro>("posicaoinicial")->setValor(12);
    f.editor.widget<CampoInteiro>("tamanho")->setValor(10);
    f.salvarcampo();
    // The end position is worked out from start and size, both ends included: 12 + 10 - 1 = 21.
    EXPECT_EQ(db.scalar("select lcopfi from lco where lcoemp=1 and lcoseq=1"), "21");

    f.lancamentos.locate("lcoseq", {4}); // "MES" "COM TRAÇO" size 1
    f.carregarcampo();
    f.editor.setValue("montagemdata", "2");
    f.editor.widget<CampoInteiro>("posicaoinicial")->setValor(22);
    f.editor.widget<CampoInteiro>("tamanho")->setValor(1);
    f.salvarcampo();
    EXPECT_EQ(mensagens.texts().back(), "Para Adicionar Separador de Data Informe Tamanho + 1");
    // The refusal also changes the editor: 1 was typed and the size field now holds 3. The stored
    // row is untouched, as the next check shows; its coalesce lets both a null and a zero size
    // pass.
    EXPECT_EQ(f.editor.widget<CampoInteiro>("tamanho")->valor(), 3);
    EXPECT_EQ(db.scalar("select coalesce(lcotam, 0) from lco where lcoemp=1 and lcoseq=4"), "0");

    f.lancamentos.locate("lcoseq", {22});
    f.carregarcampo();
    f.editor.widget<CampoInteiro>("posicaoinicial")->setValor(30);
    // A CNPJ has 14 digits, or 18 characters with its punctuation, so 15 matches neither form and
    // the save is refused.
    f.editor.widget<CampoInteiro>("tamanho")->setValor(15);
    f.salvarcampo();
    EXPECT_EQ(mensagens.texts().back(), "Tamanho Informado Para o Cnpj é Incorreto, Verifique");

    f.lancamentos.locate("lcoseq", {8});
    f.carregarcampo();
    // Answers are queued before the call that asks, since the question is raised and answered
    // inside salvarcampo. Row 8 is saved just as it was loaded, which leads to the question about
    // zeros, with No as the default button.
    mensagens.answerNo();
    f.salvarcampo();
    EXPECT_EQ(mensagens.shown().back().text, "Confirma o Preenchimento Zerado");
    EXPECT_FALSE(mensagens.shown().back().defaultYes);

    f.configuracao.setValue("tipocontabil", "1");
    f.salvarconfiguracao();
    // All 23 rows must carry the new kind, not just the one selected. Going back to kind 0 is
    // tested as well, because that has to hide tab 2 again and not merely show tab 1.
    EXPECT_EQ(db.scalar("select count(*) from lco where lcoemp=1 and lcotip=1"), "23");
    EXPECT_TRUE(f.abas->isTabVisible(2));
    f.configuracao.setValue("tipocontabil", "0");
    f.salvarconfiguracao();
    EXPECT_EQ(db.scalar("select count(*) from lco where lcoemp=1 and lcotip=0"), "23");
    EXPECT_TRUE(f.abas->isTabVisible(1));
    EXPECT_FALSE(f.abas->isTabVisible(2));
}

TEST_F(AccountingFormsTest, TheEstablishmentsAccounts) {
    Tfexpcont f;
    mostrar(f);
    // Both account fields are still empty, so the save is refused and lcp stays without rows.
    f.gravarcontas(f.empresa);
    EXPECT_EQ(mensagens.texts().back(), "Informe Conta Débito ou Conta Crédito");
    EXPECT_EQ(db.scalar("select count(*) from lcp"), "0");
    // The entry at index 12 is not a pay item of the employer: it is stored under the code 10012
    // with lcptip 2 and its own description. One account, the debit one, is enough to save.
    f.empresa.contabilizacao->setCurrentIndex(12);
    f.empresa.contadebito->setText("3101");
    f.gravarcontas(f.empresa);
    EXPECT_EQ(db.scalar("select procod || '/' || lcptip || '/' || pronom from lcp"), "10012/2/PROVISAO ABONO PECUNIÁRIO");
    // With No as the answer the question is shown but the row survives.
    mensagens.answerNo();
    f.excluir(f.empresa);
    EXPECT_EQ(mensagens.shown().back().text, "Confirma Excluir o Lançamento Selecionado");
    EXPECT_EQ(db.scalar("select count(*) from lcp"), "1");
    // Without integration F4 opens nothing and the text stays.
    bool aberto = false;
    // Replaces the picker dialog. The assignment sets the flag and also returns true, so a call
    // would be recorded; a flag still false proves the picker was never asked for.
    f.escolher = [&](Tfpesqcontabil&) { return aberto = true; };
    f.abas->setCurrentIndex(1);
    f.empresa.contacredito->setText("3.1 TEXTO");
    f.empresa.contacredito->setFocus();
    f.teclaf4();
    EXPECT_FALSE(aberto);
    EXPECT_EQ(f.empresa.contacredito->text(), "3.1 TEXTO"); // mended: entering no longer strips it
}

// Items 1 and 20 with the same accounts: "Unificar Contas" "SIM" writes one line of 2.500,00; the amount at
// 1-12 with zeros in front and a comma.
TEST_F(AccountingFormsTest, TheExportFileOfMergedEntries) {
    db.exec("update lco set lcotip=0 where lcoemp=1");
    // Row 8, the amount, is set up as a field of 12 characters from position 1 to 12. The expected
    // line holds nothing else, so no other row may be marked with lcoopc.
    db.exec("update lco set lcoopc=1, lcopin=1, lcotam=12, lcopfi=12, lcopre=3, lcoctv=1 where lcoemp=1 and lcoseq=8");
    for (int cod : {1, 20})
        db.exec(QString("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, procde, proccr) values "
                        "(1, 0, 0, '', %1, '3101', '2101')").arg(cod));
    QTemporaryDir pasta;
    Tfarqcont f;
    mostrar(f);
    // Opening the form on a valid layout must not raise a message; checking it now keeps later
    // checks of the last message meaningful.
    EXPECT_TRUE(mensagens.texts().isEmpty());
    f.barra.widget<TCampos>("localdoarquivo")->setText(pasta.path());
    f.barra.widget<TCampos>("nomedoarquivo")->setText("CONTAB.TXT");
    f.barra.setValue("unicontas", "1");
    f.gerararquivo();
    EXPECT_EQ(mensagens.texts().back(), "Arquivo Criado Com Sucesso");
    // Both items post to 3101 and 2101, so with "unicontas" on they become one entry: 2000 + 500 =
    // 2500. The text "2500,00" has 7 characters and gets 5 zeros in front to fill the 12
    // positions.
    ASSERT_EQ(f.lancamentos.size(), 1);
    QFile arquivo(QDir(pasta.path()).filePath("CONTAB.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("000002500,00\r\n"));
    // Mended: no field marked "SIM" refuses the file.
    arquivo.remove();
    db.exec("update lco set lcoopc=0");
    f.gerararquivo();
    EXPECT_EQ(mensagens.texts().back(), "Nenhum Campo do Lay-Out Está Marcado Para Gravar (\"SIM\"), Verifique");
    // The first run's file was removed above, so finding none proves that the refusal came without
    // writing a new one.
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath("CONTAB.TXT")));
}

TEST_F(AccountingFormsTest, TheGeFileWithoutEntriesIsNotWritten) {
    // Item 77 has an account row but no amount in the month, since the fixture calculates only
    // items 1 and 20. The export therefore has a mapping to work on and still finds no entries.
    runWrite(tdm.zco, [&] {
        Dataset q(tdm.zco);
        q.setSql("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom) values (1, 0, 0, '', 77, 'NADA')");
        q.exec();
    });
    db.exec("update lco set lcotip=0 where lcoemp=1");
    QTemporaryDir pasta;
    Tfexpge f;
    mostrar(f);
    f.barra.widget<TCampos>("localdoarquivo")->setText(pasta.path());
    f.barra.widget<TCampos>("nomedoarquivo")->setText("3");
    f.gerararquivo();
    EXPECT_EQ(mensagens.texts().back(), "Sem Dados Selecionados Para Gerar o Arquivo");
    // The name typed as "3" is completed to two digits in the field itself, even though the run
    // ends without a file.
    EXPECT_EQ(f.barra.widget<TCampos>("nomedoarquivo")->text(), "03");
    // Lists the whole folder instead of testing one name, so a file written under another name
    // would be caught too.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// A shared layout keeps one account mapping for all its establishments: the two account copies are shown
// disabled; the other establishments' forms offer them.
TEST_F(AccountingFormsTest, TheSharedLayoutDisablesTheAccountCopies) {
    // The flag is stored before the form is built, and each pass builds a new one, because the
    // test checks the state in which the form opens.
    for (const bool compartilhado : {false, true}) {
        db.exec(QString("update emp set empecl=%1 where empcod=1").arg(compartilhado ? 1 : 0));
        Tfexpcont f;
        mostrar(f);
        EXPECT_EQ(f.compartilhado, compartilhado);
        EXPECT_EQ(f.empresa.comandocopiarcontas->isEnabled(), !compartilhado);
        EXPECT_EQ(f.centro.comandocopiarcontas->isEnabled(), !compartilhado);
        EXPECT_EQ(f.comandocopiarcentro->isEnabled(), !compartilhado);
    }
}

// The chart picker starts searching by account ("Conta" red); F3, F4 and F5 and a title click move the
// red title and the order to code, account or description; the linked-centre picker starts on the
// employer's order; the history picker paints no title.
TEST_F(AccountingFormsTest, ThePickersPaintTheSearchedColumnRed) {
    // The rows are arranged so that the order shows in the first one: by account it is BETA
    // (ending in 001), by code ALFA (code 1 against 5 and 9), by description ALFA again. Code and
    // description give the same first row, so the red column is what tells those two apart.
    db.exec("insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01.001', '3101001', 9, 'BETA', 4)");
    db.exec("insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01.002', '3101002', 1, 'ALFA', 4)");
    db.exec("insert into pco (pcoemp, pcocta, pcopsp, pcocod, pconom, pconiv) values (7, '3.1.01.003', '3101003', 5, 'GAMA', 4)");
    // Collects the indexes of all columns whose title is red, not just the first, so a title left
    // red after the search moved elsewhere makes the comparison fail.
    const auto vermelhas = [](Tfpesqcontabil& p) {
        QList<int> colunas;
        for (int c = 0; c < p.grade->datasetModel()->columnCount(); ++c)
            if (p.grade->datasetModel()->headerData(c, Qt::Horizontal, Qt::ForegroundRole) == QVariant(QBrush(Qt::red)))
                colunas << c;
        return colunas;
    };
    // Goes to the first row before reading, because the dataset's position after a key or a click
    // is not what is being tested.
    const auto primeiro = [](Tfpesqcontabil& p, const char* campo) {
        p.dados.first();
        return p.dados.field(campo).asString();
    };
    Tfpesqcontabil p(buscadecontas(), {{"emp", 7}, {"niv", 4}}, 1);
    mostrar(p);
    EXPECT_EQ(vermelhas(p), QList<int>{1});
    EXPECT_EQ(primeiro(p, "pcocta"), "3.1.01.001");
    struct Caso {
        Qt::Key tecla;
        int coluna;
        QString primeiro; // pconom of the first row
    };
    for (const Caso& c : {Caso{Qt::Key_F5, 2, "ALFA"}, Caso{Qt::Key_F3, 0, "ALFA"}, Caso{Qt::Key_F4, 1, "BETA"}}) {
        // Some text is put in first so that the later check for an empty box shows that the key
        // cleared it.
        p.pesquisa->setText("3101");
        QTest::keyClick(p.pesquisa, c.tecla);
        EXPECT_EQ(p.chave, c.coluna);
        EXPECT_EQ(vermelhas(p), QList<int>{c.coluna});
        EXPECT_TRUE(p.pesquisa->text().isEmpty());
        EXPECT_EQ(primeiro(p, "pconom"), c.primeiro);
    }
    // Emits the header's signal directly, which spares the test from working out mouse
    // coordinates. The loop ended on F4 with column 1 searched, so moving to column 2 is a real
    // change.
    emit p.grade->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(vermelhas(p), QList<int>{2});
    EXPECT_EQ(primeiro(p, "pconom"), "ALFA");

    db.exec("insert into pccctb (pccemp, pcocta, pcccta, pcccod, pccnom, pccniv) values (8, '3101001', '1.01', 5, 'ADM', 2)");
    Tfpesqcontabil centros(buscadecentrosvinculados(), {{"emp", 8}, {"pco", "3101001"}}, 0);
    mostrar(centros);
    EXPECT_EQ(vermelhas(centros), QList<int>{0});
    Tfpesqcontabil historicos(buscadehistoricos(), {{"emp", 0}}, 0);
    mostrar(historicos);
    EXPECT_TRUE(vermelhas(historicos).isEmpty());
}

// The hidden kind combos keep the stored kinds through a save (0 for a new row); a shared layout's
// cost-centre tab captions the credit one "Plano" ("Administrativo", "Operacional") and a row chosen in
// its account grid does not bring its own plan.
TEST_F(AccountingFormsTest, TheHiddenKindCombosKeepTheStoredKinds) {
    db.exec("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, protde, protcr) values "
            "(1, 0, 0, '', 1, 'SALARIO', '3101', 1, 1)");
    {
        // The inner block destroys this form before the layout becomes shared; the second form is
        // then built with the new setting.
        Tfexpcont f;
        mostrar(f);
        EXPECT_TRUE(f.empresa.tipodebito->isHidden());
        EXPECT_TRUE(f.empresa.tipocredito->isHidden());
        EXPECT_EQ(f.empresa.legendatipocredito->text(), "Tipo do Crédito");
        f.proventos.locate("procod", {1});
        f.atualizacontas(f.empresa);
        EXPECT_EQ(f.empresa.tipodebito->currentText(), "INDIVIDUAL");
        EXPECT_EQ(f.empresa.tipocredito->currentText(), "INDIVIDUAL");
        // Only the account is changed. The kinds, both stored as 1, must come back from the hidden
        // combos unchanged, giving 3102/1/1.
        f.empresa.contadebito->setText("3102");
        f.gravarcontas(f.empresa);
        EXPECT_EQ(db.scalar("select procde || '/' || protde || '/' || protcr from lcp where procod=1"), "3102/1/1");
        // Item 20 has no account row yet, so the combos must fall back to index 0 and not keep the
        // "INDIVIDUAL" left by item 1.
        f.proventos.locate("procod", {20});
        f.atualizacontas(f.empresa);
        EXPECT_EQ(f.empresa.tipodebito->currentIndex(), 0);
        f.empresa.contadebito->setText("3103");
        f.gravarcontas(f.empresa);
        EXPECT_EQ(db.scalar("select protde || '/' || protcr from lcp where procod=20"), "0/0");
    }
    db.exec("update emp set empecl=1 where empcod=1");
    // With the shared layout the rows sit under lcpemp 0 instead of the employer's number, here
    // for cost centre 2, "01.01". Both store protcr 1, which the combo shows as "Operacional".
    for (int cod : {1, 20})
        db.exec(QString("insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, protcr) values "
                        "(0, 1, 2, '01.01', %1, 'X', '3101', 1)").arg(cod));
    Tfexpcont f;
    mostrar(f);
    ASSERT_TRUE(f.abas->isTabVisible(2));
    EXPECT_EQ(f.centro.legendatipocredito->text(), "Plano");
    ASSERT_EQ(f.centro.tipocredito->count(), 2);
    EXPECT_EQ(f.centro.tipocredito->itemText(0), "Administrativo");
    EXPECT_EQ(f.centro.tipocredito->itemText(1), "Operacional");
    EXPECT_EQ(f.empresa.legendatipocredito->text(), "Tipo do Crédito");
    // The centre's datasets are checked only after its tab is selected and the events have run;
    // the two assertions stop the test if the grid has no rows to choose from.
    f.abas->setCurrentIndex(2);
    QApplication::processEvents();
    ASSERT_TRUE(f.centros.isOpen());
    ASSERT_EQ(f.verbascentro.recordCount(), 2);
    f.proventos.locate("procod", {1});
    f.atualizacontas(f.centro); // the pay item brings its plan
    EXPECT_EQ(f.centro.tipocredito->currentText(), "Operacional");
    // Sets the plan to the opposite of what item 20 has stored. If choosing the row brought its
    // plan along, the combo would jump back to "Operacional".
    f.centro.tipocredito->setCurrentIndex(0);
    f.centro.contas->setFocus();
    f.verbascentro.setRow(1); // the row of item 20, "Operacional" stored
    EXPECT_EQ(f.centro.contadebito->text(), "3101");
    EXPECT_EQ(f.centro.tipocredito->currentText(), "Administrativo");
    f.gravarcontas(f.centro);
    // The save goes to item 20, the row chosen in the grid, although item 1 was the one located in
    // proventos. The plan on the screen replaces the stored 1 with 0.
    EXPECT_EQ(db.scalar("select protcr from lcp where lcpemp=0 and procod=20"), "0");
}

// Enter walks the account fields in the order they stand on the screen: the debit account, its centre and
// history before the credit ones (they were reached in the order they were made, the credit account right
// after the debit one).
TEST_F(AccountingFormsTest, EnterWalksTheAccountFieldsInTheirScreenOrder) {
    db.exec("update lco set lcotip=1 where lcoemp=1 and lcoseq=0");
    Tfexpcont f;
    mostrar(f);
    // Qt reports a focus widget only while one of the application's windows is active, and the key
    // presses below are sent to that widget. The assertion ends the test if activation fails.
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Presses Enter on whatever has the focus and notes where it lands, until the save button is
    // reached. The limit of 8 equals the number of names expected, so a focus that goes round in
    // circles ends the loop and fails the comparison. The starting field is not in the list.
    const auto percurso = [&](PainelDeContas& p, int aba) {
        f.abas->setCurrentIndex(aba);
        QApplication::processEvents();
        p.contadebito->setFocus();
        QStringList nomes;
        for (int i = 0; i < 8 && QApplication::focusWidget() != p.gravar; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            nomes << QApplication::focusWidget()->objectName();
        }
        return nomes.join(' ');
    };
    EXPECT_EQ(percurso(f.centro, 2), "centrodebito historicodebito2 textodebito2 contacredito2 centrocredito "
                                     "historicocredito2 textocredito2 gravarcentro");
    db.exec("update lco set lcotip=0 where lcoemp=1 and lcoseq=0");
    // The first form still exists, so this one has to be activated explicitly before it can
    // receive keys. It is built after the kind was set back to 0, to walk the establishment's tab.
    Tfexpcont e;
    mostrar(e);
    QApplication::setActiveWindow(&e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    const auto percursoempresa = [&] {
        e.abas->setCurrentIndex(1);
        QApplication::processEvents();
        e.empresa.contadebito->setFocus();
        QStringList nomes;
        // Six presses are enough on this panel, whose expected path has no cost-centre fields
        // between an account and its history.
        for (int i = 0; i < 6 && QApplication::focusWidget() != e.empresa.gravar; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            nomes << QApplication::focusWidget()->objectName();
        }
        return nomes.join(' ');
    };
    EXPECT_EQ(percursoempresa(), "historicodebito textodebito contacredito historicocredito textocredito gravarempresa");
}
