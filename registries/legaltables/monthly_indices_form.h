#pragma once
#include "frame/data/money.h"

#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class CampoData;
class CampoInteiro;
class CampoValor;
class DataGrid;
class QGroupBox;
class QPushButton;
class TCampos;
class TQzComboBox;

// "CADASTRO DE ÍNDICES MENSAIS (MES/ANO)": the general indices of the competence's ime row.
class Tfcadime : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadime(QWidget* parent = nullptr);

    CampoValor* salariominimo = nullptr;
    CampoValor* minimopis = nullptr;
    CampoValor* indptr = nullptr;
    CampoInteiro* indado = nullptr;
    TCampos* mensagem1 = nullptr;
    TCampos* mensagem2 = nullptr;
    TQzComboBox* ind_mtt = nullptr;
    TQzComboBox* ind_mda = nullptr;
    CampoData* pgtoaq = nullptr;
    CampoData* pgtosm = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // Checks, writes and closes; a refused check keeps the form open with the focus on its field.
    void gravarClick();

protected:
    void primeiraExibicao() override;

private:
    RecordForm kit_;
};

// "TABELAS DE IMPOSTO DE RENDA E INSS (MES/ANO)": the month's income-tax, INSS and profit-sharing
// income-tax tables with their complements, read only.
class Tfirfins : public ModalForm {
    Q_OBJECT
public:
    explicit Tfirfins(QWidget* parent = nullptr);
    ~Tfirfins() override;

    DataGrid* gradeirf = nullptr;
    DataGrid* gradeinss = nullptr;
    DataGrid* gradeirp = nullptr;
    QGroupBox* complementosirf = nullptr;
    QGroupBox* complementosinss = nullptr;
    CampoValor* minimoirf = nullptr;
    CampoValor* dependenteirf = nullptr;
    CampoValor* adicional = nullptr;
    CampoValor* tetosalariofamilia = nullptr;
    CampoValor* quotasalariofamilia = nullptr;
    CampoValor* teto2salariofamilia = nullptr;
    CampoValor* quota2salariofamilia = nullptr;
    CampoValor* minimoinss = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    bool mostrado_ = false;
};

extern Tfcadime* fcadime;
extern Tfirfins* firfins;
