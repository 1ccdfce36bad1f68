#pragma once
#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/common/registry_list.h"

class DataGrid;
class QAction;

// "  CADASTRO DE CLINICAS (EXAMES MÉDICOS)": every clinic; opens the editor Tfcadclin and the exams of
// the selected clinic Tfexaclin.
class Tfselclin : public RegistryList {
    Q_OBJECT
public:
    explicit Tfselclin(QWidget* parent = nullptr);
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* exames = nullptr;
    QAction* localizar = nullptr;
    void inserirClick();
    void alterarClick();
    void examesClick();

protected:
    void prepararlista() override;
};

// "  CADASTRO DE CLINICAS (EXAMES MÉDICOS)": one clinic, a new one (its code drawn from GEN_CLINICAS at
// once) or the list's selected one. A save closes the editor; a refusal or a failed write keeps it open.
class Tfcadclin : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfcadclin(QWidget* parent = nullptr);
    int codigo = 0;
    void gravar() override;

protected:
    void primeiraExibicao() override;

private:
    bool novo_ = true;
};

// "  CADASTRO DE EXAMES POR CLINICA": every exam on the left, the clinic's on the right.
class Tfexaclin : public ModalForm {
    Q_OBJECT
public:
    explicit Tfexaclin(QWidget* parent = nullptr);
    ~Tfexaclin() override;

    int clinica = 0;
    Dataset exames;
    Dataset vinculados;
    DataGrid* grid1 = nullptr;
    DataGrid* grid2 = nullptr;
    QAction* inserir = nullptr;
    QAction* excluir = nullptr;
    QAction* inserirtodos = nullptr;
    QAction* excluirtodos = nullptr;
    QAction* localizar = nullptr;

    void inserirClick();
    void excluirClick();
    void inserirtodosClick();
    void excluirtodosClick();

protected:
    void primeiraExibicao() override;

private:
    // Links the left list's exam; false when the write failed.
    bool vincular();
};

extern Tfselclin* fselclin;
extern Tfcadclin* fcadclin;
extern Tfexaclin* fexaclin;
