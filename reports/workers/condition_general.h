#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

// "CONDIÇÃO GERAL": the workers on leave or dismissed in a period, centre by centre (sp_afastadesliga).

// Opens the centre's rows of the period (the first day of `inicio`'s month to the last of `fim`'s).
void abrircondicaogeral(Dataset& linhas, int empresa, const QString& pcccta, const QDate& inicio, const QDate& fim);
// "CONDIÇÃO FUNCIONAL ENTRE 01/2026 E 03/2026".
QString titulodacondicaogeral(const QDate& inicio, const QDate& fim);

class Tffrtcndg : public Tffortes {
public:
    explicit Tffrtcndg(const QList<CentroImpresso>& centros);
};

// "  CONDIÇÃO DO FUNCIONÁRIO" (CONDIÇÃO GERAL): the level and the period.
class Tfrelcndg : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelcndg(QWidget* parent = nullptr);
    ~Tfrelcndg() override;

protected:
    void primeiraExibicao() override;
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "urelcndg"; }
};
extern Tfrelcndg* frelcndg;
