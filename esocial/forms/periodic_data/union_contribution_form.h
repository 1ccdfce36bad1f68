#pragma once
// "   CONTRIBUIÇÃO SINDICAL PATRONAL": the current employer's contributions to unions in the competence,
// one row per union and kind, with the amount (the data of event S-1300).
#include "esocial/forms/periodic_data/monthly_register_form.h"
#include "esocial/forms/periodic_data/monthly_registers.h"

#include <optional>

class QAction;

class Tfselcsp : public CadastroDoMes {
    Q_OBJECT
public:
    explicit Tfselcsp(QWidget* parent = nullptr);

    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QString cnpjsindic; // the chosen union's CNPJ (the hidden field)

    void inserirClick();
    void alterarClick();
    void excluirClick();
    // The union picker: the unions of the current establishment.
    void escolhersindicato();
    void gravar() override;

protected:
    void abrirlista() override;
    void entrarnalista() override;

private:
    std::optional<ContribuicaoSindical> alterada_;
};

extern Tfselcsp* fselcsp;
