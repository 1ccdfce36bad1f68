/*
 * Exercises the payroll sheet's option form, its directors' dialog and the menu entry that leads
 * to them, checking what reaches the user's option file, the database and the text file. The form
 * reads its section when shown, fills in missing keys at that moment and writes the whole section
 * when closed, so a test sets the folder before show() and reads final values after done().
 * Between the two, one option can reset or disable another. The dialog keeps its data in a
 * database row and copies it to a global that the prints read, so tests that fill the global put
 * it back.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/options/option_files.h"
#include "reports/payroll/analytic/payroll_sheet_form.h"
#include "reports/payroll/directors_signature.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"

#include <QDateEdit>
#include <QFile>

namespace {

// The default "<falta>" makes an absent key fail differently from a key that is present with an
// empty value.
QString opcao(const QString& pasta, const QString& chave) {
    return lersecaoopcoes("TESTE", "frelfol", pasta + "/").texto(chave, "<falta>");
}

} // namespace

TEST_F(PayrollSheetTest, OptionFormKeepsItsOptionsInTheUsersFile) {
    {
        // The first form lives in its own block so that it is closed and destroyed before a second
        // one reads the file it wrote.
        Tfrelfol form;
        form.pastaopcoes = pasta.path() + "/";
        form.show();
        // Mode 0 on show: every control with its default, the combos by their item index.
        const struct {
            const char* chave;
            const char* valor;
        } padroes[] = {{"selecao", "0"},  {"calculo", "0"},    {"nivel", "0"},     {"opcaoimpressao", "0"},
                       {"bases", "1"},    {"modoimpressao", "0"}, {"assinatura", "1"}, {"diretoria", "1"},
                       {"fontepequena", "0"}, {"selecaocentro", "0"}};
        // Read from the file while the form is still open, which shows that the defaults are
        // written on show and not just on closing.
        for (const auto& p : padroes)
            EXPECT_EQ(opcao(pasta.path(), p.chave), p.valor) << p.chave;
        EXPECT_EQ(form.nivel->count(), 2);
        EXPECT_EQ(form.nivel->itemText(1), "002");

        // Casual, self-employed and carrier workers have only the monthly payroll.
        form.calculo->setCurrentIndex(3);
        for (int s : {3, 4, 5}) {
            // Enabled and set back to 3 on every pass; otherwise the second and third selections
            // would pass on the state left by the first.
            form.calculo->setEnabled(true);
            form.calculo->setCurrentIndex(3);
            form.selecao->setCurrentIndex(s);
            EXPECT_FALSE(form.calculo->isEnabled()) << s;
            EXPECT_EQ(form.calculo->currentIndex(), 0) << s;
        }
        // Interns have no vacation or later kinds.
        form.selecao->setCurrentIndex(6);
        EXPECT_TRUE(form.calculo->isEnabled());
        form.calculo->setCurrentIndex(1);
        // Leaving the field is what validates it: true lets the user go on, false shows the
        // message and puts the calculation back to 0. For interns kind 1 passes and kind 2 is
        // refused.
        EXPECT_TRUE(form.calculoSaida());
        form.calculo->setCurrentIndex(2);
        EXPECT_FALSE(form.calculoSaida());
        EXPECT_EQ(mensagens.texts("information"), QStringList{"Tipo de Cálculo Selecionado Inexistente Para Estagiário"});
        EXPECT_EQ(form.calculo->currentIndex(), 0);
        // Landscape zeroes the full-page and small-font options; a deeper level the directors.
        form.opcaoimpressao->setCurrentIndex(1);
        // Both options are set to 1 first so that landscape has something to reset; at their
        // default of 0 the check would prove nothing.
        form.fontepequena->setCurrentIndex(1);
        form.modoimpressao->setCurrentIndex(1);
        EXPECT_EQ(form.opcaoimpressao->currentIndex(), 0);
        EXPECT_EQ(form.fontepequena->currentIndex(), 0);
        EXPECT_FALSE(form.fontepequena->isEnabled());
        form.nivel->setCurrentIndex(1);
        // The directors' option stood at its default of 1, and choosing the second level both
        // clears and locks it.
        EXPECT_EQ(form.diretoria->currentIndex(), 0);
        EXPECT_FALSE(form.diretoria->isEnabled());
        // Moves this option off its default of 1, so the value read back later must come from the
        // file.
        form.bases->setCurrentIndex(0);
        form.done(0);
    }
    // Mode 1 on close wrote every option; the next opening reads them back.
    EXPECT_EQ(opcao(pasta.path(), "modoimpressao"), "1");
    EXPECT_EQ(opcao(pasta.path(), "bases"), "0");
    EXPECT_EQ(opcao(pasta.path(), "selecao"), "6");
    Tfrelfol form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    EXPECT_EQ(form.selecao->currentIndex(), 6);
    EXPECT_EQ(form.modoimpressao->currentIndex(), 1);
    EXPECT_EQ(form.bases->currentIndex(), 0);
    EXPECT_EQ(form.nivel->currentIndex(), 1);
    EXPECT_EQ(form.diretoria->currentIndex(), 0);
    // The file stores values, not which controls are enabled, so the reopened form has to apply
    // the landscape rule again to what it read.
    EXPECT_FALSE(form.opcaoimpressao->isEnabled());
    form.done(0);
}

TEST_F(PayrollSheetTest, OptionFormWritesOnlyTheMissingKeysOfAnExistingSection) {
    QFile ini(pasta.path() + "/TESTE.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Both values differ from the defaults, assinatura 1 and calculo 0, so a form that overwrote
    // them would be noticed. The file is closed before the form opens, so that the text is on disk
    // when it is read.
    ini.write("[frelfol]\r\nassinatura=0\r\ncalculo=7\r\n");
    ini.close();
    Tfrelfol form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    EXPECT_EQ(form.assinatura->currentIndex(), 0);
    EXPECT_EQ(form.calculo->currentIndex(), 7);
    EXPECT_EQ(opcao(pasta.path(), "assinatura"), "0");
    // diretoria was not in the section and appears with its default, while the key written by hand
    // above keeps its 0.
    EXPECT_EQ(opcao(pasta.path(), "diretoria"), "1");
    form.done(0);
}

TEST_F(PayrollSheetTest, OptionFormListsAndPrintsFromItsGrids) {
    // The accented name is there to check the encoding of the text file.
    trabalhador({1, "JOSÉ"});
    folhamensal(1);
    Tfrelfol form;
    form.pastaopcoes = pasta.path() + "/";
    form.show();
    // Landscape has no dot-matrix form.
    form.modoimpressao->setCurrentIndex(1);
    form.imprimirmatricial(false);
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Impressão Modo Paisagem Não Disponível Nesta Forma (MS-DOS) de Impressão"});
    // Back to portrait, and the refusal is cleared so that the next check sees just the message
    // about the file.
    form.modoimpressao->setCurrentIndex(0);
    mensagens.clear();

    // F4 with the lists still closed opens them first, then writes the file.
    ASSERT_FALSE(form.folha.centro.isOpen());
    form.gerararquivo();
    const QString nome = "HOL_MEN_FUN_001_06_2025.txt";
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Arquivo " + nome + " gerado na pasta " + pasta.path()});
    QFile arquivo(pasta.path() + "/" + nome);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // É takes the single byte C9 here; in UTF-8 it would take two, C3 89, and the fixed columns
    // after it would shift.
    EXPECT_TRUE(bytes.startsWith("JOS\xc9 ")) << "Windows code page";
    EXPECT_EQ(bytes.count("\r\n"), 10) << "three heading lines, five items and two base lines";
    EXPECT_TRUE(bytes.contains("\r\n1 GERAL\r\n"));
    EXPECT_TRUE(form.folha.centro.isOpen());
    EXPECT_EQ(form.folha.funcionarios.recordCount(), 1);
    // The five items that folhamensal inserts: salary, INSS and the three totals.
    EXPECT_EQ(form.folha.cmensal.recordCount(), 5);
    form.done(0);
    EXPECT_FALSE(form.folha.centro.isOpen()) << "closing the form closes the lists";
}

// The signature's date as typed, case after case on the same row: a date is saved, one that is no date is
// refused and leaves the saved one, an empty one saves none.
TEST_F(PayrollSheetTest, DirectorsDialogSavesTheDateTypedAndRefusesOneThatIsNoDate) {
    // The cases build on each other and must stay in this order: the second expects the date saved
    // by the first, and the third clears that same date.
    const struct {
        const char* digitada;
        const char* gravada;
        QStringList mensagens;
    } casos[] = {
        {"30/06/2025", "2025-06-30", {}},
        {"31/02/2025", "2025-06-30", {"Data Incorreta em Data"}},
        {"  /  /    ", "", {}},
    };
    for (const auto& c : casos) {
        mensagens.clear();
        Tfassdir dialogo;
        dialogo.show();
        dialogo.dataassina->setText(c.digitada);
        dialogo.prosseguir();
        // The dialog is accepted exactly when the case expects no message, so the refused date
        // leaves it open to be corrected.
        EXPECT_EQ(dialogo.result() == QDialog::Accepted, c.mensagens.isEmpty()) << c.digitada;
        EXPECT_EQ(mensagens.texts("information"), c.mensagens) << c.digitada;
        // A date that was not given is stored as null, which coalesce turns into the empty text
        // the third case expects.
        EXPECT_EQ(db.scalar("select coalesce(cast(afpdta as varchar(10)), '') from afp where afpcod=1"), c.gravada)
            << c.digitada;
    }
}

TEST_F(PayrollSheetTest, DirectorsDialogAddsTheRowAndSavesOnlyWhenConfirmed) {
    {
        Tfassdir dialogo;
        // Showing the dialog is what creates the row, before anything is confirmed. Cancelling
        // later drops the edits but not the row.
        dialogo.show();
        // A new row for the establishment, committed, and today proposed.
        EXPECT_EQ(db.scalar("select count(*) from afp where afpcod=1"), "1");
        EXPECT_EQ(dialogo.dataassina->date(), QDate::currentDate());
        // Slots 0 and 2 are filled and slot 1 is left empty, to show that names keep their places
        // and are not moved up.
        dialogo.nome[0]->setText("JOAO");
        dialogo.funcao[0]->setText("DIRETOR");
        dialogo.nome[2]->setText("MARIA");
        dialogo.dataassina->setDate(QDate(2025, 6, 30));
        dialogo.prosseguir();
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    }
    // In SQL, joining with a null gives null, so this comparison also shows that all four columns
    // were filled. Slot 2 of the dialog is afpas3 in the table.
    EXPECT_EQ(db.scalar("select afpas1 || '|' || afpfu1 || '|' || afpas3 || '|' || afpdta from afp where afpcod=1"),
              "JOAO|DIRETOR|MARIA|2025-06-30");
    // Confirming also fills the global that the prints take the signers from, with an empty text
    // for the unused slot.
    EXPECT_EQ(assinaturadiretoria.assinante[0], "JOAO");
    EXPECT_EQ(assinaturadiretoria.assinante[1], "");
    EXPECT_EQ(assinaturadiretoria.dataassinatura, QDate(2025, 6, 30));
    {
        // Esc from the date leaves without saving.
        Tfassdir dialogo;
        dialogo.show();
        EXPECT_EQ(dialogo.nome[0]->text(), "JOAO");
        EXPECT_EQ(dialogo.dataassina->date(), QDate(2025, 6, 30));
        dialogo.nome[0]->setText("OUTRO");
        // The edited name must reach neither the table nor a second row; the two queries below
        // check one each.
        dialogo.reject();
    }
    EXPECT_EQ(db.scalar("select afpas1 from afp where afpcod=1"), "JOAO");
    EXPECT_EQ(db.scalar("select count(*) from afp"), "1");
    // The global outlives this test, and names left in it would show up on sheets printed by later
    // tests in the same process.
    assinaturadiretoria = AssinaturaDiretoria{};
}

TEST_F(PayrollSheetTest, MonthlyPrintingMenuOpensBothFormsBehindTheGuard) {
    // Starts from an empty registry so that the entries under test are the ones the real menu
    // registration adds.
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0; // no current establishment: the guard keeps both forms closed
    for (const char* item : {"relatoriofolha", "resumocentro"}) {
        SCOPED_TRACE(item);
        mensagens.clear();
        // True means that the menu item was found and handled, not that a form opened; the message
        // shows that the guard stopped it.
        EXPECT_TRUE(abrirModuloDoItem(item));
        EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    }
    limparModulos();
}

TEST_F(PayrollSheetTest, OptionFileIsWrittenByteForByteAsTheSheetAlwaysWroteIt) {
    {
        Tfrelfol form;
        form.pastaopcoes = pasta.path() + "/";
        form.show();
        // Values other than the defaults, with the month typed in as well, so that the file shows
        // edited and untouched options side by side.
        form.selecao->setCurrentIndex(9);
        form.calculo->setCurrentIndex(4);
        form.mesinformado->setDate(QDate(2025, 5, 1));
        form.done(0);
    }
    QFile ini(pasta.path() + "/TESTE.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Opened without text conversion, so the comparison covers the key order, the day-first date
    // and the bare line feeds. Changing any of these changes the user's file.
    EXPECT_EQ(ini.readAll().toStdString(),
              "[frelfol]\nmesinformado=01/05/2025\nselecao=9\ncalculo=4\nnivel=0\nopcaoimpressao=0\nbases=1\n"
              "modoimpressao=0\nassinatura=1\ndiretoria=1\nfontepequena=0\nselecaocentro=0\n");
}
