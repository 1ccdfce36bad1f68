#pragma once
#include "frame/data/dataset.h"

#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;

// "   CADASTRO DE LOTAÇÕES TRIBUTÁRIAS": the current employer's tax lotations; opens the editor
// Tfcadlotacao for a new or the selected one.
class Tfsellotacao : public ModalForm {
    Q_OBJECT
public:
    explicit Tfsellotacao(QWidget* parent = nullptr);
    ~Tfsellotacao() override;

    Dataset lotacoes;
    DataGrid* grid = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* selecionarempregador = nullptr;
    QAction* localizar = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void selecionarempregadorClick();
    void localizarClick();
    // Reads the list again, keeping the current row (or moving to the given code).
    void atualizar(int codlotacao = 0);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirlista();
};

extern Tfsellotacao* fsellotacao;
