/*
 * Drives the worker registration form against a test database, calling the form's own save
 * handlers and reading the stored rows back with SQL. The form takes its worker code, worker kind
 * and mode from the state atual() returns, so a test sets these before editor() builds the form.
 * Tests of a new worker open code 0 and type what preencher() holds; tests of a saved one start
 * from the row antigo() inserts. Answers to the form's questions are queued before the handler
 * runs, and the messages, the focus and the row are compared afterwards. The postal-code search
 * and the opening hook are replaced for some tests and put back to null at their end. The last
 * test calls the category mapping directly, with no form.
 */
#include "registries/workers/worker_form.h"

#include "frame/data/data_grid.h"
#include "frame/search/search_dialog.h"
#include "registries/workers/salary_level_picker.h"
#include "registries/workers/worker_form_hook.h"
#include "registries/workers/worker_save.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "registries/tables/postal_code_lookup.h"
#include "frame/data/write_transaction.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/registries/tables/local_http_server.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The last question before a save writes. Where a test expects a list holding just this text, it
// also proves that no check, notice or other question spoke.
const QString confirmacao = "Confirma Atualizar os Dados do Trabalhador?";

class WorkerForm : public RegistryFormTest {
protected:
    // Tests change the kind and the mode in the shared state, so both are set again here: each
    // test begins with kind 0 and outside the snapshot mode. The establishment is 21 of employer
    // 3, the pair that the rows and queries below repeat.
    void SetUp() override {
        RegistryFormTest::SetUp();
        atual().tipotrabalhador = 0;
        atual().cadastromensal = false;
        Establishment(3, 21).insert(db);
        // L01 is the code both preencher() and antigo() use; the form looks its name up and shows
        // it in nomelotacao.
        db.exec("insert into elot (empreg, codlotacao, nmrazao) values (3, 'L01', 'LOTACAO CENTRO')");
    }

    // Code 0 opens a new worker. The constructor takes no argument, so the code has to be in the
    // shared state before the form is built. The caller owns the form, and resetting or leaving
    // the pointer destroys it.
    std::unique_ptr<Tfcadtrab> editor(int codigo) {
        atual().codigoselecionado = codigo;
        auto f = std::make_unique<Tfcadtrab>();
        f->show();
        processar();
        return f;
    }

    // Every field a new worker needs, admitted in the competence at 33 years of age.
    static void preencher(Tfcadtrab& f) {
        // Dates are typed as day/month/year and amounts with a decimal comma, so "2.500,00" is
        // 2500. funcpf, funmat and the state funufc are left out on purpose of no check here: the
        // tests about them type a value or read what an empty one stores.
        const QList<QPair<QString, QString>> valores{
            {"funnom", "JOSE DA SILVA"}, {"funadm", "01/03/2024"}, {"funnct", "10/05/1990"},
            {"lotacao", "L01"},          {"cateso", "101"},        {"funcar", "5"},
            {"funcbo", "411005"},        {"funcao", "AUXILIAR"},   {"funtur", "2"},
            {"nturno", "COMERCIAL"},     {"funpcc", "4"},          {"centro", "ADMINISTRACAO"},
            {"funsin", "6"},             {"sindic", "SIND COMERCIO"}, {"funsal", "2.500,00"}};
        for (const auto& [coluna, valor] : valores)
            f.definirtexto(coluna, valor);
    }

    // A worker of kind `tipo` admitted and registered in January 2023, before the competence.
    void antigo(int codigo, int tipo = 0) {
        // The birth date makes him 32 at admission, so no age question gets in the way. The
        // mother's name and the municipalities are not set, which leaves the second tab's required
        // fields empty; the CPF is set, which locks funcpf when the form opens.
        Worker(21, codigo)
            .employer(3)
            .kind(tipo)
            .name("ANTONIO PEREIRA")
            .admitted(QDate(2023, 1, 2))
            .cpf("52998224725")
            .set("funnct", QDate(1990, 5, 10))
            .set("funcad", QDate(2023, 1, 1))
            .set("funmac", QDate(2023, 1, 1))
            .set("lotacao", "L01")
            .set("cateso", "101")
            .set("funcar", 5)
            .set("funtur", 2)
            .set("funpcc", 4)
            .set("funsin", 6)
            .literal("funsal", "1800.00")
            .insert(db);
    }

    // Counts from 1 because tab 0 is the first tab. A false result proves that all four other tabs
    // are hidden, while a true one tells just that at least one of them is shown.
    bool paginasvisiveis(Tfcadtrab& f) {
        for (int i = 1; i < 5; ++i)
            if (f.paginas->isTabVisible(i)) return true;
        return false;
    }
};

TEST_F(WorkerForm, ANewWorkerShowsOnlyTheFirstTabAtTheCompetence) {
    auto f = editor(0);
    EXPECT_FALSE(paginasvisiveis(*f));
    // The admission date proposed is the first day of the competence, March 2024; the birth date
    // is derived from the same month.
    EXPECT_EQ(f->texto("funadm"), "01/03/2024");
    // 216 months before the competence.
    EXPECT_EQ(f->texto("funnct"), "01/03/2006");
    EXPECT_EQ(f->funcod->text(), "0");
}

// The same handler must insert once and then update. What turns the second call into an update is
// the code the first one left in the form: the row count stays at 1 and the generator does not
// advance.
TEST_F(WorkerForm, TheFirstSaveCreatesTheWorkerAndTheNextUpdatesIt) {
    auto f = editor(0);
    preencher(*f);
    // The answer is queued first because the question appears inside botao1Click(), before the
    // call returns.
    mensagens.answerYes();
    f->botao1Click();
    EXPECT_EQ(mensagens.texts(), QStringList({confirmacao}));
    EXPECT_FALSE(tdm.zco.inTransaction());
    ASSERT_EQ(db.scalar("select count(*) from fun"), "1");
    // gen_id with a step of 0 reads the generator without advancing it, so the check itself uses
    // up no code.
    const QString codigo = db.scalar("select gen_id (GEN_ULTIMOFUN_ID, 0) from rdb$database");
    EXPECT_EQ(db.scalar("select funcod from fun"), codigo);
    EXPECT_EQ(f->funcod->text(), codigo);
    EXPECT_TRUE(paginasvisiveis(*f));
    // The key, the month columns and the kind come from the opening; an empty date of this tab is the
    // empty date; an empty state is stored as -1 (no state), shown back empty and not as "AC" (index 0).
    EXPECT_EQ(db.scalar("select empreg || '/' || funemp || '/' || funmac || '/' || funcad || '/' || funtfu || "
                        "'/' || funtat || '/' || fundec || '/' || funufc || '/' || fundef from fun"),
              "3/21/2024-03-01/2024-03-01/0/0/1899-12-30/-1/1");
    EXPECT_EQ(f->texto("funufc"), "");
    EXPECT_EQ(f->windowTitle(), "Cadastro do Trabalhador - Dados Básicos  (JOSE DA SILVA)");

    f->definirtexto("funnom", "JOSE DA SILVA SANTOS");
    // fundefnao is the opposite of fundef: setting it to 1 turns the fundef stored as 1 by the
    // first save into 0.
    f->definirtexto("fundefnao", "1");
    mensagens.answerYes();
    f->botao1Click();
    EXPECT_EQ(db.scalar("select count(*) from fun"), "1");
    EXPECT_EQ(db.scalar("select funcod || ' ' || funnom || ' ' || fundef from fun"),
              codigo + " JOSE DA SILVA SANTOS 0");
    EXPECT_EQ(db.scalar("select gen_id (GEN_ULTIMOFUN_ID, 0) from rdb$database"), codigo);
}

