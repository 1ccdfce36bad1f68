#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

#include <array>

class Connection;
class Dataset;

// The parameters of one collective salary correction, as the form collects them and table `aum` keeps
// them (one row per establishment, competence, percentage and option).
struct ParametrosCorrecao {
    int empresa = 0;
    QDate competencia;
    Money percentual;
    Money arredondar;
    int opcao = 1;           // 0 salary tables ("NÍVEIS E TABELAS"), 1 registry salaries
    int tipofuncionario = 0; // funtfu
    int pagamento = 2;       // 0 monthly, 1 hourly, 2 both
    QString motivo;
    QString vpcccod;         // cost-centre account code
    QString vpccnom;
    QString vfuncbo;         // occupation code
    int carcod = 0;          // position code (what the procedure filters on)
    QString nomedocargo;
    int vfunniv = 0;
    int vfuntab = 0;
    QString nomedonivel;
    QString nomedafaixa;
    Money salariocadastro;
    int sincod = 0;
    std::array<Money, 11> proporcional{}; // [k-1]: the percentage for a worker with k months
};

// The proportional table: with the registry-salary option each percentage of k months (11 down to 1)
// that is not above 0 gets percentual x k / 12 at four decimals, halves away from zero, and a value
// typed stays; with the tables option all eleven are 0.
void preencherproporcional(ParametrosCorrecao& p);
// 1 when any proportional percentage is not 0.
int usaproporcional(const ParametrosCorrecao& p);

// Writes the parameter row (one transaction). A row already made effective stays effective, so that
// effecting the same raise again is still noticed.
void gravarparametros(Connection& conexao, const ParametrosCorrecao& p);
// Reads the saved parameters of the percentage and option into p; false when there is none.
bool lerparametros(Connection& conexao, ParametrosCorrecao& p, bool qualquerOpcao = false);
// Whether a correction of the month was made effective already (any percentage and option).
bool correcaoefetuada(Connection& conexao, int empresa, const QDate& competencia);

// The call of the correction procedure with its 28 parameters, bound in order on `resultado`:
// simulacao 0 simulates, 1 makes effective, 2 cancels; funcionario 0 for all rows.
void prepararcorrecao(Dataset& resultado, const ParametrosCorrecao& p, int simulacao, int funcionario);
// Simulates into `resultado` (nothing written but the parameter row).
void simularcorrecao(Connection& conexao, Dataset& resultado, const ParametrosCorrecao& p);
// Makes the correction effective for all rows (funcionario 0) or one worker, marks the percentage's
// rows effective and commits once.
void efetivarcorrecao(Connection& conexao, Dataset& resultado, const ParametrosCorrecao& p, int funcionario);
// Cancels the effective correction of the percentage; false (and nothing done) when the percentage has
// no parameter row in the month.
bool cancelarcorrecao(Connection& conexao, Dataset& resultado, ParametrosCorrecao& p);
