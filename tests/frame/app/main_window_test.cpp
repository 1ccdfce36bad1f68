/*
 * Starts the main window on a temporary database and checks what the start, the Esc and Shift+D
 * keys and a termination leave in the database, the window and the global atual(). SetUp writes an
 * ini file naming that database; FormCreate reads it, opens dm->zco, settles the current month in
 * mes and signs the user in. Rows that the start must find are therefore inserted before
 * iniciar(). ScriptedMessages records the dialogs and gives the answers, which a test queues
 * before the key that raises the question.
 */
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/write_transaction.h"
#include "db/creator/database_creator.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

const QString saida = "CONFIRMA A SAÍDA DO SISTEMA ???";

// Writes the ini file where caminhoIni() expects it. Opening with WriteOnly truncates an existing
// file, so a test can call this again to replace what SetUp wrote. The QFile closes at the end of
// the function, so the text is on disk before FormCreate reads it.
void escreverIni(const QString& pasta, const QString& banco) {
    QFile ini(caminhoIni(pasta));
    // ASSERT_TRUE leaves this function only; the calling test records the failure and goes on.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // arg() replaces both places marked %1, so the two sections name the same database.
    ini.write(QString("[dmzeos]\nHostName=\nPort=0\nDatabase=%1\nUser=SYSDBA\nPassword=masterkey\n\n"
                      "[dmfolha]\nDatabase=%1\nUser_Name=SYSDBA\nPassword=masterkey\n")
                  .arg(banco)
                  .toUtf8());
}

// Months are kept as their first day, so a day in May 2025 gives 2025-05-01.
QDate mesDeHoje() {
    return QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        escreverIni(db.folder(), db.path());
    }
    void TearDown() override {
        // The window goes first, while the database, the message recorder and the current values
        // it may use are still there.
        janela.reset();
        definirPastaPrograma(QString());
        limparValoresAtuais();
    }
    // Creates and shows the main window as the program does.
    void iniciar() {
        janela = std::make_unique<Tfprincip>();
        // FormCreate has to succeed before FormShow runs. As in escreverIni(), a failure here
        // leaves just the helper.
        ASSERT_TRUE(janela->FormCreate(db.folder()));
        janela->FormShow();
    }
    // Reads the audit lines in the order of modseq: the inner select sorts, list() joins with a
    // bar and split() takes the text apart again. Skipping empty parts makes an empty table an
    // empty list instead of a list with one empty text.
    QStringList auditoria() const {
        QStringList linhas;
        for (const QString& l :
             db.scalar("select list(moddsc, '|') from (select moddsc from audmod order by modseq)")
                 .split('|', Qt::SkipEmptyParts))
            linhas << l;
        return linhas;
    }

    TempDatabase db;
    ScriptedMessages mensagens;
    std::unique_ptr<Tfprincip> janela;
};

// Started in a folder without its ini file: the error window names the file that is missing.
TEST_F(MainWindowTest, AMissingIniFileIsNamed) {
    QTemporaryDir vazia;
    janela = std::make_unique<Tfprincip>();
    // The folder is passed with a trailing slash, yet the expected path has a single slash before
    // the file name.
    EXPECT_FALSE(janela->FormCreate(vazia.path() + "/"));
    const QStringList erros = mensagens.texts("error");
    ASSERT_EQ(erros.size(), 1);
    // The text continues after the line break, so just its beginning is compared.
    EXPECT_TRUE(erros.first().startsWith("Arquivo de Configuração Não Encontrado: " + vazia.path() +
                                         "/remvo7400demo.ini\n"))
        << erros.first().toStdString();
}

TEST_F(MainWindowTest, EmptyMonthTableGetsTheCurrentMonth) {
    iniciar();
    EXPECT_EQ(atual().competenciaatual, mesDeHoje());
    EXPECT_EQ(atual().anocompetencia, mesDeHoje().year());
    EXPECT_EQ(db.scalar("select count(*) from mes"), "1");
    // The row is read as one text: in May 2025 it would be "2025-05-01 0 0", an open month with
    // esocial 0.
    EXPECT_EQ(db.scalar("select mesmac || ' ' || messit || ' ' || esocial from mes"),
              mesDeHoje().toString("yyyy-MM-dd") + " 0 0");
    EXPECT_EQ(auditoria(), QStringList{"ENTRADA NO SISTEMA"});
    EXPECT_EQ(atual().loginusuario, "SUPERVISOR");
    EXPECT_GT(atual().usuarioatual, 1);
}