// Each case starts from a form that would be saved and spoils one field, so the single message
// names the check that fired. That a failing check also stops those after it is shown by the last
// block, where several fail at once.
TEST_F(WorkerForm, TheFirstTabChecksRunInOrderAndWriteNothing) {
    // The two document numbers fail on their check digits. For 123456789 the CPF sums give 09, not
    // the 00 typed; for 1234567890 the NIS sum gives 0, not the final 1.
    const struct {
        // foco differs from coluna where a number is paired with a text on the form. Setting
        // funcar to 0 sends the focus to funcbo, and funtur to nturno, although preencher() has
        // typed a text in both.
        QString coluna, valor, mensagem, foco;
    } casos[] = {
        {"funnom", "", "Nome do Trabalhador é Obrigatório", "funnom"},
        {"funadm", "", "Data de Admissão do Trabalhador é Obrigatória", "funadm"},
        {"funcpf", "12345678900", "Nº de Cpf Incorreto", "funcpf"},
        {"funpis", "12345678901", "Nº de Nis Incorreto", "funpis"},
        {"lotacao", "", "Lotacao Tributaria do Trabalhador é Obrigatória", "lotacao"},
        {"cateso", "", "Categoria do Trabalhador é Obrigatória", "cateso"},
        {"funcar", "0", "Cbo do Cargo do Trabalhador é Obrigatório", "funcbo"},
        {"funtur", "0", "Turno de Trabalho do Trabalhador é Obrigatório", "nturno"},
        {"funpcc", "0", "Centro de Custos do Trabalhador é Obrigatório", "centro"},
        {"funsin", "0", "Sindicato de Classe do Trabalhador é Obrigatório", "sindic"},
        {"funnct", "", "Data de Nascimentodo Trabalhador é Obrigatória", "funnct"},
        {"nfaixa", "TABELA SEM NIVEL", "Selecione o Nivel e a Faixa Clicando Nos 3 Pontinhos", "nfaixa"},
        {"funpaq", "40,00", "Informe Somente o Percentual ou Somente o Valor Para Adiantamento Quinzenal",
         "funpaq"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna.toStdString());
        // The recorder is shared by the whole test, so without this a case would also see the
        // messages of the cases before it.
        mensagens.clear();
        auto f = editor(0);
        preencher(*f);
        f->definirtexto(c.coluna, c.valor);
        // Neither amount is wrong by itself; this check fires when both are filled, so the case
        // needs a second field.
        if (c.coluna == "funpaq") f->definirtexto("funvaq", "100,00");
        f->botao1Click();
        EXPECT_EQ(mensagens.texts(), QStringList({c.mensagem}));
        EXPECT_FALSE(f->proximo);
        // The form's own focusWidget() gives the field that holds the focus inside that window,
        // which works even when the window is not the active one.
        EXPECT_EQ(f->focusWidget(), f->campo(c.foco));
        EXPECT_EQ(db.scalar("select count(*) from fun"), "0");
    }
    // Nothing filled: only the first check speaks.
    mensagens.clear();
    auto f = editor(0);
    // The opening proposes an admission date, so it has to be emptied for the second check to fail
    // too. With the name and the date both missing, one message means the first check ended the
    // run.
    f->definirtexto("funadm", "");
    f->botao1Click();
    EXPECT_EQ(mensagens.texts(), QStringList({"Nome do Trabalhador é Obrigatório"}));
}

// Age is measured at the admission date, not today. Each age gets one of the two questions: at 13
// the stricter one replaces the question about 18 instead of following it. No sends the focus back
// to the birth date and writes nothing.
TEST_F(WorkerForm, AMinorAtAdmissionIsAskedAbout) {
    const struct {
        QString nascimento, pergunta;
    } casos[] = {
        // 15 years (180 months) at the admission of 01/03/2024.
        {"01/03/2009", "Atenção - A Idade É Inferior a 18 Anos, Prosseguir?"},
        // 13 years (156 months).
        {"01/03/2011", "A Idade Informada é Inferior a 14 Anos, Confirma Prosseguir?"},
    };
    for (const auto& c : casos) {
        mensagens.clear();
        auto f = editor(0);
        preencher(*f);
        f->definirtexto("funnct", c.nascimento);
        mensagens.answerNo();
        f->botao1Click();
        EXPECT_EQ(mensagens.texts(), QStringList({c.pergunta}));
        EXPECT_EQ(f->focusWidget(), f->campo("funnct"));
        EXPECT_EQ(db.scalar("select count(*) from fun"), "0");
    }
    // Yes goes on to the save.
    mensagens.clear();
    auto f = editor(0);
    preencher(*f);
    f->definirtexto("funnct", "01/03/2009");
    // Two answers are needed, used in the order of the questions: the first is for the age, the
    // second for the confirmation.
    mensagens.answerYes();
    mensagens.answerYes();
    f->botao1Click();
    EXPECT_EQ(db.scalar("select funnct from fun"), "2009-03-01");
}

