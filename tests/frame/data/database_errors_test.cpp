#include "frame/data/database_errors.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/modal_form.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString emuso = "Registro Em Uso Por Outro Usuário ou Alterado Desde a Leitura, Nada Foi Gravado: "
                      "Recarregue e Tente Novamente";

// Two workstations on one database: two attachments of one process share the lock table as two
// programs on one server do.
struct TwoWorkstationsTest : ::testing::Test {
    TempDatabase db;
    Connection primeira{"zco-primeira"};
    Connection segunda{"zco-segunda"};
    void SetUp() override {
        db.exec("create table t (a integer not null primary key, b varchar(5) default '' not null)");
        db.exec("insert into t (a) values (1)");
        primeira.open(db.settings());
        segunda.open(db.settings());
    }
    static void exec(Connection& c, const QString& sql, const QString& nome = {}, const QVariant& valor = {}) {
        Dataset q(c);
        q.setSql(sql);
        if (!nome.isEmpty()) q.setParam(nome, valor);
        q.exec();
    }
};

// A save blocked by another workstation's open transaction answers within the connection's wait with
// the Portuguese message, writes nothing, and the other workstation's change survives. Without the
// wait this test would never end: the second update would wait for a transaction that the same
// thread holds.
TEST_F(TwoWorkstationsTest, ASaveBlockedByAnotherTransactionAnswersWithinTheWait) {
    segunda.setEsperaPorBloqueio(1);
    primeira.ensureTransaction();
    exec(primeira, "update t set b = 'um' where a = 1");
    try {
        runWrite(segunda, [&] { exec(segunda, "update t set b = 'dois' where a = 1"); });
        FAIL() << "the second save went through";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), emuso);
        // The server tells a wait that ran out as an update conflict.
        EXPECT_TRUE(e.serverText().contains("update conflicts")) << e.serverText().toStdString();
    }
    EXPECT_FALSE(segunda.inTransaction());
    primeira.commit();
    EXPECT_EQ(db.scalar("select b from t where a = 1"), "um");
}

// The default wait of every connection is limited too (the program never sets one).
TEST_F(TwoWorkstationsTest, EveryConnectionWaitsALimitedTime) {
    EXPECT_GT(Connection::kEsperaPorBloqueio, 0);
    primeira.ensureTransaction();
    exec(primeira, "update t set b = 'um' where a = 1");
    EXPECT_THROW(runWrite(segunda, [&] { exec(segunda, "update t set b = 'dois' where a = 1"); }), DatabaseError);
    primeira.rollback();
}

// A row changed and committed by another workstation after this write's transaction began (at its read):
// the update conflict is told in Portuguese, not with the server's "deadlock".
TEST_F(TwoWorkstationsTest, AConflictWithACommittedChangeIsTranslated) {
    WriteTransaction escrita(segunda);
    exec(segunda, "select a from t");
    runWrite(primeira, [&] { exec(primeira, "update t set b = 'um' where a = 1"); });
    try {
        exec(segunda, "update t set b = 'dois' where a = 1");
        FAIL() << "the conflicting update went through";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), emuso);
        EXPECT_TRUE(e.serverText().contains("update conflicts")) << e.serverText().toStdString();
    }
    escrita.rollback();
    EXPECT_EQ(db.scalar("select b from t where a = 1"), "um");
}

// Server texts that reach the user: each becomes a Portuguese message that names no internal column
// (the statement's parameter is a column's name).
TEST_F(TwoWorkstationsTest, ServerTextsBecomePortugueseMessagesNamingNoColumn) {
    struct Caso {
        const char* sql;
        const char* parametro;
        QVariant valor;
        QString mensagem;
    };
    const Caso casos[] = {
        {"update t set b = :nome where a = 1", "nome", QString("abcdefgh"),
         "Um dos Textos Informados Aceita Até 5 Caracteres (Foram Informados 8)"},
        {"update t set b = :nome where a = 1", "nome", QString("Ā"),
         "Um dos Textos Informados Tem um Caractere Que o Banco de Dados Não Aceita: \"Ā\""},
        {"insert into t (a) values (:codigo)", "codigo", 1,
         "Registro Já Cadastrado na Tabela t (\"A\" = 1)"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        try {
            runWrite(primeira, [&] { exec(primeira, caso.sql, caso.parametro, caso.valor); });
            ADD_FAILURE() << "the statement went through";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), caso.mensagem);
            EXPECT_FALSE(e.serverText().isEmpty());
        }
    }
    EXPECT_EQ(db.scalar("select b from t where a = 1"), "");
}

