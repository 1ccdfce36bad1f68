#pragma once
#include "registries/workers/worker_subregister.h"

class QAction;

// "   CADASTRO DE DEPENDENTES" (then "   CONTROLE DE DEPENDENTES   (" + name + ")"): the dependents of the
// worker chosen in the worker list (codigoselecionado), by name, with the edit area of one dependent.
class Tfcadfde : public SubcadastroDoTrabalhador {
    Q_OBJECT
public:
    explicit Tfcadfde(QWidget* parent = nullptr);

    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QWidget* plano = nullptr; // the hidden medical-plan group

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravar() override;
    void mostrarlinha() override;

protected:
    void prepararlista() override;
    void primeiraExibicao() override;
};

extern Tfcadfde* fcadfde;