TEST_F(WorkerForm, ADirectorLosesItsSalaryTableAndCategory721KeepsFgts) {
    atual().tipotrabalhador = 1;
    // The row matches the level 2 and table 3 typed below, for this establishment and the current
    // month. The save takes the 9000 from it in place of the 2.500,00 typed by preencher(), and
    // that happens before the level and table are dropped.
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
            "values (21, 2, 3, '2024-03-01', 'NIVEL II', 'FAIXA C', 9000)");
    auto f = editor(0);
    preencher(*f);
    f->definirtexto("cateso", "721");
    f->definirtexto("nfaixa", "FAIXA C");
    f->definirtexto("funniv", "2");
    f->definirtexto("funtab", "3");
    mensagens.answerYes();
    f->botao1Click();
    // No message but the question.
    EXPECT_EQ(mensagens.texts(), QStringList({confirmacao}));
    // Read in order: level 0, table 0, both names empty, funfgd 1 and kind 1. In SQL one null
    // operand makes the whole concatenation null, so the two names, which may be null, go through
    // coalesce.
    EXPECT_EQ(db.scalar("select funniv || '/' || funtab || '/' || coalesce(nfaixa, '') || '/' || "
                        "coalesce(nnivel, '') || '/' || funfgd || '/' || funtfu from fun"),
              "0/0///1/1");
    // The salary the table gave stays.
    EXPECT_EQ(db.scalar("select funsal || '' from fun"), "9000.0000");
}

TEST_F(WorkerForm, ARegistrationIsProposedPaddedAndRefusedWhenTaken) {
    // The row holds the registration the new one is counted from: 000123 plus one, padded to six
    // digits, gives the 000124 proposed. No name is set here, so the message below shows the
    // builder's own, TRABALHADOR 9.
    Worker(21, 9).employer(3).set("funmat", "000123").insert(db);
    auto f = editor(0);
    f->campo("funmat")->setFocus();
    QTest::keyClick(f->campo("funmat"), Qt::Key_Insert);
    EXPECT_EQ(f->texto("funmat"), "000124");
    // funcrt is filled from the same number; it is compared as an integer so that its padding does
    // not matter.
    EXPECT_EQ(f->texto("funcrt").toInt(), 124);

    preencher(*f);
    // The value is padded to 000123 before it is compared. Typed as a bare 123, it would otherwise
    // not match the text stored for worker 9.
    f->definirtexto("funmat", "123");
    f->botao1Click();
    EXPECT_EQ(mensagens.texts(), QStringList({"Matricula Cadastrada Para TRABALHADOR 9"}));
    EXPECT_EQ(f->texto("funmat"), "000123");
    EXPECT_EQ(f->focusWidget(), f->campo("funmat"));

    mensagens.clear();
    f->definirtexto("funmat", "00");
    // One answer is enough for two messages: the one about the registration is a notice, and the
    // answer goes to the confirmation.
    mensagens.answerYes();
    f->botao1Click();
    // The all-zero registration is told but does not stop the save.
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Informe a Matricula \"Em Branco\" ou Matricula Dentro de Um Padrão", confirmacao}));
    EXPECT_EQ(db.scalar("select count(*) from fun where funmat='000000'"), "1");
}

TEST_F(WorkerForm, AWorkerAlreadyThereLocksPositionAndPayByKind) {
    const struct {
        int tipo;
        // Each flag is the read-only state expected after opening, for funsal, nfaixa, centro and
        // funcbo in that order.
        bool salario, tabela, centro, cbo;
    } casos[] = {
        {0, true, true, true, true},
        // A teacher keeps table and salary.
        {7, false, false, true, true},
        {8, true, true, true, true},
        // A self-employed worker locks nothing.
        {4, false, false, false, false},
    };
    int codigo = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        atual().tipotrabalhador = c.tipo;
        // The rows of earlier cases stay in the table, so each case takes a new code, 11 to 14.
        // The kind goes both into the row and into the shared state, as the two have to agree when
        // the form opens.
        antigo(++codigo, c.tipo);
        auto f = editor(codigo);
        EXPECT_EQ(f->somenteleitura("funsal"), c.salario);
        EXPECT_EQ(f->somenteleitura("nfaixa"), c.tabela);
        EXPECT_EQ(f->somenteleitura("centro"), c.centro);
        EXPECT_EQ(f->somenteleitura("funcbo"), c.cbo);
        EXPECT_TRUE(paginasvisiveis(*f));
        EXPECT_EQ(f->texto("nomelotacao"), "LOTACAO CENTRO");
    }
}

// The locks depend on the row as it is when the form opens. With the CPF already stored, funcpf is
// locked from the start, while the category stays open until the worker is marked as sent.
TEST_F(WorkerForm, ASentWorkerKeepsItsCategoryAndItsCpf) {
    antigo(7);
    auto f = editor(7);
    EXPECT_FALSE(f->somenteleitura("cateso"));
    EXPECT_TRUE(f->somenteleitura("funcpf"));
    // The row is changed with no form open, and a second opening then reads the new values. funpis
    // gets its number in the same update as enviado, so its lock below goes with both changes.
    f.reset();
    db.exec("update fun set enviado=1, funpis='12056412547' where funcod=7");
    f = editor(7);
    EXPECT_TRUE(f->somenteleitura("cateso"));
    EXPECT_TRUE(f->somenteleitura("funpis"));
}

// No row has code 55. After the notice the form stays as it is for a new worker: an empty name and
// the other tabs hidden.
TEST_F(WorkerForm, AWorkerNotFoundKeepsTheDefaults) {
    auto f = editor(55);
    EXPECT_EQ(mensagens.texts(), QStringList({"Trabalhador Não Localizado"}));
    EXPECT_FALSE(paginasvisiveis(*f));
    EXPECT_EQ(f->texto("funnom"), "");
}

// In this mode the form reads and writes the month's row in dme instead of the worker's row in
// fun. The two rows differ in name and salary, so each value read shows which table it came from.
TEST_F(WorkerForm, SnapshotModeWritesTheMonthAndLeavesTheWorkerRow) {
    antigo(7);
    // The month's snapshot: another name and salary, and a birth date that makes him 13 at admission,
    // which this mode does not ask about.
    db.exec("insert into dme (empreg, dmeemp, dmecod, dmemac, funnom, funadm, funnct, funsal, lotacao, "
            "cateso, funcar, funtur, funpcc, funsin, provok, funcad) values (3, 21, 7, '2024-03-01', "
            "'ANTONIO DO MES', '2023-01-02', '2010-01-01', 1900, 'L01', '101', 5, 2, 4, 6, 1, '2023-01-01')");
    atual().cadastromensal = true;
    // fun says 1800 and ANTONIO PEREIRA; the title and the 1.900,00 below can come from dme alone.
    // The mode has to be set before this opening.
    auto f = editor(7);
    EXPECT_FALSE(paginasvisiveis(*f));
    EXPECT_EQ(f->windowTitle(), "Cadastro do Trabalhador - Dados Básicos  (ANTONIO DO MES)");
    EXPECT_EQ(f->texto("funsal"), "1.900,00");
    // The snapshot mode locks no position or pay.
    EXPECT_FALSE(f->somenteleitura("funsal"));
    f->definirtexto("funsal", "2.100,00");
    mensagens.answerYes();
    f->botao1Click();
    EXPECT_EQ(mensagens.texts(), QStringList({confirmacao}));
    // The month's row is updated, not joined by a second one.
    EXPECT_EQ(db.scalar("select count(*) from dme"), "1");
    // sp_tabeladme ran: it writes the salary again and clears provok.
    EXPECT_EQ(db.scalar("select funsal || ' ' || provok || ' ' || funnom from dme"), "2100.0000 0 ANTONIO DO MES");
    EXPECT_EQ(db.scalar("select funsal || ' ' || funnom from fun"), "1800.0000 ANTONIO PEREIRA");

    // No snapshot for the month.
    mensagens.clear();
    // The mode is still on, and the dme row is for March. In April nothing is found, although the
    // worker is still in fun: the form does not fall back to that row.
    atual().competenciaatual = QDate(2024, 4, 1);
    auto g = editor(7);
    EXPECT_EQ(mensagens.texts(), QStringList({"Trabalhador Não Localizado"}));
}

