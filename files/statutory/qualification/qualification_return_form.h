#pragma once
#include "files/statutory/qualification/qualification_return.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QAction;
class ReportLayout;
class TCampos;
class TQzComboEdit;

// "  ARQUIVO DE QUALIFICAÇÃO (RETORNO)" (unit uarqqret): reads the return file of the eSocial qualification,
// lists each worker's results in memory (in name order), prints them (Tffrtqret) and writes them as a
// spreadsheet. Nothing is written to the database.
class Tfarqqret : public ModalForm {
    Q_OBJECT
public:
    explicit Tfarqqret(QWidget* parent = nullptr);
    ~Tfarqqret() override;

    TCampos* extensao = nullptr;
    TQzComboEdit* pastaorigem = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    Dataset funcionarios; // the list as the grid shows it
    QList<RetornoDaQualificacao> retorno;

    // The file chosen in the dialog (an empty name when cancelled), from the program's folder with the
    // filter "Retorno Qualificação|*." + the extension; the spreadsheet's name to write; the preview.
    std::function<QString(QWidget*, const QString& filtro)> escolherarquivo;
    std::function<QString(QWidget*)> destinodaplanilha;
    std::function<void(ReportLayout&)> visualizar;

    void lerarquivo();
    void imprimirClick();
    void gerarplanilhaClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void mostrarlista();
    void voltar();
};
extern Tfarqqret* farqqret;
