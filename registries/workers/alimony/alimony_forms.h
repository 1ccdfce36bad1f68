#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"
#include "registries/auxiliary/acts/personnel_act_forms.h"
#include "registries/workers/alimony/alimony.h"

class QGroupBox;
class QPushButton;

// "   PENSÃO DE ALIMENTOS": the court-ordered alimony of the worker in codigoselecionado, three
// beneficiaries side by side, each group saved by its own button. The table keeps a fourth beneficiary,
// which the calculation reads; this form shows the first three.
class Tfpensao : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpensao(QWidget* parent = nullptr);

    int funcod = 0;
    QGroupBox* grupos[3] = {};
    QPushButton* gravarbotao[3] = {};
    QPushButton* verbasbotao[3] = {};

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }

    // The bank chosen in group g's look-up.
    void escolherbanco(int grupo, int bancod, int bannum, const QString& bannom, const QString& agenum,
                       const QString& agenom);
    // The group's beneficiary as its fields show it.
    Beneficiario beneficiario(int grupo) const;
    void gravarClick(int grupo);
    void verbasClick(int grupo);

protected:
    void primeiraExibicao() override;

private:
    void pesquisarbanco(int grupo);
    void atualizarbotaoverbas(int grupo);

    RecordForm kit_;
    int banco_[3] = {};
    int numerobanco_[3] = {};
    LoadedRecord lido_[3]; // each group's columns as read (camposdapensao); empty before the row exists
};

// "  EVENTOS (PENSÃO DE ALIMENTOS)": the pay items on which one beneficiary's pension is computed (the
// beneficiary's alimony pay item `verba`: 5010, 5044 or 5045).
class Tfpropen : public ListaComCaixa {
    Q_OBJECT
public:
    Tfpropen(QWidget* parent, int funcionario, int verba);

    int funcionario = 0;
    int verba = 0;
    bool teclaesc = false;
    QAction* inserir = nullptr;
    QAction* inserirtodas = nullptr;
    QAction* excluir = nullptr;

    void inserirClick();
    void inserirtodasClick();
    void excluirClick();
    // Leaving the code: refuses an internal code and a code that does not exist, fills the name, and
    // opens the search of pay items for a code of 0 or less. False keeps the focus in the code.
    bool sairdocodigo();
    void gravar() override;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pesquisarverba();
    bool saindo_ = false;
};

extern Tfpensao* fpensao;
extern Tfpropen* fpropen;
