#pragma once
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/common/registry_list.h"

class QAction;
class QCheckBox;

// "  CADASTRO DE EXAMES MÉDICOS": every exam of the database; opens the editor Tfcadexa.
class Tfselexa : public RegistryList {
    Q_OBJECT
public:
    explicit Tfselexa(QWidget* parent = nullptr);
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* localizar = nullptr;
    void inserirClick();
    void alterarClick();

protected:
    void prepararlista() override;
};

// "  CADASTRO DE EXAMES MÉDICOS": one exam, a new one (atual().codigoselecionado 0, its key drawn from
// GEN_EXAMES at once) or the list's selected one. A save closes the editor; a refusal or a failed write
// keeps it open.
class Tfcadexa : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfcadexa(QWidget* parent = nullptr);

    int sequencia = 0;
    LoadedRecord lido_; // the exam as read on opening; empty for a new one
    QCheckBox* admissao = nullptr;
    QCheckBox* demissao = nullptr;
    QCheckBox* periodico = nullptr;
    QCheckBox* mudanca = nullptr;
    QCheckBox* retorno = nullptr;
    QCheckBox* idade00 = nullptr;
    QCheckBox* idade45 = nullptr;
    QCheckBox* idade70 = nullptr;

    void gravar() override;

protected:
    void primeiraExibicao() override;
};

extern Tfselexa* fselexa;
extern Tfcadexa* fcadexa;
