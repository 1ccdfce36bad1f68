#pragma once
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/common/registry_list.h"

class QAction;
class QLineEdit;

// "  CADASTRO DE FORNECEDORES E BENEFICIÁRIOS (PESSOA JURÍDICA)": the suppliers of the current
// establishment; opens the editor Tfcadpju for a new (atual().codigoselecionado 0) or the selected one.
class Tfselpju : public RegistryList {
    Q_OBJECT
public:
    explicit Tfselpju(QWidget* parent = nullptr);

    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* outraempresa = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void outraempresaClick();

protected:
    void prepararlista() override;
};

// "  CADASTRO PJ": one supplier. The save keeps the editor open (Esc closes it from the name).
class Tfcadpju : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfcadpju(QWidget* parent = nullptr);

    QLineEdit* pjucod = nullptr;
    bool teclaesc = false;

    void gravar() override;
    // Leaving the registration number: its check and the question on a number another supplier has.
    // False when the focus stays in it.
    bool saircgc();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ler();
    int codigo() const;
    bool novo_ = true;
};

extern Tfselpju* fselpju;
extern Tfcadpju* fcadpju;
