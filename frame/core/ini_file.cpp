#include "frame/core/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {
QString pastaDefinida;
}

void definirPastaPrograma(const QString& pasta) {
    pastaDefinida = pasta;
    if (!pastaDefinida.isEmpty() && !pastaDefinida.endsWith('/')) pastaDefinida += '/';
}

QString programFolder() {
    if (!pastaDefinida.isEmpty()) return pastaDefinida;
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}

QString caminhoIni(const QString& pasta) {
    return QDir(pasta).filePath("remvo7400demo.ini");
}

ConnectionSettings lerConexaoPrincipal(const QString& arquivoIni) {
    QSettings ini(arquivoIni, QSettings::IniFormat);
    ini.beginGroup("dmzeos");
    ConnectionSettings s;
    s.hostName = ini.value("HostName").toString();
    s.port = ini.value("Port", 0).toInt();
    s.database = ini.value("Database").toString();
    s.user = ini.value("User").toString();
    s.password = ini.value("Password").toString();
    return s;
}

ConnectionSettings lerConexaoFolha(const QString& arquivoIni) {
    QSettings ini(arquivoIni, QSettings::IniFormat);
    ini.beginGroup("dmfolha");
    ConnectionSettings s;
    // dbExpress keeps the server inside "Database" ("host/port:path"), which the client reads as is.
    s.database = ini.value("Database").toString();
    s.user = ini.value("User_Name").toString();
    s.password = ini.value("Password").toString();
    return s;
}

QString bancoDaFolha(const QString& arquivoIni) {
    QSettings ini(arquivoIni, QSettings::IniFormat);
    return ini.value("dmfolha/Database").toString();
}

QString caminhoBancoEsocial(const QString& bancoFolha) {
    QString caminho = bancoFolha;
    return caminho.replace("REMVO7400DEMO.FDB", "ESOCIAL7400.FDB", Qt::CaseInsensitive);
}
