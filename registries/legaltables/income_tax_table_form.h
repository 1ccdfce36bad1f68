#pragma once
#include "registries/legaltables/band_table_form.h"
#include "registries/legaltables/income_tax_table.h"

// "TABELA DE IMPOSTO DE RENDA (MES/ANO)": the income-tax bands of the competence (dm->irf) with their
// editors, and the month's complements shown below them.
class Tfcadirf : public FormularioDeFaixas {
    Q_OBJECT
public:
    explicit Tfcadirf(QWidget* parent = nullptr);
    ~Tfcadirf() override;

    CampoValor* vdeducao = nullptr;
    CampoValor* minimoirf = nullptr;
    CampoValor* dependenteirf = nullptr;
    CampoValor* adicional = nullptr;

    void dadoscomplementaresClick() override;

protected:
    void mostrarcomplementos(const IndicesMensais& indices) override;
};

// "  COMPLEMENTO IRF": minimum withholding and deduction per dependant of the month; the additional
// deduction is shown and written as 0.
class Tfirfcmp : public FormularioDeComplementos {
    Q_OBJECT
public:
    explicit Tfirfcmp(Tfcadirf* dono);

    CampoValor* minimoirf = nullptr;
    CampoValor* dependenteirf = nullptr;
    CampoValor* adicional = nullptr; // disabled

protected:
    Refusals conferircomplementos() const override;
    void gravarcomplementos() override;
    void devolveraodono() override;

private:
    Tfcadirf* dono_;
    ComplementoIrf lido_; // as the owner showed them: the save is refused if another user changed them
};

extern Tfcadirf* fcadirf;
extern Tfirfcmp* firfcmp;
