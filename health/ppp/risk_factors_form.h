#pragma once
#include "health/ppp/professiography.h"
#include "health/ppp/risk_factors.h"
#include "registries/auxiliary/acts/personnel_act_forms.h"

class QAction;
class QPlainTextEdit;

// "   FATORES DE RISCO    (PPP)": the risk factors of the activity selected in the professiography
// (its position in cargoatividade()), typed and copied from the position alike.
class Tfpppfri : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfpppfri(QWidget* parent = nullptr);

    QAction *inserir = nullptr, *alterar = nullptr, *excluir = nullptr, *importar = nullptr;
    QPlainTextEdit* rfrtut = nullptr;
    PeriodoDeAtividade atividade; // the selected activity
    int numero() const { return numero_; }

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void importarClick();
    void gravar() override;
    void entrarnalista() override;
    // The code's levels from the table of factors, as the code is left or chosen.
    void preencher();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    FatorDaAtividade fator() const;
    void mostrar(const FatorDaAtividade& f);
    void pesquisarfator();
    void atualizar();
    int numero_ = 0;
    int friseq_ = 0;
    int cargo_ = 0;
    int funcod_ = 0;
    QString descr3_, descr4_, rfrfat_;
};
extern Tfpppfri* fpppfri;
