#pragma once
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/common/registry_list.h"

#include <functional>

class QAction;

// "   CADASTRO DE OCORRÊNCIAS FUNCIONAIS": the occurrence types of the current establishment; opens the
// editor Tfcadocor for a new one (alteracaoocorrencia false) or the selected one.
class Tfcadoco : public RegistryList {
    Q_OBJECT
public:
    explicit Tfcadoco(QWidget* parent = nullptr);
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* imprimiritem = nullptr;
    QAction* localizaritem = nullptr;
    void inserirClick();
    void alterarClick();
    void excluirClick();

    // The print of the list, installed by the reports when they register.
    static std::function<void(Tfcadoco*)> imprimir;

protected:
    void prepararlista() override;
};

// "   OCORRÊNCIAS": one occurrence type. A save closes it; a refusal or a failed write keeps it open.
class Tfcadocor : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfcadocor(QWidget* parent = nullptr);
    int ococod = 0;
    void gravar() override;

protected:
    void primeiraExibicao() override;
};

extern Tfcadoco* fcadoco;
extern Tfcadocor* fcadocor;
extern bool alteracaoocorrencia;