// A worker with an experience period whose CPF belongs to a dismissed worker of the establishment is
// told of the earlier employment before the save; the snapshot mode neither tells it nor asks the age.
TEST_F(WorkerForm, AnEarlierEmploymentIsToldOutsideTheSnapshotMode) {
    // funcon 99 is the dismissed state. The shared CPF is what links this row to the new worker,
    // and its funcao is the text the notice quotes.
    Worker(21, 3).employer(3).name("JOSE ANTIGO").cpf("52998224725").set("funcon", 99)
        .set("funcao", "ESTOQUISTA").insert(db);
    // The notice is matched by a fragment because the rest of its text carries data of the earlier
    // row.
    const auto aviso = [](const QString& t) { return t.contains("O Funcionário Já Trabalhou em Período Anterior"); };
    auto f = editor(0);
    preencher(*f);
    f->definirtexto("funcpf", "52998224725");
    // The experience period, together with the CPF, is what brings the notice up.
    f->definirtexto("funex1", "45");
    mensagens.answerYes();
    f->botao1Click();
    // The size is asserted, not merely expected, because first() and last() must not be called on
    // an empty list.
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_TRUE(aviso(mensagens.texts().first()));
    EXPECT_TRUE(mensagens.texts().first().contains("Exercendo a Função de ESTOQUISTA"));
    EXPECT_EQ(mensagens.texts().last(), confirmacao);
    // Leaving out funcon 99 drops the earlier row from the count, so the 1 is the worker just
    // saved.
    EXPECT_EQ(db.scalar("select count(*) from fun where funcon<>99"), "1");

    // The same worker's month: a birth date of 13 at admission and the same CPF, no question but the
    // confirmation.
    const QString codigo = f->funcod->text();
    db.exec("insert into dme (empreg, dmeemp, dmecod, dmemac, funnom, funadm, funnct, funsal, lotacao, cateso, "
            "funcar, funtur, funpcc, funsin, funcpf, funex1, funcad) values (3, 21, " + codigo +
            ", '2024-03-01', 'JOSE DO MES', '2024-03-01', '2011-03-01', 1900, 'L01', '101', 5, 2, 4, 6, "
            "'52998224725', 45, '2024-03-01')");
    atual().cadastromensal = true;
    mensagens.clear();
    auto g = editor(codigo.toInt());
    mensagens.answerYes();
    g->botao1Click();
    EXPECT_EQ(mensagens.texts(), QStringList({confirmacao}));
}

TEST_F(WorkerForm, ATerminationInProgressIsUndoneWithTheSave) {
    antigo(7);
    // funcon 83 is a termination in progress and resant keeps the condition to go back to, so
    // undoing it must leave funcon at 2.
    db.exec("update fun set funcon=83, resant=2 where funcod=7");
    // An item of the termination in the current month. Its absence after the save, or its presence
    // after a refusal or a failure, shows whether the undoing took effect.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (21, 7, '2024-03-01', 4, 50, 10)");
    const QString pergunta = "Funcionário em Desligamento, A Rescisão Será Descalculada\r\r"
                             "CONFIRMA PROSSEGUIR COM A ATUALIZAÇÃO NO CADASTRO?";
    auto f = editor(7);
    // The changed name tells a written row from an untouched one in both halves of the test.
    f->definirtexto("funnom", "ANTONIO PEREIRA NETO");
    mensagens.answerNo();
    f->botao1Click();
    EXPECT_EQ(mensagens.texts(), QStringList({pergunta}));
    // No takes the user back to the first tab with the name focused; the new name stays in the
    // form and the row keeps the old one.
    EXPECT_EQ(f->paginas->currentIndex(), 0);
    EXPECT_EQ(f->focusWidget(), f->campo("funnom"));
    EXPECT_EQ(db.scalar("select funnom || ' ' || funcon from fun"), "ANTONIO PEREIRA 83");

    mensagens.clear();
    // The first answer accepts undoing the termination, the second confirms the save; the list
    // below fixes that order.
    mensagens.answerYes();
    mensagens.answerYes();
    f->botao1Click();
    EXPECT_EQ(mensagens.texts(), QStringList({pergunta, confirmacao}));
    // The previous condition is back; the row was changed in termination (funtat 2); the month's
    // termination items are gone.
    EXPECT_EQ(db.scalar("select funnom || ' ' || funcon || ' ' || funtat from fun"), "ANTONIO PEREIRA NETO 2 2");
    EXPECT_EQ(db.scalar("select count(*) from cal"), "0");
}

