/*
 * Checks the reading of the two connection sections of an ini file, the deriving of one database
 * path from another, and a full trip of values through the file. The tests work on a file in a
 * temporary folder, whose path comes from caminhoIni, and compare what the readers return with
 * what was put there. One test writes the raw bytes itself, so the readers are checked without the
 * writer; another writes through IniDocument, so both sides must agree on how special characters
 * are kept.
 */
#include "frame/core/ini_file.h"

#include "frame/core/ini_document.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniFile, ReadsBothConnectionSections) {
    QTemporaryDir dir;
    const QString path = caminhoIni(dir.path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[dmzeos]\nHostName=10.0.0.5\nPort=3051\nDatabase=/dados/REMVO7400DEMO.FDB\nUser=SYSDBA\n"
            "Password=segredo\n\n[dmfolha]\nDriverName=Firebird\nDatabase=10.0.0.5/3051:/dados/"
            "remvo7400demo.fdb\n"
            "User_Name=SYSDBA\nPassword=segredo\n");
    // QFile buffers its writes; closing puts the text on disk before the readers open the same
    // path.
    f.close();
    const ConnectionSettings zco = lerConexaoPrincipal(path);
    EXPECT_EQ(zco.hostName, "10.0.0.5");
    EXPECT_EQ(zco.port, 3051);
    EXPECT_EQ(zco.database, "/dados/REMVO7400DEMO.FDB");
    EXPECT_EQ(zco.user, "SYSDBA");
    EXPECT_EQ(zco.password, "segredo");
    const ConnectionSettings folha = lerConexaoFolha(path);
    EXPECT_EQ(folha.database, "10.0.0.5/3051:/dados/remvo7400demo.fdb");
    EXPECT_EQ(folha.user, "SYSDBA");
    EXPECT_EQ(bancoDaFolha(path), "10.0.0.5/3051:/dados/remvo7400demo.fdb");
}

// The folder and a server prefix stay, remvo7400demo matches in capitals, small or mixed letters,
// and both paths of a semicolon list are changed. A file name without that pattern comes back as
// it was.
TEST(IniFile, EsocialDatabaseNamedAfterThePayrollOne) {
    EXPECT_EQ(caminhoBancoEsocial("/dados/REMVO7400DEMO.FDB"), "/dados/ESOCIAL7400.FDB");
    EXPECT_EQ(caminhoBancoEsocial("srv/3050:/d/remvo7400demo.fdb"), "srv/3050:/d/ESOCIAL7400.FDB");
    EXPECT_EQ(caminhoBancoEsocial("/a/Remvo7400Demo.fdb;/b/REMVO7400DEMO.FDB"),
              "/a/ESOCIAL7400.FDB;/b/ESOCIAL7400.FDB");
    EXPECT_EQ(caminhoBancoEsocial("/dados/outro.fdb"), "/dados/outro.fdb");
}

// A password and a path keep every character through a write and a read of the settings: the comma, the
// semicolon, the quote and the backslash that other ini readers take as syntax.
TEST(IniFile, PasswordAndPathSurviveAWriteAndARead) {
    QTemporaryDir dir;
    const QString path = caminhoIni(dir.path());
    const QString senha = "a,b;c\"d\\e";
    const QString banco = "C:\\Dados\\folha.fdb";
    {
        IniDocument ini(path);
        ini.setValue("dmzeos", "HostName", "servidor");
        ini.setValue("dmzeos", "Port", "3050");
        ini.setValue("dmzeos", "Database", banco);
        ini.setValue("dmzeos", "User", "SYSDBA");
        ini.setValue("dmzeos", "Password", senha);
        ini.setValue("dmfolha", "Database", "servidor/3050:" + banco);
        ini.setValue("dmfolha", "User_Name", "SYSDBA");
        ini.setValue("dmfolha", "Password", senha);
        ini.save();
    }
    const ConnectionSettings zco = lerConexaoPrincipal(path);
    EXPECT_EQ(zco.password, senha);
    EXPECT_EQ(zco.database, banco);
    EXPECT_EQ(zco.hostName, "servidor");
    EXPECT_EQ(zco.port, 3050);
    const ConnectionSettings folha = lerConexaoFolha(path);
    EXPECT_EQ(folha.password, senha);
    EXPECT_EQ(folha.database, "servidor/3050:" + banco);
    EXPECT_EQ(bancoDaFolha(path), "servidor/3050:" + banco);
    // The file here is folha.fdb, which does not fit the pattern, so the path must return
    // unchanged, backslashes included.
    EXPECT_EQ(caminhoBancoEsocial(bancoDaFolha(path)), "servidor/3050:" + banco);
}
