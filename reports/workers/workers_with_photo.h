#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

#include <QHash>
#include <QImage>

// "COLABORADORES COM FOTO": one block per worker of the current cost centre with the photo, registration,
// admission, position, notice, termination cause (in or after dismissal) and last day worked, the workers
// chosen by their situation in a month.

// The workers of a centre by the position of "Opção" (0 ATIVOS ... 8 GERAL (MÊS SELECIONADO)) in the month.
void abrirfuncionarioscomfoto(Dataset& linhas, int empresa, int opcao, int tipo, const QDate& mes, const QString& pcccta);
// The termination cause as printed: none below condition 83; the cause's text, or its number when the
// table has none.
QString causadodesligamento(int funcon, int rescau);
// The report's title for the option.
QString titulodosfuncionarioscomfoto(int opcao);

// The photos of the workers a print covers, by funcod (a worker without one has none).
using FotosDosFuncionarios = QHash<QString, QImage>;

class Tffrtrcf : public Tffortes {
public:
    Tffrtrcf(const TableSource& funcionarios, const FotosDosFuncionarios& fotos, bool umporpagina);
};

class Tfrelrcf : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelrcf(QWidget* parent = nullptr);
    ~Tfrelrcf() override;
    QImage foto; // the photo of the worker under the cursor

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "urelrcf"; }

private:
    void funcionarioMudou();
};
extern Tfrelrcf* frelrcf;
