/*
 * Holds the dialogs, messages and error handling around importing and saving a spreadsheet, while
 * the callers' functions do the work on the rows. For an import, campodaplanilha builds the file
 * field, planilhadocampo reads the file it names and importarplanilha runs the caller's function
 * under the wait window. For saving, salvarplanilha asks for a destination, has the file written
 * and then has it opened. A std::exception thrown while importing or writing ends in the error
 * window and goes no further.
 */
#include "frame/forms/spreadsheet_file.h"

#include "frame/core/current_values.h"
#include "frame/fields/entry_fields.h"
#include "frame/services/messages.h"
#include "frame/services/wait_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

void escolherplanilha(QWidget* formulario, QLineEdit* campo) {
    const QString arquivo = QFileDialog::getOpenFileName(
        formulario, formulario->windowTitle(), QCoreApplication::applicationDirPath(),
        "Arquivos Excel 2004 em diante (*.xlsx);;Arquivos Excel 97-2003 (*.xls)");
    // A cancelled dialog returns an empty name, and the field then keeps the one it had.
    if (!arquivo.isEmpty()) campo->setText(arquivo);
}

std::optional<Spreadsheet> planilhadocampo(QWidget* formulario, QLineEdit* campo, const char* unidade) {
    const QString arquivo = campo->text().trimmed();
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) {
        mensagem(atual().titulosistema, "Informe o Nome do Arquivo Para a Importação");
        escolherplanilha(formulario, campo);
        // The result is empty even if the user has just picked a file in the dialog; that file is
        // read the next time the caller asks.
        return std::nullopt;
    }
    try {
        return readSpreadsheet(arquivo);
    } catch (const SpreadsheetError& e) {
        // Only SpreadsheetError is handled here; any other exception goes on to the caller.
        mostrarerro(e.message(), unidade, formulario);
        campo->setFocus();
        return std::nullopt;
    }
}

TQzComboEdit* campodaplanilha(QWidget* formulario, QGridLayout* grade, int colunas) {
    auto* campo = new TQzComboEdit(formulario);
    // File names can differ by case alone on some systems, so the typed name must not be changed.
    campo->setKeepsCase(true);
    campo->setObjectName("filename");
    grade->addWidget(new QLabel("Arquivo XLS a Ser Importado [F2]", formulario), 0, 0, 1, colunas);
    grade->addWidget(campo, 1, 0, 1, colunas);
    // With the form as the context object, the connection ends when the form is destroyed, so the
    // lambda cannot run with a dead pointer to it.
    QObject::connect(campo, &TQzComboEdit::buttonClicked, formulario,
                     [formulario, campo] { escolherplanilha(formulario, campo); });
    return campo;
}

QLabel* avisodaplanilha(QWidget* formulario, const QStringList& mais) {
    const QStringList frases =
        QStringList{"Atenção: O arquivo a ser importado deve ter o nome das colunas conforme descrito acima.",
                    "A primeira linha será considerada cabeçalho e não será considerada para importação.",
                    "Não será importado funcionarios sem uma das colunas indicadas."} +
        mais;
    auto* aviso = new QLabel(frases.join("\r\n\r\n"), formulario);
    aviso->setWordWrap(true);
    return aviso;
}

// A row reported through `falha` does not end the import: unless `importar` throws, the run still
// reaches the beep and the `concluido` message.
void importarplanilha(
    QWidget* formulario, QLineEdit* campo, const char* unidade, const QString& concluido,
    const std::function<void(const AvisoDaImportacao& andamento, const AvisoDaImportacao& falha)>& importar) {
    if (!fsplash) new Tfsplash;
    try {
        importar([](const QString& texto) { mensagemdeespera(texto); },
                 [unidade, formulario](const QString& erro) { mostrarerro(erro, unidade, formulario); });
    } catch (const std::exception& e) {
        // The wait window closes before the error window opens, so that it is not left standing
        // while the user reads the error.
        fecharespera();
        mostrarerro(QString::fromUtf8(e.what()), unidade, formulario);
        campo->setFocus();
        return;
    }
    sinalsonoro(0);
    fecharespera();
    mensagem(atual().titulosistema, concluido);
    campo->setFocus();
}

QString planilhaasalvar(QWidget* formulario, const QString& titulo) {
    return QFileDialog::getSaveFileName(formulario, titulo, QString(),
                                        "Arquivos Excel 2004 em diante (*.xlsx)");
}

void abrirplanilhasalva(const QString& arquivo) {
    // fromLocalFile escapes what a URL would read otherwise: in "lista#2.xlsx" the "#2.xlsx" would
    // be taken for a fragment.
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

void salvarplanilha(QWidget* formulario, const char* unidade, const std::function<QString(QWidget*)>& destino,
                    const std::function<void(const QString&)>& abrir,
                    const std::function<void(const QString&)>& escrever) {
    const QString arquivo = destino ? destino(formulario) : QString();
    // An empty name, from a cancelled dialog or from a missing `destino`, ends the work without a
    // message.
    if (arquivo.isEmpty()) return;
    try {
        escrever(arquivo);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), unidade, formulario);
        // Returning here keeps a file that was only partly written from being opened.
        return;
    }
    // Runs outside the try, so an exception from `abrir` reaches the caller.
    if (abrir) abrir(arquivo);
}
