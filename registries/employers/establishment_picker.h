#pragma once
#include "frame/data/dataset.h"

#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;
class QMenu;

// "   CADASTRO DE ESTABELECIMENTOS - OBRAS - UNIDADES DE ORGÃOS PÚBLICOS": the current employer's
// establishments in use, with the commands that open the editor, delete and change the employer.
// Opened through abrirmodulo by the registries menu.
class Tfselestab : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselestab(QWidget* parent = nullptr);
    ~Tfselestab() override;

    // Reads the list for the current employer and stands on the current establishment.
    void abrirlista();
    void inserirClick();
    void alterarClick();
    void excluirClick();
    void outroempregadorClick();

    Dataset lista;
    DataGrid* grid = nullptr;
    QMenu* popmenu = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* localizar = nullptr;
    QAction* outroempregador = nullptr;

protected:
    void primeiraExibicao() override;

private:
    void voltar();
    void falha(const std::exception& erro);
};

extern Tfselestab* fselestab;
