#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

// "VENCIMENTO DE EXPERIÊNCIA": per cost centre, the workers whose probation (first or second period) ends
// between two dates; "CARGOS POR CENTRO DE CUSTOS": for a month, each centre's positions and the workers
// holding each, with the count and the salaries' total of each position.

// The end of the first probation period: `funex1` days from the admission (0: 90 days).
QDate terminodaexperiencia1(const QDate& admissao, int funex1);
// The end of the second period (`funex2` 0: none), which follows the first whole.
QDate terminodaexperiencia2(const QDate& admissao, int funex1, int funex2);

// The workers of a centre whose first or second period ends in [inicio, fim].
void abrirfuncionariosdaexperiencia(Dataset& linhas, int empresa, int tipo, const QDate& inicio, const QDate& fim,
                                    const QString& pcccta);

// The options of the positions by centre.
struct OpcoesDosCargos {
    int tipo = 0;
    QDate mes;
    int opcao = 2; // ATIVOS, EM DESLIGAMENTO, ATIVOS/EM DESLIGAMENTO, DESLIGADOS, ADMITIDOS, TODOS
};
// The positions of the employer held in the centre that month.
void abrircargosdocentro(Dataset& cargos, int empresa, int empregador, const OpcoesDosCargos& o, const QString& pcccta);
// The workers of one position in the centre that month; `cargo` 0: of every position, each row with its
// position (CARCOD, CARNOM), by position name and worker name.
void abrirfuncionariosdocargo(Dataset& linhas, int empresa, int empregador, const OpcoesDosCargos& o,
                              const QString& pcccta, int cargo);

class Tffrtexpe : public Tffortes {
public:
    Tffrtexpe(const QList<CentroImpresso>& centros, bool modelo2);
};

class Tffrtcac : public Tffortes {
public:
    Tffrtcac(const QList<CentroImpresso>& centros, bool quebrarporcargo);
};

class Tfrelexp : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelexp(QWidget* parent = nullptr);
    ~Tfrelexp() override;

protected:
    void primeiraExibicao() override;
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "urelexp"; }
};
extern Tfrelexp* frelexp;

class Tfrelcar : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelcar(QWidget* parent = nullptr);
    ~Tfrelcar() override;

    Dataset cargos;
    DataGrid* RxDBGrid3 = nullptr; // the positions, between the centres and the workers

protected:
    void primeiraExibicao() override;
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    void depoisdaimpressao() override;
    const char* unidade() const override { return "urelcar"; }

private:
    OpcoesDosCargos opcoes() const;
    void cargoMudou();
    QVariant cargoantesdaimpressao_;
    bool abrindocargos_ = false;
};
extern Tfrelcar* frelcar;