// A text the translation does not know reaches the user as it is; a procedure's or a trigger's own
// exception as its text alone, without the exception's name and the place it was raised.
TEST(DatabaseErrorsTest, UnknownTextsPassUnchangedAndExceptionsGiveTheirOwnText) {
    EXPECT_EQ(mensagemdobanco("arithmetic exception, numeric overflow"), "arithmetic exception, numeric overflow");
    EXPECT_EQ(mensagemdobanco("exception 1\nE_FALTA\nTabela de INSS Não Cadastrada Para a Competência"),
              "Tabela de INSS Não Cadastrada Para a Competência");
    EXPECT_EQ(mensagemdobanco("exception 7 - EX_REL2 - Relatório Sem Dados - At trigger 'TG_REL2' line: 3, col: 9"),
              "Relatório Sem Dados");
    EXPECT_EQ(mensagemdobanco("exception 7\nEX_REL2\n\nAt procedure 'SP_X' line: 3, col: 9"),
              "Operação Recusada Pelas Regras do Banco de Dados");
}

// As the server tells it: a trigger's exception refusing a save.
TEST_F(TwoWorkstationsTest, ATriggersExceptionIsToldByItsTextAlone) {
    db.exec("create exception ex_rel2 'Valor Recusado Pela Regra'");
    db.exec("create trigger tg_rel2 for t before update as begin if (new.b = 'x') then exception ex_rel2; end");
    try {
        runWrite(primeira, [&] { exec(primeira, "update t set b = 'x' where a = 1"); });
        FAIL() << "the trigger let the update through";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Valor Recusado Pela Regra") << e.serverText().toStdString();
        EXPECT_TRUE(e.serverText().contains("EX_REL2")) << e.serverText().toStdString();
    }
}

// A database file that cannot be opened.
TEST(DatabaseErrorsTest, ADatabaseThatCannotBeOpenedIsToldInPortuguese) {
    QTemporaryDir pasta;
    ConnectionSettings s;
    s.database = QDir(pasta.path()).filePath("naoexiste.fdb");
    s.user = "SYSDBA";
    s.password = "masterkey";
    Connection c("zco-ausente");
    try {
        c.open(s);
        FAIL() << "a missing database opened";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Não Foi Possível Abrir o Banco de Dados " + s.database + ": Arquivo Não Encontrado");
    }
}

TEST(DatabaseErrorsTest, ADatabaseAnotherProgramsEngineHoldsIsToldSo) {
    // What the client library says when another process's embedded engine has the file open.
    const QString servidor = "I/O error during \"open\" operation for file \"/dados/remvo7400demo.fdb\" - Error "
                             "while trying to open file - Database already opened with engine instance, "
                             "incompatible with current";
    EXPECT_EQ(mensagemdobanco(servidor, {}),
              "Não Foi Possível Abrir o Banco de Dados /dados/remvo7400demo.fdb: Ele Está Aberto Por Outro Programa "
              "Neste Computador. Feche o Outro Programa, ou Use Um Servidor de Banco de Dados Para Mais de Uma "
              "Estação");
}

// The server cannot be reached or refuses the login: the user reads which database, and why, in
// Portuguese. A Windows path in the ini ("C:\\Dados\\folha.fdb") arrives whole: the client reads "C" as
// the name of a server.
TEST(DatabaseErrorsTest, AConnectionThatFailsNamesTheDatabaseAndTheReason) {
    ConnectionSettings s;
    s.database = "C:\\Dados\\folha.fdb";
    s.user = "SYSDBA";
    s.password = "masterkey";
    Connection conexao("zco-falha");
    try {
        conexao.open(s);
        FAIL() << "a database on an unknown server opened";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Não Foi Possível Conectar ao Banco de Dados C:\\Dados\\folha.fdb\nNão Foi Possível "
                               "Conectar ao Servidor do Banco de Dados \"C\": Servidor Não Encontrado ou Fora do Ar");
    }
    EXPECT_EQ(mensagemdobanco("Your user name and password are not defined. Ask your database administrator to "
                              "set up a Firebird login."),
              "Usuário ou Senha do Banco de Dados Incorretos");
}

// The error window of a failed save shows the translated message.
TEST_F(TwoWorkstationsTest, TheErrorWindowOfAFailedSaveShowsTheTranslatedMessage) {
    ScriptedMessages mensagens;
    EXPECT_FALSE(gravarnobanco(primeira, "unit", nullptr,
                               [&] { exec(primeira, "update t set b = :nome where a = 1", "nome", QString("abcdefgh")); }));
    const QStringList erros = mensagens.texts("error");
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros.first(), "Um dos Textos Informados Aceita Até 5 Caracteres (Foram Informados 8)");
}

} // namespace
