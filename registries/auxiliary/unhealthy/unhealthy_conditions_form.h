#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "registries/auxiliary/acts/personnel_act_forms.h"
#include "registries/auxiliary/unhealthy/unhealthy_conditions.h"

class DataGrid;
class QAction;

// "  PESQUISAR AMBIENTE DE TRABALHO / FATOR DE RISCO": the employer's work environments with their risk
// factors. Accepted by Enter or a double click with the chosen row current in `q1`, Rejected by Esc.
class Tfpesqipap : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqipap(QWidget* parent = nullptr);
    ~Tfpesqipap() override;
    Dataset q1;
    DataGrid* grid = nullptr;
    QAction* localizar = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// "   INSALUBRIDADE - PERICULOSIDADE - APOSENTADORIA ESPECIAL": the history of conditions of the worker
// in codigoselecionado.
class Tfcadipap : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfcadipap(QWidget* parent = nullptr);
    int funcod = 0;
    int sequencia = 0; // the event rewritten; 0 a new one
    int codamb = 0;
    QString fator;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* finalizar = nullptr;
    QAction* excluir = nullptr;
    void inserirClick();
    void alterarClick();
    void finalizarClick();
    void excluirClick();
    // The environment and factor chosen in the picker.
    void escolherambiente(int codamb, const QString& ambiente, const QString& fator, const QString& risco);
    void gravar() override;
    void entrarnalista() override;

protected:
    void primeiraExibicao() override;

private:
    void travar(bool final);
    void pesquisarambiente();
};

extern Tfpesqipap* fpesqipap;
extern Tfcadipap* fcadipap;
