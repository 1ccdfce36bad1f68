#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

#include <QHash>

// "EVOLUÇÃO SALARIAL", "EVOLUÇÃO DE CARGOS" and "TRANSFERÊNCIA C. CUSTOS": for the workers of each cost
// centre, the months in which the salary, the position or the cost centre changed, as the database
// procedures compute them; the history of the worker under the cursor is shown beside the lists.

enum class Historico { Salarial, Cargos, Centros };

// The worker list of a history: establishment, condition (position of "Condição": 0 active, 1 in
// dismissal, 2 both, 3 dismissed, 4 all), kind of worker (`funtfu`) and the centre's account prefix.
void abrirfuncionariosdohistorico(Dataset& linhas, Historico historico, int empresa, int condicao, int tipo,
                                  const QString& pcccta);
// One worker's history: the salary one newest month first over [inicio, fim], the other two oldest first.
void abrirhistorico(Dataset& linhas, Historico historico, int empresa, int funcod, int funftr, const QDate& inicio,
                    const QDate& fim);
// The earliest month of the monthly table, of every establishment (invalid when it is empty).
QDate primeiromesdoarquivo(Connection& conexao);
// The history's month as its layout prints it: the whole date for the positions, "mm/yyyy" otherwise.
QString mesdohistorico(Historico historico, const QString& iso);

// The history of each worker a print covers, by the worker's `funcod`.
using HistoricosDosFuncionarios = QHash<QString, std::shared_ptr<TableSource>>;
HistoricosDosFuncionarios lerhistoricos(Connection& conexao, Historico historico, int empresa,
                                        const QList<CentroImpresso>& centros, const QDate& inicio, const QDate& fim);

// The layout: a centre's title (new page) when it lists workers; a worker's name and column titles and his
// lines only when he has a history, closed by a line.
class Tffrthistorico : public Tffortes {
public:
    Tffrthistorico(Historico historico, const QList<CentroImpresso>& centros, HistoricosDosFuncionarios historicos);
};
class Tffrtasa : public Tffrthistorico {
public:
    Tffrtasa(const QList<CentroImpresso>& c, HistoricosDosFuncionarios h)
        : Tffrthistorico(Historico::Salarial, c, std::move(h)) {}
};
class Tffrtcgo : public Tffrthistorico {
public:
    Tffrtcgo(const QList<CentroImpresso>& c, HistoricosDosFuncionarios h)
        : Tffrthistorico(Historico::Cargos, c, std::move(h)) {}
};
class Tffrtcen : public Tffrthistorico {
public:
    Tffrtcen(const QList<CentroImpresso>& c, HistoricosDosFuncionarios h)
        : Tffrthistorico(Historico::Centros, c, std::move(h)) {}
};

// The option form of the three histories: the frame's lists, the current worker's history in a third grid
// and "IMPRIMIR FUNCIONARIO SELECIONADO" (Alt+F10).
class Tfrelhistorico : public WorkerReportForm {
    Q_OBJECT
public:
    ~Tfrelhistorico() override;

    Dataset historico;
    DataGrid* RxDBGrid3 = nullptr; // the history of the current worker
    QDate mesinicial, mesfinal;    // the salary history's period: the earliest month on file to the competence

protected:
    Tfrelhistorico(Historico tipo, const QString& objectName, const QString& caption, QWidget* parent);
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>& centros, bool somenteatual) override;
    void primeiraExibicao() override;
    void empresamudou() override;

private:
    void funcionarioMudou();
    void lerperiodo();
    Historico tipo_;
};

class Tfrelasa : public Tfrelhistorico {
    Q_OBJECT
public:
    explicit Tfrelasa(QWidget* parent = nullptr);
    ~Tfrelasa() override;

protected:
    const char* unidade() const override { return "urelasa"; }
};
extern Tfrelasa* frelasa;

class Tfrelcgo : public Tfrelhistorico {
    Q_OBJECT
public:
    explicit Tfrelcgo(QWidget* parent = nullptr);
    ~Tfrelcgo() override;

protected:
    const char* unidade() const override { return "urelcgo"; }
};
extern Tfrelcgo* frelcgo;

class Tfrelcen : public Tfrelhistorico {
    Q_OBJECT
public:
    explicit Tfrelcen(QWidget* parent = nullptr);
    ~Tfrelcen() override;

protected:
    const char* unidade() const override { return "urelcen"; }
};
extern Tfrelcen* frelcen;
