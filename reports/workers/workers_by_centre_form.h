#pragma once
#include "reports/workers/worker_report_form.h"
#include "reports/workers/workers_by_centre.h"

// "  IMPRESSÃO CLASSIFICADA POR CENTRO DE CUSTOS": the kind of worker, level, page break, establishment,
// model, condition and month; the centre accounts and their persons; three models.
class Tfreltoma : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfreltoma(QWidget* parent = nullptr);
    ~Tfreltoma() override;

    OpcoesPorCentro opcoes() const;

protected:
    void abrircentros(Dataset& centros) override;
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    void antesdeabrir() override;
    const char* unidade() const override { return "ureltoma"; }
};
extern Tfreltoma* freltoma;
