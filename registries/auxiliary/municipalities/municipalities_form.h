#pragma once
#include "frame/forms/record_fields.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;
class QPushButton;
class TCampos;

// "   CADASTRO DE MUNICÍPIOS": the municipalities with their IBGE code, reached by F2 in a search of
// municipalities.
class Tfcadcmu : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadcmu(QWidget* parent = nullptr);
    ~Tfcadcmu() override;

    Dataset municipios;
    DataGrid* grid = nullptr;
    TCampos* cmuest = nullptr;
    TCampos* cmucod = nullptr;
    TCampos* cmunom = nullptr;
    QPushButton* BtnColor1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* localizar = nullptr;
    bool teclaesc = false;
    LoadedRecord lido_; // the row shown, as read; empty for a new one

    void inserirClick();
    void alterarClick();
    void gravarClick();
    void excluirClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarlinha();
};

extern Tfcadcmu* fcadcmu;
