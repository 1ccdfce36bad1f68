#pragma once
#include "frame/spreadsheet/spreadsheet_reader.h"

#include <optional>

class QLineEdit;
class QWidget;

// The file field of an import form ("Arquivo XLS a Ser Importado [F2]").

// The open-file dialog over .xlsx and .xls, from the program's folder; the chosen name goes to `campo`.
void escolherplanilha(QWidget* formulario, QLineEdit* campo);
// The spreadsheet the field names. An empty name or a file that does not exist shows "Informe o Nome do
// Arquivo Para a Importação" and opens the dialog; a file that cannot be read shows the error window
// (as of `unidade`) and focuses the field. nullopt in both cases.
std::optional<Spreadsheet> planilhadocampo(QWidget* formulario, QLineEdit* campo, const char* unidade);
