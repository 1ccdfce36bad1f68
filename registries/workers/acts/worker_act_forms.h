#pragma once
#include "registries/auxiliary/acts/personnel_act_forms.h"
#include "registries/workers/acts/worker_acts.h"

class QAction;
class QLineEdit;

// "  ATOS DE PESSOAL": the personnel acts linked to the worker in codigoselecionado, chosen from the
// employer's register of acts.
class Tfatosfun : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfatosfun(QWidget* parent = nullptr);
    int funcod = 0;
    int sequencia = 0; // the act chosen
    QAction* inserir = nullptr;
    QAction* excluir = nullptr;
    QAction* cadastrar = nullptr;
    void inserirClick();
    void excluirClick();
    void cadastrarClick();
    void escolherato(int sequencia, const QString& numero);
    void gravar() override;

protected:
    void primeiraExibicao() override;

private:
    void pesquisarato();
};

// "  ASSISTÊNCIA MÉDICA E ODONTOLÓGICA": the holder's and each active dependent's medical and dental
// plan; the box shows the selected row and is enabled by "ATUALIZAR OS DADOS".
class Tfassmedo : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfassmedo(QWidget* parent = nullptr);
    int funcod = 0;
    int operadoram = 0;
    int operadorao = 0;
    QAction* atualizar = nullptr;
    void atualizarClick();
    void escolheroperadora(bool medica, int codigo, const QString& nome);
    void gravar() override;
    // Entering the list: the box disabled, showing the selected row.
    void entrarnalista() override;
    void mostrarlinha();

protected:
    void primeiraExibicao() override;

private:
    void pesquisaroperadora(bool medica);
};

// "   CRÉDITO CONSIGNADO COM GARANTIA DE FGTS": the payroll loans, guaranteed by the FGTS, of the worker
// in codigoselecionado. Loans are not removed here.
class Tfccfgts : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfccfgts(QWidget* parent = nullptr);
    int funcod = 0;
    int codigo = 0; // the loan edited; 0 a new one
    QLineEdit* funnom = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    void inserirClick();
    void alterarClick();
    void gravar() override;

protected:
    void primeiraExibicao() override;
};

extern Tfatosfun* fatosfun;
extern Tfassmedo* fassmedo;
extern Tfccfgts* fccfgts;
