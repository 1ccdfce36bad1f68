#pragma once
#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QStringList>

#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TQzComboEdit;

// The file field of an import form ("Arquivo XLS a Ser Importado [F2]").

// The field under its caption on rows 0 and 1 of the form's grid, over `colunas` columns; its button (F2)
// opens the dialog.
TQzComboEdit* campodaplanilha(QWidget* formulario, QGridLayout* grade, int colunas);
// The notice under the columns the spreadsheet must name, the sentences `mais` after the common ones.
QLabel* avisodaplanilha(QWidget* formulario, const QStringList& mais = {});

// The open-file dialog over .xlsx and .xls, from the program's folder; the chosen name goes to `campo`.
void escolherplanilha(QWidget* formulario, QLineEdit* campo);
// The spreadsheet the field names. An empty name or a file that does not exist shows "Informe o Nome do
// Arquivo Para a Importação" and opens the dialog; a file that cannot be read shows the error window
// (as of `unidade`) and focuses the field. nullopt in both cases.
std::optional<Spreadsheet> planilhadocampo(QWidget* formulario, QLineEdit* campo, const char* unidade);

// What shows an import's progress and what shows a row's failure.
using AvisoDaImportacao = std::function<void(const QString&)>;
// Runs an import under the wait window: `importar` is given the wait window's text and the error window
// (as of `unidade`) for the rows it refuses. A failure that stops it closes the wait window and shows the
// error window; otherwise the end beeps, closes the wait window and says `concluido`. The field has the
// focus after.
void importarplanilha(
    QWidget* formulario, QLineEdit* campo, const char* unidade, const QString& concluido,
    const std::function<void(const AvisoDaImportacao& andamento, const AvisoDaImportacao& falha)>& importar);

// The form that makes the spreadsheet an import reads.

// The save dialog titled `titulo`, over .xlsx; empty when cancelled.
QString planilhaasalvar(QWidget* formulario, const QString& titulo);
// Shows the spreadsheet made in the program the desktop opens it with.
void abrirplanilhasalva(const QString& arquivo);
// Writes the spreadsheet with `escrever` into the file `destino` names (nothing when it names none); a
// failure shows the error window (as of `unidade`); the file written is shown with `abrir`.
void salvarplanilha(QWidget* formulario, const char* unidade, const std::function<QString(QWidget*)>& destino,
                    const std::function<void(const QString&)>& abrir,
                    const std::function<void(const QString&)>& escrever);
