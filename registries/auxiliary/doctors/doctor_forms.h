#pragma once
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/common/registry_list.h"

class QAction;

// "  CADASTRO DE MÉDICOS": every doctor of the database; opens the editor Tfcadmed.
class Tfselmed : public RegistryList {
    Q_OBJECT
public:
    explicit Tfselmed(QWidget* parent = nullptr);
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* localizar = nullptr;
    void inserirClick();
    void alterarClick();

protected:
    void prepararlista() override;
};

// "  CADASTRO DE MÉDICOS": one doctor, a new one (atual().codigoselecionado 0) or the list's selected
// one, whose CRM cannot change. A save closes the editor; a refusal or a failed write keeps it open.
class Tfcadmed : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfcadmed(QWidget* parent = nullptr);
    void gravar() override;

protected:
    void primeiraExibicao() override;

private:
    bool novo_ = true;
};

extern Tfselmed* fselmed;
extern Tfcadmed* fcadmed;
