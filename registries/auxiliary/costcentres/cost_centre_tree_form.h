#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QAction;

// "    CENTRO DE CUSTOS": the cost-centre plans and the account tree of the selected plan, with the
// plan editor, the account editor, the taker's addresses and additional information and the print.
class Tfselpcc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselpcc(QWidget* parent = nullptr);
    ~Tfselpcc() override;

    Dataset planos;
    Dataset contas; // behind dspcc: what the addresses, information and print read
    DataGrid* DBGrid1 = nullptr;
    DataGrid* DBGrid2 = nullptr;
    int pccativo = 1;
    int niveldomodelo = 1;
    int codpesquisa = 3;

    QAction* criarcentro = nullptr;
    QAction* alterarcentro = nullptr;
    QAction* excluircentro = nullptr;
    QAction* criarcentrovkt = nullptr;
    QAction* imprimircentro = nullptr;
    QAction* inserirconta = nullptr;
    QAction* alterarconta = nullptr;
    QAction* excluirconta = nullptr;
    QAction* ativarconta = nullptr;
    QAction* visualizar = nullptr;
    QAction* informacoes = nullptr;
    QAction* enderecos = nullptr;
    QAction* localizar = nullptr;

    // The print options of the plan, installed by the reports (reports/auxiliary/costcentres).
    static std::function<void(QWidget*)> imprimir;

    int planoselecionado() const;
    void selecionarplanos();
    void selecionarcontas();

    void criarcentroClick();
    void alterarcentroClick();
    void excluircentroClick();
    void criarcentrovktClick();
    void imprimircentroClick();
    void inserircontaClick();
    void alterarcontaClick();
    void excluircontaClick();
    void ativarcontaClick();
    void visualizarClick();
    void informacoesClick();
    void enderecosClick();
    void localizarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

extern Tfselpcc* fselpcc;
// Handed to the account editor: the plan and, for a new account, the code of the account selected.
extern int planodaconta;
extern QString contaanterior;
