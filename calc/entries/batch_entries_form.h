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
class TCampos;

// "  PROVENTOS E DESCONTOS (LOTE)": the pay item to type for many workers; Enter opens the batch form.
class Tfselpro : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselpro(QWidget* parent = nullptr);
    ~Tfselpro() override;
    DataGrid* itens = nullptr;
    void efetuarClick();
};
extern Tfselpro* fselpro;

// "   DIGITAÇÃO EM LOTE (CÁLCULO MENSAL) - <worker>": one pay item typed worker after worker of the calling
// form's list (dm2->funcionarios), or posted to every listed worker at once.
class Tfdigilot : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdigilot(QWidget* parent = nullptr);
    ~Tfdigilot() override;

    DataGrid* funcionarios = nullptr;
    DataGrid* lancamentos = nullptr;
    CampoInteiro* vprocod = nullptr;
    TCampos* nomedoprovento = nullptr;
    CampoInteiro* vpcccod = nullptr;
    QLineEdit* nomedocentro = nullptr;
    CampoInteiro* vdiginc = nullptr;
    TCampos* vdigref = nullptr;
    CampoValor* vdigpct = nullptr;
    CampoValor* vdigqtd = nullptr;
    CampoValor* vdighrs = nullptr;
    CampoValor* vdigval = nullptr;
    QLabel* mes = nullptr;
    QDate mesdigitacaolote;

    void gravarClick();
    void inserirtodosClick();
    void excluirClick();
    void excluirtodosClick();
    // Leaving the cost centre: a code of the plan's last level (none: the search "ultimocentro"; still
    // none: the name is cleared and the focus stays).
    bool centroSaiu();
    // Leaving the description typed over the item's name asks whether to keep it.
    void descricaoSaiu();
    // "TROCAR COMPETÊNCIA PARA LANÇAMENTOS" (F2 on the worker list).
    void trocarmesClick();
    // "LOCALIZAR FUNCIONÁRIO" (Alt+L): by code or by name.
    void localizarClick();

    void focar(const QString& name) override;

private:
    // The entry typed; nothing when a typed amount or number does not read (its refusal shown).
    std::optional<Lancamento> lancamento();
    void mostrar(const Lancamento& l);
    void funcionarioMudou();
    void presetcentro();
    bool recusar(const std::optional<Refusal>& recusa);

    RecordForm campos_;
};
extern Tfdigilot* fdigilot;
