#pragma once
#include "frame/core/connection_settings.h"

#include <QString>

// The ini file "remvo7400demo.ini" of the program folder: the connection settings. Values are read as
// typed (frame/core/ini_document.h): a password or a path keeps its commas, semicolons, quotes and
// backslashes.
// Folder of the running program, with a trailing "/" (another one when the start named it).
QString programFolder();
void definirPastaPrograma(const QString& pasta);
QString caminhoIni(const QString& pasta); // pasta + "remvo7400demo.ini"

// Section "dmzeos": HostName, Port, Database, User, Password.
ConnectionSettings lerConexaoPrincipal(const QString& arquivoIni);
// Section "dmfolha": the parameters of the second connection (Database, User_Name, Password).
ConnectionSettings lerConexaoFolha(const QString& arquivoIni);
// Key "Database" of section "dmfolha".
QString bancoDaFolha(const QString& arquivoIni);
// The path of the separate eSocial database, derived from the payroll database's path.
QString caminhoBancoEsocial(const QString& bancoFolha);