// Two months have situation 0. The later one, March 2024, is moved to today's month; December 2023
// stays although it is open too, and January 2024, with situation 1, is not touched.
TEST_F(MainWindowTest, OlderOpenMonthMovesAndNoOtherRowChanges) {
    Month(QDate(2024, 3, 1)).situation(0).esocial(0).insert(db);
    Month(QDate(2024, 1, 1)).situation(1).esocial(1).insert(db);
    Month(QDate(2023, 12, 1)).situation(0).esocial(0).insert(db);
    iniciar();
    EXPECT_EQ(atual().competenciaatual, mesDeHoje());
    EXPECT_EQ(db.scalar("select list(mesmac, ',') from (select mesmac from mes order by mesmac)"),
              "2023-12-01,2024-01-01," + mesDeHoje().toString("yyyy-MM-dd"));
}

TEST_F(MainWindowTest, FutureOpenMonthStaysTheCompetence) {
    // Two months ahead: a start in May finds July open, takes it as the competence and adds no row
    // for May.
    const QDate futuro = mesDeHoje().addMonths(2);
    db.exec("insert into mes (mesmac, messit, esocial) values ('" + futuro.toString("yyyy-MM-dd") +
            "', 0, 0)");
    iniciar();
    EXPECT_EQ(atual().competenciaatual, futuro);
    EXPECT_EQ(db.scalar("select count(*) from mes"), "1");
}

TEST_F(MainWindowTest, StatusBarAndCaptionWithoutEmployers) {
    iniciar();
    EXPECT_EQ(janela->windowTitle(), "   AGUARDANDO CADASTRO DE EMPREGADORES");
    EXPECT_EQ(janela->painel(0)->text(), "REMVARA7400");
    EXPECT_EQ(janela->painel(1)->text(), db.path()); // the database the ini file opened
    EXPECT_EQ(janela->painel(2)->text(), "Versão 6.0.0.0");
    EXPECT_EQ(janela->painel(3)->text(), atual().competenciatexto);
    // The month's part of the text depends on the day of the run, so the test fixes the year
    // alone.
    EXPECT_TRUE(atual().competenciatexto.endsWith("/" + QString::number(mesDeHoje().year())));
    // The bar shows the login in lower case, while atual().loginusuario holds it in capitals.
    EXPECT_EQ(janela->painel(4)->text(), "supervisor");
}

TEST_F(MainWindowTest, EscAsksAndNoKeepsTheProgramRunning) {
    iniciar();
    // Drops what the start may have shown, so the lists below hold the messages of the key alone.
    mensagens.clear();
    mensagens.answerNo();
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    ASSERT_EQ(mensagens.texts("question"), QStringList{saida});
    EXPECT_TRUE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(mensagens.shown().last().title, atual().titulosistema);
    // After No nothing of the exit may have happened: the connection is open and no second audit
    // line exists.
    EXPECT_TRUE(dm->zco.isOpen());
    EXPECT_EQ(auditoria(), QStringList{"ENTRADA NO SISTEMA"});

    mensagens.answerYes();
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    // Yes writes the exit line and then leaves the connection closed. The audit is read through
    // db, which does not depend on dm->zco.
    EXPECT_FALSE(dm->zco.isOpen());
    EXPECT_EQ(auditoria(), (QStringList{"ENTRADA NO SISTEMA", "SAÍDA DO SISTEMA"}));
}

