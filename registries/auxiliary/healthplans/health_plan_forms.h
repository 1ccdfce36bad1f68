#pragma once
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/common/registry_list.h"

class QAction;
class QLineEdit;

// "  OPERADORAS DE PLANO PRIVADO": the current employer's health-plan operators; opens the editor Tfcadopp.
class Tfselopp : public RegistryList {
    Q_OBJECT
public:
    explicit Tfselopp(QWidget* parent = nullptr);
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    void inserirClick();
    void alterarClick();
    void excluirClick();

protected:
    void prepararlista() override;
};

// "  CADASTRO OPERADORA DE PLANO PRIVADO": one operator, a new one (its code drawn from GEN_OPPSEQ_ID at
// once, "Evento 1" 5034) or the list's selected one. A save closes the editor; a refusal or a failed
// write keeps it open.
class Tfcadopp : public RegistryEditor {
    Q_OBJECT
public:
    explicit Tfcadopp(QWidget* parent = nullptr);
    QLineEdit* oppcod = nullptr;
    void gravar() override;
    // Leaving a pay item's field: its name shown, or "Provento Não Localizado"; false when the focus stays.
    bool sairevento(const QString& campo, const QString& nome);

protected:
    void primeiraExibicao() override;
    void poreventoumalinha();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool novo_ = true;
};

extern Tfselopp* fselopp;
extern Tfcadopp* fcadopp;
