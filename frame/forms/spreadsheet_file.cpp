#include "frame/forms/spreadsheet_file.h"

#include "frame/core/current_values.h"
#include "frame/services/messages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

void escolherplanilha(QWidget* formulario, QLineEdit* campo) {
    const QString arquivo = QFileDialog::getOpenFileName(
        formulario, formulario->windowTitle(), QCoreApplication::applicationDirPath(),
        "Arquivos Excel 2004 em diante (*.xlsx);;Arquivos Excel 97-2003 (*.xls)");
    if (!arquivo.isEmpty()) campo->setText(arquivo);
}

std::optional<Spreadsheet> planilhadocampo(QWidget* formulario, QLineEdit* campo, const char* unidade) {
    const QString arquivo = campo->text().trimmed();
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) {
        mensagem(atual().titulosistema, "Informe o Nome do Arquivo Para a Importação");
        escolherplanilha(formulario, campo);
        return std::nullopt;
    }
    try {
        return readSpreadsheet(arquivo);
    } catch (const SpreadsheetError& e) {
        mostrarerro(e.message(), unidade, formulario);
        campo->setFocus();
        return std::nullopt;
    }
}
