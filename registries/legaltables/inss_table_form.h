#pragma once
#include "registries/legaltables/band_table_form.h"

// "TABELA DE INSS (MES/ANO)": the INSS bands of the competence (dm->inss) with their editors, and the
// month's complements shown below them.
class Tfcadinss : public FormularioDeFaixas {
    Q_OBJECT
public:
    explicit Tfcadinss(QWidget* parent = nullptr);
    ~Tfcadinss() override;

    CampoValor* tetosalariofamilia = nullptr;
    CampoValor* quotasalariofamilia = nullptr;
    CampoValor* teto2salariofamilia = nullptr;
    CampoValor* quota2salariofamilia = nullptr;
    CampoValor* minimoinss = nullptr;

    void dadoscomplementaresClick() override;

protected:
    void mostrarcomplementos(const IndicesMensais& indices) override;
};

// "  COMPLEMENTO INSS": the family-allowance ceilings and quotas and the minimum INSS guide of the month,
// copied from the open Tfcadinss and copied back after a save.
class Tfinscmp : public FormularioDeComplementos {
    Q_OBJECT
public:
    explicit Tfinscmp(Tfcadinss* dono);

    CampoValor* tetosalariofamilia = nullptr;
    CampoValor* quotasalariofamilia = nullptr;
    CampoValor* teto2salariofamilia = nullptr;
    CampoValor* quota2salariofamilia = nullptr;
    CampoValor* minimoinss = nullptr;

protected:
    void gravarcomplementos() override;
    void devolveraodono() override;

private:
    Tfcadinss* dono_;
    ComplementoInss lido_; // as the owner showed them: the save is refused if another user changed them
};

extern Tfcadinss* fcadinss;
extern Tfinscmp* finscmp;

// The question of a band save.
QString perguntafaixainss();
