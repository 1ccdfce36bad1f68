#pragma once
// "   CONTRATAÇÃO DE TRABALHADORES AVULSOS NÃO PORTUÁRIOS": per tax lotation, the contribution bases of the
// non-port casual workers the current employer contracted in the competence (the data of event S-1270).
#include "esocial/forms/periodic_data/monthly_register_form.h"
#include "esocial/forms/periodic_data/monthly_registers.h"

#include <optional>

class QAction;

class Tfselanp : public CadastroDoMes {
    Q_OBJECT
public:
    explicit Tfselanp(QWidget* parent = nullptr);

    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QString codlotacao; // the chosen lotation (the hidden field)

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void escolherlotacao();
    void gravar() override;

protected:
    void abrirlista() override;
    void entrarnalista() override;

private:
    std::optional<ContratacaoAvulsos> alterada_;
};

extern Tfselanp* fselanp;
