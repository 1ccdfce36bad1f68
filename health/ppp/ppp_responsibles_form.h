#pragma once
#include "health/ppp/ppp_responsibles.h"
#include "registries/auxiliary/acts/personnel_act_forms.h"

class QAction;

// "   RESPONSÁVEIS PPP": the responsibles of the current PPP worker's cost centre, registered for that
// cost centre or for every cost centre of the establishment's plan.
class Tfrespppp : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfrespppp(QWidget* parent = nullptr);

    QAction *inserir = nullptr, *alterar = nullptr, *excluir = nullptr, *excluirtodos = nullptr;
    int numero() const { return numero_; }

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void excluirtodosClick();
    void gravar() override;
    void entrarnalista() override;
    // The cost centre chosen in the search.
    void escolhercentro(int pcccod, const QString& pccnom, const QString& pcccta);

protected:
    void primeiraExibicao() override;

private:
    void mostrartipo();
    void atualizar();
    int numero_ = 0;
    int pcccod_ = 0;
    QString pcccta_;
};
extern Tfrespppp* frespppp;
