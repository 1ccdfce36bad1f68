#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "health/ppp/professiography.h"

class DataGrid;
class QAction;

// "   DESCRIÇÃO DE ATIVIDADES": the activity periods of the current PPP worker in the current
// establishment, from which the period editor and the risk factors of a period open.
class Tfprofisf : public ModalForm {
    Q_OBJECT
public:
    explicit Tfprofisf(QWidget* parent = nullptr);
    ~Tfprofisf() override;

    Dataset lotacao;
    DataGrid* grid = nullptr;
    QAction *inserir = nullptr, *alterar = nullptr, *excluir = nullptr, *fatores = nullptr, *automatico = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void fatoresClick();
    void automaticoClick();
    void atualizar();
    // The period of the list's current row (the selected activity).
    PeriodoDeAtividade atividadeselecionada() const;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfprofisf* fprofisf;

// The position of the selected activity, for the risk-factor forms.
int& cargoatividade();