TEST_F(WorkerForm, AFailingSaveTakesTheUndoneTerminationBack) {
    antigo(7);
    db.exec("update fun set funcon=83, resant=2 where funcod=7");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (21, 7, '2024-03-01', 4, 50, 10)");
    auto f = editor(7);
    f->definirtexto("funnom", "ANTONIO PEREIRA NETO");
    // A failing write takes the undoing back with it.
    falharGravacao("fun");
    mensagens.answerYes();
    mensagens.answerYes();
    f->botao1Click();
    EXPECT_EQ(erros("ucadtrab"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select funnom || ' ' || funcon from fun"), "ANTONIO PEREIRA 83");
    // cal is not the table made to fail. Its item is still there because undoing the termination
    // and saving the worker stand or fall in one transaction.
    EXPECT_EQ(db.scalar("select count(*) from cal"), "1");
}

TEST_F(WorkerForm, AFailingSaveRollsBackAndShowsTheErrorWindow) {
    falharGravacao("fun");
    auto f = editor(0);
    preencher(*f);
    mensagens.answerYes();
    f->botao1Click();
    EXPECT_EQ(erros("ucadtrab"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select count(*) from fun"), "0");
    // What was typed survives the failure, and with the other tabs still hidden the form goes on
    // as one for a new worker, ready for another attempt.
    EXPECT_EQ(f->texto("funnom"), "JOSE DA SILVA");
    EXPECT_FALSE(paginasvisiveis(*f));
}

TEST_F(WorkerForm, ThePreliminaryReceiptSearchBindsTheCpfOrTheNis) {
    // The two rows differ in what they can be found by: the first has a CPF and a NIS, the second
    // a CPF and an empty NIS.
    db.exec("insert into pre (empreg, codigo, nome, cpftrab, nistrab, recibo, ativo) values "
            "(3, 1, 'ANA', '52998224725', '12056412547', '1.1.0000000000000000001', 1)");
    db.exec("insert into pre (empreg, codigo, nome, cpftrab, nistrab, recibo, ativo) values "
            "(3, 2, 'BIA', '11144477735', '', '1.1.0000000000000000002', 1)");
    auto f = editor(0);
    f->definirtexto("funcpf", "52998224725");
    // This NIS belongs to neither row. If it filtered as well as the CPF, the search would find
    // nothing, so the one row found shows that it is ignored while a CPF is present.
    f->definirtexto("funpis", "99999999999");
    f->pesquisacadastro("nrrecinfprelim");
    // With both, the CPF filters; as a parameter, never in the text.
    EXPECT_FALSE(f->pesquisa.Sql().contains("52998224725"));
    EXPECT_EQ(f->pesquisa.Parametros.value("cpf").toString(), "52998224725");
    // pesquisacadastro() prepares the statement and its parameters; the test runs the search
    // itself and reads the result from Dados.
    f->pesquisa.executaSQL();
    ASSERT_EQ(f->pesquisa.Dados.recordCount(), 1);
    EXPECT_EQ(f->pesquisa.Dados.field("recibo").asString(), "1.1.0000000000000000001");

    // A text that would change the statement if pasted into it finds nothing.
    f->definirtexto("funcpf", "");
    f->definirtexto("funpis", "0 or 1=1");
    f->pesquisacadastro("nrrecinfprelim");
    f->pesquisa.executaSQL();
    EXPECT_EQ(f->pesquisa.Dados.recordCount(), 0);

    // With neither number filled there is no filter by person, and both rows of the employer come
    // back.
    f->definirtexto("funpis", "");
    f->pesquisacadastro("nrrecinfprelim");
    f->pesquisa.executaSQL();
    EXPECT_EQ(f->pesquisa.Dados.recordCount(), 2);
}

// The nationality is left untouched throughout. The first save shows what the form stores in its
// place, the second what becomes of a state field that is emptied.
TEST_F(WorkerForm, NoNationalitySavesBrazilAndAnEmptyStateIsNoState) {
    antigo(7);
    auto f = editor(7);
    f->paginas->setCurrentIndex(1);
    // Reads the stored row into the fields of the tab in front, so it follows the change of tab
    // and comes before any typing, which it would overwrite.
    f->atualizarosdados();
    f->definirtexto("funmae", "MARIA PEREIRA");
    f->definirtexto("funcme", "3550308");
    f->definirtexto("funmun", "3550308");
    // Dots and hyphen are dropped on saving: 12.345.678-9 is stored as 123456789.
    f->definirtexto("funrge", "12.345.678-9");
    mensagens.answerYes();
    // The buttons count from one and the tabs from zero, so botao2 saves the tab at index 1,
    // botao3 the one at 2 and botao5 the one at 4.
    f->botao2Click();
    EXPECT_EQ(mensagens.texts(), QStringList({confirmacao}));
    // 10, 105 and 105 are what is stored for Brazil. The final null is an empty date: this tab
    // stores null, where the first tab stores 1899-12-30.
    EXPECT_EQ(db.scalar("select funnac || '/' || esopnac || '/' || esopnct || '/' || funcme || '/' || funest || "
                        "'/' || funoem || '/' || funrge || '/' || coalesce(fundrg, 'null') from fun"),
              "10/105/105/3550308/0/0/123456789/null");
    EXPECT_EQ(f->texto("paisnacionalidade"), "BRASIL");
    // An older row's 0 reads as "AC", as it was written; a state left empty is -1, no state, and prints
    // blank, not "AC".
    EXPECT_EQ(f->texto("funest"), "AC");
    EXPECT_EQ(f->texto("funoem"), "AC");
    f->definirtexto("funest", "");
    f->definirtexto("funoem", "");
    mensagens.answerYes();
    f->botao2Click();
    // The closing bar makes an empty result of fn_siglauf visible: "-1/-1/|" has nothing between
    // the last slash and the bar.
    EXPECT_EQ(db.scalar("select funest || '/' || funoem || '/' || fn_siglauf(funest) || '|' from fun"), "-1/-1/|");
    // Reads the row again, so the empty fields below come from the stored -1 and not from what was
    // typed.
    f->atualizarosdados();
    EXPECT_EQ(f->texto("funest"), "");
    EXPECT_EQ(f->texto("funoem"), "");
}

// antigo() leaves these fields empty, so each attempt gets one step further: first the mother's
// name, then the municipality of the address, then a municipality code that is not a number. No
// answer is queued, as the confirmation must not be reached.
TEST_F(WorkerForm, TheSecondTabRequiresTheMotherAndTheMunicipalities) {
    antigo(7);
    auto f = editor(7);
    f->paginas->setCurrentIndex(1);
    f->botao2Click();
    EXPECT_EQ(mensagens.texts(), QStringList({"Nome da Mãe do Trabalhador é Obrigatório"}));
    mensagens.clear();
    f->definirtexto("funmae", "MARIA PEREIRA");
    f->botao2Click();
    EXPECT_EQ(mensagens.texts(), QStringList({"Código Ibge do Municipio do Endereço Trabalhador é Obrigatório"}));
    mensagens.clear();
    // A municipality code that is no number is refused before anything is written.
    f->definirtexto("funcme", "SP");
    // The other municipality is given a valid code, which leaves funcme as the single field at
    // fault.
    f->definirtexto("funmun", "3550308");
    f->botao2Click();
    // The wording of this refusal is not fixed here, just that one message appears and that it is
    // not the confirmation.
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_FALSE(mensagens.saw(confirmacao));
    EXPECT_EQ(db.scalar("select coalesce(funmae, '') from fun"), "");
}

TEST_F(WorkerForm, TheContractTabStoresTheOptionDateAndTheWeeklyHours) {
    antigo(7);
    auto f = editor(7);
    f->paginas->setCurrentIndex(2);
    f->atualizarosdados();
    f->definirtexto("esoopcf", "1");
    // Typed different from the admission date of 02/01/2023, so that the stored 2023-01-02 proves
    // the typed date was replaced.
    f->definirtexto("esodofg", "15/06/2023");
    f->definirtexto("funsem", "0");
    f->definirtexto("fundtco", "");
    mensagens.answerYes();
    f->botao3Click();
    EXPECT_EQ(mensagens.texts(), QStringList({confirmacao}));
    // "Optante" takes the admission date, whatever was typed; no weekly hours are 44; an empty date is
    // null on this tab.
    EXPECT_EQ(db.scalar("select esodofg || '/' || funsem || '/' || coalesce(fundtco, 'null') from fun"),
              "2023-01-02/44.0000/null");

    mensagens.clear();
    // Kind 3 is the one that needs a description. Nothing is queued, because the check ends the
    // save before the confirmation.
    f->definirtexto("tpjornada", "3");
    f->botao3Click();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Descrição do Tipo de Jornada é Obrigatório para \"Demais Tipos de Jornada\""}));
    mensagens.clear();
    f->definirtexto("dsctpjorn", "ESCALA");
    // With the description filled the next check is reached. The sums over 112223330001 give the
    // check digits 81, so a number ending in 00 is refused.
    f->definirtexto("cgcien", "11222333000100");
    f->botao3Click();
    EXPECT_EQ(mensagens.texts(), QStringList({"Nº de Cnpj Incorreto"}));
    EXPECT_EQ(f->focusWidget(), f->campo("cgcien"));
}

TEST_F(WorkerForm, EveryTabAsksAboutATerminationInProgress) {
    antigo(7);
    db.exec("update fun set funcon=83, resant=2 where funcod=7");
    const QString pergunta = "Funcionário em Desligamento, A Rescisão Será Descalculada\r\r"
                             "CONFIRMA PROSSEGUIR COM A ATUALIZAÇÃO NO CADASTRO?";
    auto f = editor(7);
    // Tab 1 is left out because its own required fields come before this question; the next test
    // fills them and covers it. The same form serves every round, since No changes nothing in the
    // row.
    for (int pagina = 2; pagina <= 4; ++pagina) {
        SCOPED_TRACE(pagina);
        mensagens.clear();
        f->paginas->setCurrentIndex(pagina);
        mensagens.answerNo();
        f->gravarpagina(pagina);
        EXPECT_EQ(mensagens.texts(), QStringList({pergunta}));
        EXPECT_EQ(f->paginas->currentIndex(), 0);
    }
    EXPECT_EQ(db.scalar("select funcon from fun"), "83");
    mensagens.clear();
    f->paginas->setCurrentIndex(4);
    // An empty funche is stored as null, as the coalesce in the last query shows.
    f->definirtexto("funche", "");
    f->definirtexto("funpas", "AB123");
    mensagens.answerYes();
    mensagens.answerYes();
    f->botao5Click();
    EXPECT_EQ(db.scalar("select funcon || ' ' || funpas || ' ' || coalesce(funche, 'null') from fun"), "2 AB123 null");
}

// The second tab asks about the termination in progress too, once its own checks pass; a later tab's save
// that fails takes the undone termination back with it, as the first tab's does.
TEST_F(WorkerForm, TheOtherTabsAskAboutATerminationAndUndoItOnlyWithTheirSave) {
    antigo(7);
    db.exec("update fun set funcon=83, resant=2 where funcod=7");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (21, 7, '2024-03-01', 4, 50, 10)");
    const QString pergunta = "Funcionário em Desligamento, A Rescisão Será Descalculada\r\r"
                             "CONFIRMA PROSSEGUIR COM A ATUALIZAÇÃO NO CADASTRO?";
    auto f = editor(7);
    f->paginas->setCurrentIndex(1);
    f->atualizarosdados();
    // These three fields are required and checked before the termination, so without them the
    // question would not be reached.
    f->definirtexto("funmae", "MARIA PEREIRA");
    f->definirtexto("funcme", "3550308");
    f->definirtexto("funmun", "3550308");
    // A single No is enough: it ends the save before the confirmation is asked.
    mensagens.answerNo();
    f->botao2Click();
    EXPECT_EQ(mensagens.texts(), QStringList({pergunta}));
    EXPECT_EQ(db.scalar("select funcon || ' ' || coalesce(funmae, '') from fun"), "83 ");

    mensagens.clear();
    f->paginas->setCurrentIndex(4);
    f->atualizarosdados();
    f->definirtexto("funpas", "AB123");
    // Set after the first half and after the tab has been read, so that what fails is the save
    // that follows.
    falharGravacao("fun");
    mensagens.answerYes();
    mensagens.answerYes();
    f->botao5Click();
    EXPECT_EQ(erros("ucadtrab"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    // The blank after 83 with nothing behind it is the passport field still empty: neither the
    // condition nor the typed text was kept.
    EXPECT_EQ(db.scalar("select funcon || ' ' || coalesce(funpas, '') from fun"), "83 ");
    EXPECT_EQ(db.scalar("select count(*) from cal"), "1");
}

TEST_F(WorkerForm, TheSalaryLevelPickerFillsOrDropsTheTable) {
    auto f = editor(0);
    EscolhaNivel nivel;
    nivel.escolhido = true;
    nivel.cod_pri = 2;
    nivel.niv_pri = "NIVEL II";
    nivel.tab_cod = 3;
    nivel.tab_des = "FAIXA C";
    nivel.tab_sal = Money::fromInt(3200);
    // Hands the form the picker's result without opening the picker. The salary typed in the form
    // follows the table: 3200 is shown as 3.200,00.
    f->aplicarnivel(nivel);
    EXPECT_EQ(QStringList({f->texto("funniv"), f->texto("nnivel"), f->texto("funtab"), f->texto("nfaixa"),
                           f->texto("funsal")}),
              QStringList({"2", "NIVEL II", "3", "FAIXA C", "3.200,00"}));

    // Cancelled with a level chosen: No keeps it, Yes drops level and table but keeps the salary.
    mensagens.answerNo();
    // A default EscolhaNivel has no choice marked, which counts as a cancelled picker. As the form
    // already holds a level, it asks before dropping it; the first call is answered No and the
    // second Yes.
    f->aplicarnivel(EscolhaNivel());
    EXPECT_EQ(f->texto("nfaixa"), "FAIXA C");
    mensagens.answerYes();
    f->aplicarnivel(EscolhaNivel());
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Não Utilizar a Tabela de Salários?",
                                              "Confirma Não Utilizar a Tabela de Salários?"}));
    EXPECT_EQ(QStringList({f->texto("funniv"), f->texto("nnivel"), f->texto("funtab"), f->texto("nfaixa"),
                           f->texto("funsal")}),
              QStringList({"", "", "", "", "3.200,00"}));
}

