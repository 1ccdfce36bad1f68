#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

#include <QHash>

// "DEPENDENTES / PENSÃO DE ALIMENTOS": per cost centre, the workers with their registered dependants of a
// kind, or the beneficiaries of each worker's alimony; the dependants or beneficiaries of the worker under
// the cursor are shown beside the lists.

// The options of the worker list.
struct OpcoesDosDependentes {
    int tipo = 9;      // funtfu; 9 every kind
    int condicao = 0;  // position of "Condição dos Funcionários"
    bool comdependentes = true; // "FUNCIONÁRIOS COM DEPENDENTES"
    bool pensao = false;        // "PENSÃO DE ALIMENTOS"
    QDate competencia;
};
void abrirfuncionariosdosdependentes(Dataset& linhas, int empresa, const OpcoesDosDependentes& o, const QString& pcccta);
// The dependants of a worker filtered by the position of "Dependentes" (0 all ... 10 invalid).
void abrirdependentes(Dataset& dependentes, int empresa, int funcod, int tipodependente);
// The worker's alimony row.
void abrirpensao(Dataset& pensao, int empresa, int funcod);
// The beneficiaries of the alimony row: slot 1 always (empty without a row), slots 2 to 4 when named, each
// as FUNNDP1, FUNPEN1, FUNBPE1, FUNAPE1, FUNPRP1, FUNSIT1.
std::shared_ptr<TableSource> beneficiariosdapensao(const Dataset& pensao);
// The age in whole years on the competence's first day.
QString idadenacompetencia(const QDate& nascimento, const QDate& competencia);
// "999.999.999-99"; empty stays empty.
QString cpfdorelatorio(const QString& cpf);

// The third list of each worker a print covers, by the worker's funcod.
using ListasDosFuncionarios = QHash<QString, std::shared_ptr<TableSource>>;

class Tffrtfde : public Tffortes {
public:
    Tffrtfde(const QList<CentroImpresso>& centros, ListasDosFuncionarios dependentes, bool comidade,
             bool comdependentes, const QDate& competencia);
};
class Tffrtpal : public Tffortes {
public:
    Tffrtpal(const QList<CentroImpresso>& centros, ListasDosFuncionarios beneficiarios, bool comdependentes);
};

class Tfrelfde : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfrelfde(QWidget* parent = nullptr);
    ~Tfrelfde() override;

    Dataset dependentes; // the query on fde or fpa
    Dataset pensao;      // the beneficiaries, one row each
    DataGrid* RxDBGrid3 = nullptr; // the dependants or beneficiaries (the frame's first grid holds the centres)
    bool modopensao() const;

protected:
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    const char* unidade() const override { return "urelfde"; }

private:
    OpcoesDosDependentes opcoes() const;
    void funcionarioMudou();
    void montarcolunas();
    ListasDosFuncionarios lerlistas(const QList<CentroImpresso>& centros);
};
extern Tfrelfde* frelfde;
