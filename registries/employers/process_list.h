#pragma once
#include "frame/data/dataset.h"

#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;

// "   PROCESSOS ADMINISTRATIVOS E JUDICIAIS": the current employer's active processes; opens the editor
// Tfcadpaj for a new or the selected one.
class Tfselpaj : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselpaj(QWidget* parent = nullptr);
    ~Tfselpaj() override;

    Dataset processos;
    DataGrid* grid = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick();
    // Reads the list again, keeping the current row (or moving to the given code).
    void atualizar(int pajcod = 0);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

extern Tfselpaj* fselpaj;
