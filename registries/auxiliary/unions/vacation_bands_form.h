#pragma once
#include "frame/forms/record_fields.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;
class QLineEdit;
class QPushButton;
class TCampos;

// "  TABELA DE FÉRIAS": the vacation bonus bands of the union selected in the union list (fselsind), for
// the current establishment and competence.
class Tfcadtfe : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadtfe(int sindicato, QWidget* parent = nullptr);
    explicit Tfcadtfe(QWidget* parent = nullptr);

    Dataset tfe;
    DataGrid* RxDBGrid1 = nullptr;
    TCampos* tfeini = nullptr;
    TCampos* tfefin = nullptr;
    TCampos* inicial = nullptr;
    TCampos* valor = nullptr;
    TCampos* percentual = nullptr;
    QLineEdit* faixa = nullptr; // hidden
    QPushButton* botao1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick();
    // "[F4] Gravar".
    void gravarClick();
    // Entering the list: the fields emptied, band 1.
    void limpar();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int sindicato_;
    LoadedRecord lido_; // the band a change started from; empty for a new one
};

extern Tfcadtfe* fcadtfe;
