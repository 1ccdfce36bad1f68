/*
 * Finds and starts the external programs of the tools menu and opens the manual. A key goes
 * through comandoDoPrograma, which prefers the ini line to the built-in candidates, and the
 * resulting command goes to the function held by iniciadorAtual. A failure to find or start
 * something ends in avisar and a false result, so callers need no message of their own.
 */
#include "frame/menu/desktop_programs.h"

#include "frame/core/current_values.h"
#include "frame/core/ini_document.h"
#include "frame/services/messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Holds the one starter shared by iniciarprogramadesktop and definirIniciadorDePrograma; returning
// a reference lets the latter replace it in place.
IniciadorDePrograma& iniciadorAtual() {
    static IniciadorDePrograma iniciador = [](const QString& programa, const QStringList& argumentos) {
        return QProcess::startDetached(programa, argumentos);
    };
    return iniciador;
}

QString nomeDoPrograma(const QString& chave) {
    return chave == chaveCalculadora ? QStringLiteral("Calculadora") : QStringLiteral("Bloco de Notas");
}

void avisar(const QString& texto) {
    mensagem(atual().titulosistema, texto);
}

} // namespace

QStringList programasPadrao(const QString& chave) {
    if (chave == chaveCalculadora)
        return {"gnome-calculator", "galculator", "kcalc", "mate-calc", "qalculate-gtk", "xcalc"};
    if (chave == chaveBlocoDeNotas)
        return {"mousepad", "gedit", "gnome-text-editor", "kate", "pluma", "xed", "featherpad", "leafpad"};
    return {};
}

std::optional<ComandoDoPrograma> comandoDoPrograma(const QString& arquivoIni, const QString& chave,
                                                   const std::function<QString(const QString&)>& localizar) {
    const QString linha = IniDocument(arquivoIni).text("programas", chave);
    if (!linha.isEmpty()) {
        // splitCommand honours double quotes, so a path with spaces can be quoted. The line "gedit
        // --new-window" gives the program gedit and one argument; a line of blanks gives no parts
        // and falls through to the usual programs.
        QStringList partes = QProcess::splitCommand(linha);
        if (!partes.isEmpty()) {
            ComandoDoPrograma c;
            c.programa = partes.takeFirst();
            c.argumentos = partes;
            // The configured program is not looked up with localizar; if it is absent, that shows
            // when starting it fails.
            return c;
        }
    }
    for (const QString& programa : programasPadrao(chave)) {
        const QString caminho = localizar(programa);
        if (!caminho.isEmpty()) return ComandoDoPrograma{caminho, {}};
    }
    return std::nullopt;
}

bool iniciarprogramadesktop(const QString& chave, const QString& arquivoIni) {
    const auto comando = comandoDoPrograma(
        arquivoIni, chave, [](const QString& p) { return QStandardPaths::findExecutable(p); });
    if (!comando) {
        avisar("Programa " + nomeDoPrograma(chave) +
               " Não Encontrado no Sistema.\nInforme o Programa na Seção [programas], Chave " + chave +
               ", do Arquivo " + QFileInfo(arquivoIni).fileName());
        return false;
    }
    if (!iniciadorAtual()(comando->programa, comando->argumentos)) {
        avisar("Não Foi Possível Iniciar o Programa " + comando->programa);
        return false;
    }
    return true;
}

IniciadorDePrograma definirIniciadorDePrograma(IniciadorDePrograma iniciador) {
    // The old starter is moved out before the new one takes its place; the other order would lose
    // it.
    IniciadorDePrograma anterior = std::move(iniciadorAtual());
    iniciadorAtual() = std::move(iniciador);
    return anterior;
}

QString caminhoDoManual(const QString& pastaPrograma) {
    for (const QString& pasta : {QDir::currentPath(), pastaPrograma}) {
        const QFileInfo arquivo(QDir(pasta).filePath(arquivoDoManual));
        // isFile also rejects a folder of that name.
        if (arquivo.isFile()) return arquivo.absoluteFilePath();
    }
    return {};
}

bool abrirmanual(const QString& pastaPrograma) {
    const QString caminho = caminhoDoManual(pastaPrograma);
    if (caminho.isEmpty()) {
        avisar("Manual de Uso Não Encontrado (" + arquivoDoManual + ")");
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho))) {
        avisar("Não Foi Possível Abrir o Manual de Uso " + caminho);
        return false;
    }
    return true;
}