// TERM in the middle of a save (a question asked while its write is open): the write is rolled back and
// the exit audit line written, with no question.
TEST_F(MainWindowTest, TermDuringASaveRollsItBackAndAuditsTheExit) {
    iniciar();
    mensagens.clear();
    {
        // The exit routine runs while this object is alive and uncommitted, so its destructor
        // meets a transaction that the exit has already dealt with.
        WriteTransaction gravacao(dm->zco);
        Dataset q(dm->zco);
        q.setSql("insert into mes (mesmac, messit, esocial) values ('2031-01-01', 0, 0)");
        q.exec();
        // Confirms that a write is really pending; without it the missing row below would prove
        // nothing.
        ASSERT_TRUE(dm->zco.holdsWrites());
        janela->prepararSaidaPorSinal();
    }
    EXPECT_EQ(db.scalar("select count(*) from mes where mesmac = '2031-01-01'"), "0");
    EXPECT_EQ(auditoria(), (QStringList{"ENTRADA NO SISTEMA", "SAÍDA DO SISTEMA"}));
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

TEST_F(MainWindowTest, ShiftDRefusedWhenEmployersExist) {
    Employer(1).name("EMPRESA").set("nrinsc", "11222333").insert(db);
    iniciar();
    mensagens.clear();
    QTest::keyClick(janela.get(), Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Não Será Possível, Sistema Com Dados Cadastrados"});
    // The refusal comes before the month is asked for.
    EXPECT_EQ(mensagens.texts("input"), QStringList{});
}

TEST_F(MainWindowTest, ShiftDMovesTheInitialMonthOfAnEmptyDatabase) {
    iniciar();
    mensagens.clear();
    // The answers follow the order of the dialogs: first the text of the input, then the
    // confirmation.
    mensagens.answerText("05/2025");
    mensagens.answerYes();
    QTest::keyClick(janela.get(), Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(mensagens.texts("input"), QStringList{"Informe o Mês e Ano Inicial Desejado"});
    EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Regravar o Novo Mês e ano Para 05/2025 ?"});
    EXPECT_EQ(atual().competenciaatual, QDate(2025, 5, 1));
    // A single month in the list shows that the row was moved and not joined by a second one.
    EXPECT_EQ(db.scalar("select list(mesmac) from mes"), "2025-05-01");
    EXPECT_TRUE(janela->windowTitle().contains("AGUARDANDO"));
    EXPECT_EQ(janela->painel(3)->text(), atual().competenciatexto);
    EXPECT_TRUE(atual().competenciatexto.endsWith("/2025"));
}

TEST_F(MainWindowTest, ShiftDWithAnAnswerThatIsNoMonthChangesNothing) {
    iniciar();
    const QString antes = db.scalar("select list(mesmac) from mes");
    // The first answer has the right shape but month 13, the second has no digits. Both must stop
    // before the confirmation.
    for (const char* resposta : {"13/2025", "xx/yyyy"}) {
        // Cleared in each round, so the count of one information message belongs to the current
        // answer.
        mensagens.clear();
        mensagens.answerText(resposta);
        QTest::keyClick(janela.get(), Qt::Key_D, Qt::ShiftModifier);
        EXPECT_EQ(mensagens.texts("question"), QStringList{}) << resposta;
        ASSERT_EQ(mensagens.texts("information").size(), 1) << resposta;
        EXPECT_TRUE(mensagens.texts("information").first().contains(resposta));
    }
    EXPECT_EQ(db.scalar("select list(mesmac) from mes"), antes);
    EXPECT_EQ(atual().competenciaatual, mesDeHoje());
    EXPECT_TRUE(dm->zco.isOpen());
}

TEST_F(MainWindowTest, ShiftDWithTheProposedAnswerChangesNothing) {
    iniciar();
    mensagens.clear();
    // The answer equals the current competence, so there is nothing to confirm or write.
    mensagens.answerText(mesDeHoje().toString("MM/yyyy"));
    QTest::keyClick(janela.get(), Qt::Key_D, Qt::ShiftModifier);
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Nada a Ser Alterado"});
}

TEST_F(MainWindowTest, ConnectionFailureShowsTheErrorWindow) {
    // Replaces the ini of SetUp with one whose database lies in a folder that does not exist.
    escreverIni(db.folder(), db.folder() + "/naoexiste/banco.fdb");
    Tfprincip falha;
    EXPECT_FALSE(falha.FormCreate(db.folder()));
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "uprincip");
    // A start that went on would have inserted the current month, as it does for an empty table.
    EXPECT_EQ(db.scalar("select count(*) from mes"), "0") << "no other step ran";
}

// An inactive trigger whose name only a quoted identifier names (spaces, lower case, a quote) is made
// active again at the start, and the program goes on.
TEST_F(MainWindowTest, AnInactiveTriggerWithAnOddNameIsMadeActive) {
    // After the C++ escapes the statement holds "confere o ""mês""". In a quoted SQL identifier
    // two quotes stand for one, so the trigger is named confere o "mês".
    db.exec("create trigger \"confere o \"\"mês\"\"\" for mes inactive before insert as begin end");
    janela = std::make_unique<Tfprincip>();
    // This is the window's own iniciar(), which returns a status, 0 for success, and not the
    // helper of the fixture.
    EXPECT_EQ(janela->iniciar(db.folder()), 0) << mensagens.texts("error").join("\n").toStdString();
    EXPECT_TRUE(mensagens.texts("error").isEmpty());
    // In Firebird's catalogue 0 in rdb$trigger_inactive means active. Inside a single-quoted text
    // the double quotes of the name are written once.
    EXPECT_EQ(db.scalar("select rdb$trigger_inactive from rdb$triggers "
                        "where rdb$trigger_name = 'confere o \"mês\"'"),
              "0");
}

// The ini names another program's Firebird database (none of these tables): the start shows the error
// window with the reason and ends with a status that is not 0, instead of aborting.
TEST_F(MainWindowTest, AnotherProgramsDatabaseShowsTheErrorWindowAndEndsTheStart) {
    QTemporaryDir scripts;
    QFile script(scripts.filePath("001_clientes.sql"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script creates one unrelated table. The file opens as a valid database, so the start
    // fails later, when it looks for its own tables.
    script.write("create table clientes (codigo integer not null primary key);\n");
    script.close();
    const QString outro = db.folder() + "/outro.fdb";
    DatabaseCreation criacao;
    criacao.path = outro;
    criacao.scriptsDir = scripts.path();
    DatabaseCreator::create(criacao);
    escreverIni(db.folder(), outro);

    janela = std::make_unique<Tfprincip>();
    EXPECT_EQ(janela->iniciar(db.folder()), 1);
    const QStringList erros = mensagens.texts("error");
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().startsWith("Não Foi Possível Iniciar o Sistema Com o Banco de Dados " + outro))
        << erros.first().toStdString();
    EXPECT_EQ(mensagens.shown().last().title, "uprincip");
}

TEST_F(MainWindowTest, TheEstablishmentsSeniorityNamesReachTheMenuAndTheTree) {
    Employer(1).name("EMPRESA").set("nrinsc", "11222333").insert(db);
    Establishment(1, 10)
        .name("EMPRESA MATRIZ")
        .set("nomean", "ADICIONAL DE ANUÊNIO")
        .set("nomebi", "BIÊNIO")
        .set("nometr", "TRIÊNIO")
        .set("nomequ", "QUINQUÊNIO")
        .set("nomeva", "V")
        .insert(db);
    // The start takes the current establishment from the user's row, so this has to be written
    // before iniciar().
    db.exec("update usuarios set empcod=10 where usu_login='SUPERVISOR'");
    registrarModulo("tabelaanuenio", [] {});
    iniciar();
    // The fixture's TearDown does not empty the registry, so the item is removed here, before an
    // ASSERT can end the test.
    limparModulos();
    ASSERT_EQ(atual().empresaatual, 10);
    // The action is found by its object name, which is the name the module was registered under.
    QAction* anuenio = janela->findChild<QAction*>("tabelaanuenio");
    ASSERT_NE(anuenio, nullptr);
    EXPECT_EQ(anuenio->text(), "ADICIONAL DE ANUÊNIO");
    QStringList arvore;
    for (QTreeWidgetItemIterator it(janela->treemenu); *it; ++it)
        arvore << (*it)->text(0);
    EXPECT_TRUE(arvore.contains("ADICIONAL DE ANUÊNIO")) << arvore.join(" | ").toStdString();
    // The establishment's name must replace the standard text, not appear beside it.
    EXPECT_FALSE(arvore.contains("TABELA DE ANUÊNIO"));
}

} // namespace
