#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_form.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class Connection;
class TableSource;

// "DADOS PARA ATUALIZAÇÃO CTPS": the back of a worker's registration sheet, what the employer writes into
// the work card: vacations, union contributions, leaves, salary and position changes and the history.

struct OpcoesDosDados {
    int selecao = 9; // funtfu, 9 every kind
    int opcao = 7;   // 0 ATIVOS ... 6 ADM. E DEMITIDOS, 7 TODOS
    int nivel = 1;   // the level's position plus one
    bool historicos = true;
    QDate competencia;
};
// The centres of the level with a worker of the options; the workers of a centre. Throw DatabaseError.
void abrircentrosdosdados(Dataset& centros, const OpcoesDosDados& o, int plano, int empresa);
void abrirfuncionariosdosdados(Dataset& linhas, const OpcoesDosDados& o, int empresa, const QString& pcccta);

// One worker's sections, each a list of printed rows.
struct VersoDoFuncionario {
    QString funnom;
    std::shared_ptr<TableSource> ferias, sindical, afastamentos, aumentos, cargos, historicos;
};
// Reads the sections of the worker of the list's row `linha` (funemp, funcod, funadm, funftr, sindic).
// Throws DatabaseError.
VersoDoFuncionario lerverso(Connection& conexao, const Dataset& funcionarios, int linha, const QDate& competencia,
                            int empregador);
// The pay item's name in the union section: its registry name, or the contribution's own.
QString nomedacontribuicao(int codigo, const QString& cadastrado);

// `Tffrtfrv2`: each worker from a new page, under his name the seven sections, each with its titles also
// when it has no rows (the history only when asked).
class Tffrtfrv2 : public Tffortes {
public:
    Tffrtfrv2(const QList<VersoDoFuncionario>& funcionarios, bool historicos);
};

class Tfdadosfr : public WorkerReportForm {
    Q_OBJECT
public:
    explicit Tfdadosfr(QWidget* parent = nullptr);
    ~Tfdadosfr() override;
    OpcoesDosDados opcoes() const;
    // F10 the current worker, Ctrl+F10 every worker of the centre.
    void imprimirdados(bool todos);

protected:
    void abrircentros(Dataset& centros) override;
    void abrirfuncionarios(Dataset& linhas, const QString& pcccta) override;
    std::unique_ptr<ReportLayout> layoutdaimpressao(const QList<CentroImpresso>&, bool) override { return nullptr; }
    const char* unidade() const override { return "udadosfr"; }
};
extern Tfdadosfr* fdadosfr;
