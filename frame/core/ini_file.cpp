/*
 * Locates the program's ini file and turns its sections into connection settings. A folder set at
 * start takes precedence over the executable's own; each reader parses the ini again, so edits
 * show on the next call.
 */
#include "frame/core/ini_file.h"

#include "frame/core/ini_document.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Empty means no folder was set, and programFolder() falls back to the executable's.
QString pastaDefinida;
}

void definirPastaPrograma(const QString& pasta) {
    pastaDefinida = pasta;
    if (!pastaDefinida.isEmpty() && !pastaDefinida.endsWith('/')) pastaDefinida += '/';
}

QString programFolder() {
    if (!pastaDefinida.isEmpty()) return pastaDefinida;
    QString folder = QCoreApplication::applicationDirPath();
    // Qt gives the path without a trailing slash, except at the root.
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}

QString caminhoIni(const QString& pasta) {
    return QDir(pasta).filePath("remvo7400demo.ini");
}

ConnectionSettings lerConexaoPrincipal(const QString& arquivoIni) {
    const IniDocument ini(arquivoIni);
    ConnectionSettings s;
    s.hostName = ini.text("dmzeos", "HostName");
    // Missing or non-numeric text gives 0, which Connection::open passes on as -1, the driver's
    // default port.
    s.port = ini.text("dmzeos", "Port").toInt();
    s.database = ini.text("dmzeos", "Database");
    s.user = ini.text("dmzeos", "User");
    s.password = ini.text("dmzeos", "Password");
    return s;
}

ConnectionSettings lerConexaoFolha(const QString& arquivoIni) {
    const IniDocument ini(arquivoIni);
    ConnectionSettings s;
    // dbExpress keeps the server inside "Database" ("host/port:path"), which the client reads as is.
    s.database = ini.text("dmfolha", "Database");
    s.user = ini.text("dmfolha", "User_Name");
    s.password = ini.text("dmfolha", "Password");
    return s;
}

QString bancoDaFolha(const QString& arquivoIni) {
    return IniDocument(arquivoIni).text("dmfolha", "Database");
}

QString caminhoBancoEsocial(const QString& bancoFolha) {
    QString caminho = bancoFolha;
    // Only the file name changes: "srv:/db/remvo7400demo.fdb" gives "srv:/db/ESOCIAL7400.FDB"; a
    // path without that name comes back unchanged.
    return caminho.replace("REMVO7400DEMO.FDB", "ESOCIAL7400.FDB", Qt::CaseInsensitive);
}
