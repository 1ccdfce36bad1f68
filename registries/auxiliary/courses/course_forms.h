#pragma once
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/common/registry_list.h"

#include <functional>

class QAction;

// "   CADASTRO DE CURSOS E APERFEIÇOAMENTOS": the courses of the current establishment; opens the editor
// Tfcadcur for a new one (alteracaocurso false) or the selected one.
class Tfselcur : public RegistryList {
    Q_OBJECT
public:
    explicit Tfselcur(QWidget* parent = nullptr);
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* imprimiritem = nullptr;
    QAction* localizaritem = nullptr;
    void inserirClick();
    void alterarClick();
    void excluirClick();

    // The print of the list, installed by the reports when they register.
    static std::function<void(Tfselcur*)> imprimir;

protected:
    void prepararlista() override;
};

// "   CURSOS E APERFEIÇOAMENTOS": one course. A save closes it; a refusal or a failed write keeps it open.
class Tfcadcur : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfcadcur(QWidget* parent = nullptr);
    int crscod = 0;
    void gravar() override;

protected:
    void primeiraExibicao() override;
};

extern Tfselcur* fselcur;
extern Tfcadcur* fcadcur;
extern bool alteracaocurso;
