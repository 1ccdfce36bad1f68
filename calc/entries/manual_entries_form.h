#pragma once
#include "calc/entries/entry_rules.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

#include <QDate>

class CampoInteiro;
class CampoValor;
class DataGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class TCampos;

// "   DIGITAÇÃO (CÁLCULO MENSAL) * <worker>" (the caption follows the kind): the entries of the worker
// selected in dm2->funcionarios for the month and kind in course, from the pay items the caller listed in
// dm->proventos. F4 saves the entry (update or insert by its key), Delete on the entries deletes one.
class Tfdigimen : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdigimen(QWidget* parent = nullptr);
    ~Tfdigimen() override;

    DataGrid* itens = nullptr;
    DataGrid* lancamentos = nullptr;
    CampoInteiro* procod = nullptr;
    TCampos* nomedoprovento = nullptr;
    CampoInteiro* vpcccod = nullptr;
    QLineEdit* nomedocentro = nullptr;
    CampoInteiro* diginc = nullptr;
    TCampos* digref = nullptr;
    CampoValor* digpct = nullptr;
    CampoValor* digqtd = nullptr;
    CampoValor* dighrs = nullptr;
    CampoValor* digval = nullptr;
    QLabel* mes = nullptr;
    QPushButton* gravar = nullptr;

    QDate mesdigitacao;
    bool houveatualizacao = false;

    // Leaving the item code: the item's description and the worker's entry of it, or a refusal.
    bool codigoSaiu();
    // Leaving the cost centre: it must exist in the plan and be of its last level; the worker's entry of
    // the item in that centre is read back.
    bool centroSaiu();
    // Leaving the description typed over the item's name asks whether to keep it.
    void descricaoSaiu();
    void gravarClick();
    void excluirClick();
    // "TROCAR COMPETÊNCIA PARA LANÇAMENTOS" (F2 on the item list): the month dialog; a later month shows
    // and takes that month's entries.
    void trocarmesClick();

    void focar(const QString& name) override;

private:
    RecordForm campos_;
    QString pronom_;
    int funcionario() const;
    void limparvalores();
    void carregarlancamento();
    void abrirlancamentos();
    void presetcentro();
};
extern Tfdigimen* fdigimen;
// Set by the entries form whenever it saves or deletes an entry; a caller that must undo a calculation
// after new entries clears it before opening the form.
extern bool digitacaoalterada;

// The caption of the manual entries form for a kind, before " * " and the worker's name.
QString legendadadigitacao(int tipo);
