#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

// "AJUDA DE CUSTO": per cost centre the workers who receive a cost allowance, with their bank details and
// totals per centre and overall; "ASS. MÉDICA/ODONTOLOGICA/SEGURO DE VIDA": the workers' health plan, dental
// plan and life insurance, with the totals of each centre.

// The centres of the level with at least one allowance receiver.
void abrircentrosdaajuda(Dataset& centros, int empresa, int plano, int nivel);
// The allowance receivers of a centre: `afastados` also those on leave.
void abrirfuncionariosdaajuda(Dataset& linhas, int empresa, bool afastados, const QString& pcccta);
// The benefits of a centre's workers: `tipo` funtfu (9 every kind and condition), `beneficio` 0 all, 1 health
// plan, 2 dental plan, 3 life insurance (only those who have it).
void abrirfuncionariosdosbeneficios(Dataset& linhas, int empresa, int tipo, int beneficio, const QString& pcccta);
// An amount as the totals print it ("%10.2n"): thousands separated, two decimals, right-aligned in 10.
QString totaldalista(const Money& valor);

class Tffrtadc : public Tffortes {
public:
    explicit Tffrtadc(const QList<CentroImpresso>& centros);
};

// 0 every benefit (Tffrtasv), 1 the health plan (Tffrtasv1), 2 the dental plan (Tffrtasv2), 3 the life
// insurance (Tffrtasv3).
class Tffrtasv : public Tffortes {
public:
    Tffrtasv(const QList<CentroImpresso>& centros, int beneficio = 0);
};
class Tffrtasv1 : public Tffrtasv {
public:
    explicit Tffrtasv1(const QList<CentroImpresso>& c) : Tffrtasv(c, 1) {}
};
class Tffrtasv2 : public Tffrtasv {
public:
    explicit Tffrtasv2(const QList<CentroImpresso>& c) : Tffrtasv(c, 2) {}
};
class Tffrtasv3 : public Tffrtasv {
public:
    explicit Tffrtasv3(const QList<CentroImpresso>& c) : Tffrtasv(c, 3) {}
};

class Tfreladc : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfreladc(QWidget* parent = nullptr);
    ~Tfreladc() override;

protected:
    void abrircentros(Dataset& centros) override;
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "ureladc"; }
};
extern Tfreladc* freladc;

class Tfrelasv : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelasv(QWidget* parent = nullptr);
    ~Tfrelasv() override;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "urelasv"; }
};
extern Tfrelasv* frelasv;