TEST_F(WorkerForm, TheListOpensTheFormThroughItsHook) {
    antigo(7);
    registrarcadastrodotrabalhador();
    atual().codigoselecionado = 7;
    QString legenda;
    // The opening call below blocks until the form is closed, so the check is posted first and
    // runs inside the form's event loop. It captures legenda by reference, which is sound because
    // that variable outlives the call.
    QTimer::singleShot(0, [&] {
        // Without this test a form that failed to open would crash here; with it, legenda stays
        // empty and the comparison below fails instead.
        if (fcadtrab) {
            legenda = fcadtrab->windowTitle();
            fcadtrab->reject();
        }
    });
    EXPECT_TRUE(abrircadastrodotrabalhador(nullptr));
    EXPECT_EQ(legenda, "Cadastro do Trabalhador - Dados Básicos  (ANTONIO PEREIRA)");
    EXPECT_EQ(fcadtrab, nullptr);
    EXPECT_EQ(atual().codigoselecionado, 7);
    // The hook is global, so it is taken out again to keep later tests from inheriting it.
    definirabrircadastrodotrabalhador(nullptr);
}

// Esc in the name field closes the form of a new worker; from any other field it first comes back to
// the name on the first tab, and a second Esc closes.
TEST_F(WorkerForm, EscClosesTheNewWorkersFormFromTheName) {
    auto f = editor(0);
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // keys below are sent to whatever it returns.
    QApplication::setActiveWindow(f.get());
    processar();
    ASSERT_TRUE(f->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), f->campo("funnom"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    processar();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(atual().codigoselecionado, 0);

    auto g = editor(0);
    QApplication::setActiveWindow(g.get());
    processar();
    // Starting from another field, the first Esc has to be used up by the move back to the name;
    // the form must still be visible after it.
    g->campo("funadm")->setFocus();
    processar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    processar();
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), g->campo("funnom"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    processar();
    EXPECT_FALSE(g->isVisible());

    // Opened modally through its hook, as the list's Insert opens it: Esc in the field that has the
    // focus ends the form's own event loop.
    registrarcadastrodotrabalhador();
    atual().codigoselecionado = 0;
    // Set when the driver meets the form itself, so the test cannot pass because some other window
    // took the Esc.
    bool aberto = false;
    {
        // The driver has to exist before the modal call, which does not return until the form
        // closes; the inner block ends its life right after that.
        ModalDriver usuario([&](QWidget* w) {
            aberto = w == fcadtrab;
            QTest::keyClick(keyTarget(w), Qt::Key_Escape);
        });
        EXPECT_TRUE(abrircadastrodotrabalhador(nullptr));
    }
    EXPECT_TRUE(aberto);
    EXPECT_EQ(fcadtrab, nullptr);
    definirabrircadastrodotrabalhador(nullptr);
}

// The form opened with code 0. After the save and reject() the shared state holds the code the
// generator gave, so the list can find the new worker.
TEST_F(WorkerForm, ClosingLeavesTheCodeShownForTheList) {
    auto f = editor(0);
    preencher(*f);
    mensagens.answerYes();
    f->botao1Click();
    const int codigo = f->funcod->text().toInt();
    f->reject();
    EXPECT_EQ(atual().codigoselecionado, codigo);
}

// The postal-code dialog, answered as a user would: the code typed, searched on the local server and
// the first address taken with Enter.
void escolherPrimeiroCep(QWidget* w, const QString& cep) {
    auto* d = qobject_cast<Tfpesqcep*>(w);
    ASSERT_NE(d, nullptr);
    d->numerocep->setText(cep);
    QTest::mouseClick(d->JvSpeedButton1, Qt::LeftButton);
    QTest::keyClick(d->grid, Qt::Key_Return);
}

// Each address's postal code opens the postal-code dialog: the chosen address fills that address's
// street (30 characters), city (22), district (20), state and IBGE municipality, and only the worker's
// own address takes the complement. A cancelled dialog leaves the code cleared and the rest as it was.
TEST_F(WorkerForm, PostalCodesFillTheirOwnAddress) {
    // The server gives the same reply to each search. Its texts carry accents and are longer than
    // the fields, so both the plain letters and the cuts can be seen: the street ends at "Esquin",
    // its 30th character, and the city at "Ma", its 22nd.
    LocalHttpServer servidor(
        200, R"({"resultado":"1","uf":"MT","cidade":"São José dos Quatro Marcos","bairro":"Jardim Residencial )"
             R"(Primavera","tipo_logradouro":"Avenida","logradouro":"Marechal Cândido Rondon Esquina Principal"})");
    // Kept in a variable and copied into the search function, which therefore does not depend on
    // the server object for its address.
    const QString url = servidor.url();
    definirbuscacep([url](const QString& cep) { return ClienteCep(url, 2).buscarPorCep(cep); });
    // The reply has no IBGE code; 5107107 has to come from this row, found although its name is
    // written in capitals and without accents. The statement also works when the municipality is
    // already there.
    db.exec("update or insert into cmu (cmucod, cmunom, cmuest) values (5107107, 'SAO JOSE DOS QUATRO MARCOS', 'MT') matching (cmucod)");
    antigo(7);
    auto f = editor(7);
    // The reply has no complement either, so taking the address over empties this one, which is
    // why the expected text has nothing between two bars.
    f->definirtexto("funcpm", "SALA 2");
    {
        ModalDriver usuario([](QWidget* w) { escolherPrimeiroCep(w, "78285000"); });
        f->pesquisarcep("funcep");
    }
    const auto endereco = [&](const QStringList& campos) {
        QStringList t;
        for (const QString& c : campos)
            t << f->texto(c);
        return t.join('|');
    };
    EXPECT_EQ(endereco({"funcep", "funend", "funcpm", "funcid", "funbai", "funest", "funcme"}),
              "78285000|Marechal Candido Rondon Esquin||Sao Jose dos Quatro Ma|Jardim Residencial P|MT|5107107");

    // Typed again so that the searches for the other two addresses have something to leave alone.
    f->definirtexto("funcpm", "SALA 2");
    {
        ModalDriver usuario([](QWidget* w) { escolherPrimeiroCep(w, "78285000"); });
        f->pesquisarcep("cepien");
    }
    EXPECT_EQ(endereco({"cepien", "endien", "cidien", "baiien", "estien", "cmuien"}),
              "78285000|Marechal Candido Rondon Esquin|Sao Jose dos Quatro Ma|Jardim Residencial P|MT|5107107");
    {
        ModalDriver usuario([](QWidget* w) { escolherPrimeiroCep(w, "78285000"); });
        f->pesquisarcep("cepage");
    }
    EXPECT_EQ(endereco({"cepage", "endage", "cidage", "baiage", "estage", "cmuage"}),
              "78285000|Marechal Candido Rondon Esquin|Sao Jose dos Quatro Ma|Jardim Residencial P|MT|5107107");
    EXPECT_EQ(f->texto("funcpm"), "SALA 2") << "only the worker's own address takes the complement";

    {
        // Esc closes the dialog with no address chosen. The code was cleared on the way in, while
        // the street and municipality from the first search remain.
        ModalDriver esc([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
        f->pesquisarcep("funcep");
    }
    EXPECT_EQ(endereco({"funcep", "funend", "funcme"}), "|Marechal Candido Rondon Esquin|5107107");
    // The search function is global too and still points at the local server, which ends with this
    // test.
    definirbuscacep(nullptr);
}

// A small JPEG picture, and a file holding some bytes.
QByteArray jpeg() {
    QImage img(8, 10, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    return bytes;
}

// The file object closes when the function returns, which flushes it, so the bytes are on disk
// before the caller uses the path.
QString arquivo(const QTemporaryDir& pasta, const QString& nome, const QByteArray& bytes) {
    QFile f(pasta.filePath(nome));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

// The photo panel shows the stored picture of the worker, stores a JPEG file chosen for a saved worker
// (refusing any other file, and any picture of a worker not yet saved) and removes it with its menu item.
TEST_F(WorkerForm, ThePhotoPanelShowsStoresAndRemovesTheWorkersPicture) {
    QTemporaryDir pasta;
    const QByteArray imagem = jpeg();
    // Makes sure Qt really wrote a JPEG, by its first three bytes. Otherwise the later refusals
    // and the accepted file would prove nothing.
    ASSERT_TRUE(imagem.startsWith("\xFF\xD8\xFF"));
    antigo(7);
    {
        Dataset q(tdm.zco);
        q.setSql("insert into fot (fotemp, fotcod, imagem) values (21, 7, :img)");
        // The picture goes in as a parameter because its raw bytes cannot be written into the text
        // of the statement.
        q.setParam("img", QVariant(imagem));
        runWrite(tdm.zco, [&] { q.exec(); });
    }
    auto f = editor(7);
    EXPECT_FALSE(f->foto->pixmap().isNull()) << "the stored picture is shown";
    EXPECT_EQ(f->excluirfoto->text(), "EXCLUIR FOTO GRAVADA");

    f->excluirfotoClick();
    EXPECT_EQ(db.scalar("select count(*) from fot"), "0");
    EXPECT_TRUE(f->foto->pixmap().isNull());

    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray bytesPng;
    QBuffer b(&bytesPng);
    b.open(QIODevice::WriteOnly);
    png.save(&b, "PNG");
    mensagens.clear();
    // The first file has the right extension but PNG bytes, so it is refused for its contents; the
    // second has the wrong extension as well.
    f->fotoClick(arquivo(pasta, "disfarce.jpg", bytesPng));
    f->fotoClick(arquivo(pasta, "foto.png", bytesPng));
    EXPECT_EQ(mensagens.texts(), QStringList({"Permitido Somente Arquivos JPG ou JPEG",
                                              "Permitido Somente Arquivos JPG ou JPEG"}));
    EXPECT_EQ(db.scalar("select count(*) from fot"), "0");

    f->fotoClick(arquivo(pasta, "foto.jpg", imagem));
    // The stored length equals that of the file, which indicates that the picture is kept as
    // chosen and not encoded again.
    EXPECT_EQ(db.scalar("select fotemp || '/' || fotcod || '/' || octet_length(imagem) from fot"),
              "21/7/" + QString::number(imagem.size()));
    EXPECT_FALSE(f->foto->pixmap().isNull());

    // A new worker has no photo until it is saved.
    mensagens.clear();
    auto novo = editor(0);
    EXPECT_TRUE(novo->foto->pixmap().isNull());
    novo->fotoClick(arquivo(pasta, "outra.jpg", imagem));
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Gravar os Dados do Trabalhador"}));
    // The one picture is still that of worker 7, stored above; nothing was added for the unsaved
    // worker.
    EXPECT_EQ(db.scalar("select count(*) from fot"), "1");
}

} // namespace

namespace {

// The SEFIP category follows the eSocial category typed: the apprentice's 07 gives his FGTS at 2 %
// (Lei 8.036/1990 art. 15 § 7) and SEFIP's record 30 its category; a category the table does not name
// (a public agent's) keeps the category stored.
TEST_F(WorkerForm, TheSefipCategoryFollowsTheCategoryTyped) {
    auto f = editor(0);
    preencher(*f);
    f->definirtexto("cateso", "103");
    mensagens.answerYes();
    f->botao1Click();
    ASSERT_EQ(db.scalar("select count(*) from fun"), "1");
    EXPECT_EQ(db.scalar("select cateso || '/' || funcat from fun"), "103/7");
    f->definirtexto("cateso", "722");
    mensagens.answerYes();
    f->botao1Click();
    EXPECT_EQ(db.scalar("select cateso || '/' || funcat from fun"), "722/11");
    // Puts in a category that the two saves before did not produce, so that keeping it can be told
    // from working it out again.
    db.exec("update fun set funcat=12");
    // The open form was loaded before the change, so it is closed and a new one reads the 12 from
    // the row.
    f->close();
    processar();
    auto g = editor(int(db.scalar("select funcod from fun").toInt()));
    g->definirtexto("cateso", "301");
    mensagens.answerYes();
    g->botao1Click();
    EXPECT_EQ(db.scalar("select cateso || '/' || funcat from fun"), "301/12");
}

TEST(WorkerFirstTab, TheSefipCategoryOfEachEsocialCategory) {
    const QList<QPair<QString, int>> casos{{"101", 1}, {"111", 1}, {"103", 7}, {"104", 6}, {"105", 4},
                                           {"201", 2}, {"202", 2}, {"701", 13}, {"712", 15}, {"721", 5},
                                           {"722", 11}, {"723", 11}, {"301", 12}, {"901", 1}, {"", 3}};
    // The second argument is the category already stored: 12 for "301", 3 for the empty code and 1
    // for the others. "301" and the empty code give it back unchanged, while "103" turns the 1
    // into 7.
    for (const auto& [cateso, categoria] : casos)
        EXPECT_EQ(categoriadasefip(cateso, cateso == "301" ? 12 : cateso.isEmpty() ? 3 : 1), categoria)
            << cateso.toStdString();
}

} // namespace
