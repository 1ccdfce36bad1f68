#pragma once
#include "reports/workers/condition_report.h"
#include "reports/workers/worker_report_form.h"

// "  CONDIÇÃO DO FUNCIONÁRIO" (CONDIÇÃO SELECIONADA): the month, kind of worker, level and condition, the
// leave option and the period of the conditions that have one; the workers of the condition centre by
// centre.
class Tfrelcond : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelcond(QWidget* parent = nullptr);
    ~Tfrelcond() override;

    OpcoesDaCondicao opcoes() const;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    void antesdeabrir() override;
    const char* unidade() const override { return "urelcond"; }
};
extern Tfrelcond* frelcond;
