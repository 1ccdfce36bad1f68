#pragma once
#include "registries/auxiliary/acts/personnel_act_forms.h"
#include "registries/workers/contracts/contracts.h"

class QAction;

// "   CONTRATO PROFESSÔRES": the teaching contracts of the worker in codigoselecionado (at most four).
class Tfcadcdp : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfcadcdp(QWidget* parent = nullptr);
    int funcod = 0;
    int numero = 0; // the contract edited; 0 a new one
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravar() override;

protected:
    void primeiraExibicao() override;
};

// "   BENEFÍCIOS PREVIDENCIÁRIOS  -  REGIME PRÓPRIO DE PREVIDENCIA SOCIAL": the worker's benefit events.
// A change or an end is written as a new event; only an end of the current competence is rewritten.
class Tfcadbprp : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfcadbprp(QWidget* parent = nullptr);
    int funcod = 0;
    int sequencia = 0; // the event rewritten; 0 a new one
    int tipo = 0;      // tpbenef chosen
    int motivo = 0;    // mtvfim chosen
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* finalizar = nullptr;
    QAction* excluir = nullptr;
    void inserirClick();
    void alterarClick();
    void finalizarClick();
    void excluirClick();
    void escolhertipo(int codigo, const QString& descricao);
    void escolhermotivo(int codigo, const QString& descricao);
    void gravar() override;
    void entrarnalista() override;

protected:
    void primeiraExibicao() override;

private:
    void travar(bool final);
    void pesquisartipo();
    void pesquisarmotivo();
    int plano_ = 0;
};

extern Tfcadcdp* fcadcdp;
extern Tfcadbprp* fcadbprp;
