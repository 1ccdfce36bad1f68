#pragma once
#include "files/accounting/accounting_layout.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class DataGrid;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Tfpesqcontabil;

// The accounts of tab 2 (the establishment) or tab 3 (a cost centre): "Contabilização", the two accounts,
// the two accounting centres (tab 3), the two histories with their texts and the account grid.
struct PainelDeContas {
    TQzComboBox* contabilizacao = nullptr;
    TCampos* contadebito = nullptr;
    TCampos* contacredito = nullptr;
    TCampos* centrodebito = nullptr; // tab 3 only
    TCampos* centrocredito = nullptr;
    TCampos* historicodebito = nullptr;
    TCampos* historicocredito = nullptr;
    QLineEdit* textodebito = nullptr;
    QLineEdit* textocredito = nullptr;
    // "Tipo do Débito" and "Tipo do Crédito" ("ÚNICO", "INDIVIDUAL"), hidden: they keep the stored kinds
    // (0 for a new row). A shared layout's cost-centre tab captions the credit one "Plano".
    TQzComboBox* tipodebito = nullptr;
    TQzComboBox* tipocredito = nullptr;
    QLabel* legendatipocredito = nullptr;
    int protde = 0, protcr = 0; // as stored, for a kind no item shows
    DataGrid* verbas = nullptr;
    DataGrid* contas = nullptr;
    QPushButton* gravar = nullptr;
    QAction* comandocopiarcontas = nullptr; // "COPIAR CONTAS PARA TODAS AS EMPRESAS"
};

// "  EXPORTAÇÃO CONTÁBIL" (unit uexpcont): the establishment's layout of the accounting export file and the
// accounts of its pay items and provisions, for the establishment or per payroll cost centre.
class Tfexpcont : public ModalForm {
    Q_OBJECT
public:
    explicit Tfexpcont(QWidget* parent = nullptr);

    QTabWidget* abas = nullptr;
    OptionForm configuracao;
    OptionForm editor;
    DataGrid* gradeleiaute = nullptr;
    QPushButton* gravarcampo = nullptr;
    DataGrid* gradecentros = nullptr;
    QAction* comandocopiarcentro = nullptr; // "COPIAR CONTAS DO CENTRO SELECIONADO PARA TODOS OS CENTROS"
    PainelDeContas empresa, centro;

    Dataset lancamentos; // the layout's fields
    Dataset proventos;
    Dataset centros;
    Dataset verbasempresa;
    Dataset verbascentro;

    int emp = 0; // the establishment of the lco and lcp rows (0 for a shared layout)
    bool compartilhado = false;
    bool teclaesc = false;
    bool cadastropcc = false;

    // Shows a picker of the accounting plan; true when a row was chosen. Replaced by tests.
    std::function<bool(Tfpesqcontabil&)> escolher;

    void salvarconfiguracao();
    void salvarcampo();
    void carregarcampo();
    void atualizacontas(PainelDeContas& p);
    void gravarcontas(PainelDeContas& p);
    void excluir(PainelDeContas& p);
    void copiarleiaute();
    void copiarcontas();
    void copiarcentro();
    void copiardeoutrocentro();
    void imprimircontas(PainelDeContas& p);
    void visibilidade();
    void teclaf4();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarpainel(PainelDeContas& p, QWidget* aba, bool docentro);
    void abrircentros();
    void abrircontasdocentro();
    ConfiguracaoDoLeiaute configuracaodatela() const;
    ContaDoItem contadatela(const PainelDeContas& p) const;
    bool sairdecampo(QObject* campo);
    PainelDeContas& painelde(QObject* campo);
};
extern Tfexpcont* fexpcont;
