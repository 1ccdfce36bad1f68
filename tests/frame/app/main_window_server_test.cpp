#include "db/creator/database_creator.h"
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/connection.h"
#include "tests/support/firebird_server.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QFile>
#include <QLabel>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The program started as an office installs it: the ini file names a server, its port and the database
// path on that server, and the payroll connection keeps "host/port:path" in "Database".
TEST(MainWindowOnAServer, StartsThroughHostAndPortAndWritesTheCompetence) {
    if (!FirebirdServer::available()) GTEST_SKIP() << "Firebird 3 server not installed";
    FirebirdServer server;
    ASSERT_GT(server.port(), 0);
    DatabaseCreation criacao;
    criacao.path = server.remotePath("remvo7400demo.fdb");
    criacao.scriptsDir = sourcePath("db/sql");
    DatabaseCreator::create(criacao);

    QTemporaryDir pasta;
    QFile ini(caminhoIni(pasta.path()));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("[dmzeos]\nHostName=%1\nPort=%2\nDatabase=%3\nUser=SYSDBA\nPassword=masterkey\n\n"
                      "[dmfolha]\nDatabase=%4\nUser_Name=SYSDBA\nPassword=masterkey\n")
                  .arg(server.host())
                  .arg(server.port())
                  .arg(server.localPath("remvo7400demo.fdb"), server.remotePath("remvo7400demo.fdb"))
                  .toUtf8());
    ini.close();

    limparValoresAtuais();
    ScriptedMessages mensagens;
    {
        Tfprincip janela;
        ASSERT_TRUE(janela.FormCreate(pasta.path())) << mensagens.texts("error").join("\n").toStdString();
        janela.FormShow();
        EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
        const QDate hoje = QDate::currentDate();
        EXPECT_EQ(atual().competenciaatual, QDate(hoje.year(), hoje.month(), 1));
        // The status bar names the database on its server, as the ini file gave it.
        EXPECT_EQ(janela.painel(1)->text(),
                  QString("%1/%2:%3").arg(server.host()).arg(server.port()).arg(server.localPath("remvo7400demo.fdb")));

        // What the program wrote went to the server's database.
        Connection leitura("servidor-leitura");
        leitura.open(server.settings("remvo7400demo.fdb"));
        QSqlQuery q(leitura.database());
        ASSERT_TRUE(q.exec("select count(*) from mes where messit=0"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        ASSERT_TRUE(q.exec("select count(*) from audmod where moddsc='ENTRADA NO SISTEMA'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        q.finish();
    }
    definirPastaPrograma(QString());
    limparValoresAtuais();
}

} // namespace
