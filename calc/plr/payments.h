#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

#include <optional>

class Connection;

// The payments recorded for a worker and the competence: receipts (RPA) of self-employed workers in `pga`,
// freights of self-employed carriers in `pta`, and the production of casual workers in `pav` (a day's
// quantity at a unit value, charged to a cost centre). The database numbers the lines.

// The two twin payment tables and what tells them apart on the form.
struct TabelaDePagamento {
    QString tabela;   // "pga" or "pta"
    QString unidade;  // the error window's unit
    QString semdata;  // the refusal of a payment without a date
    QString semvalor; // the refusal of a value of zero or less
    QString exclusao; // the question before deleting
};
const TabelaDePagamento& pagamentoautonomo();      // pga
const TabelaDePagamento& pagamentotransportador(); // pta

Refusals recusasdopagamento(const TabelaDePagamento& t, const QDate& dia, Money valor);
// A new row (several payments of one day stay several rows); inside the caller's transaction.
void gravarpagamento(Connection& conexao, const TabelaDePagamento& t, int empresa, const QDate& mes, int funcionario,
                     const QDate& dia, int numero, const QString& referente, Money valor);
void excluirpagamento(Connection& conexao, const TabelaDePagamento& t, int empresa, const QDate& mes, int funcionario,
                      int sequencia);

// A production line of a casual worker.
struct ProducaoAvulso {
    QDate dia;
    Money quantidade;
    Money unitario;
    QString referente;
    int centro = 0; // 0: the worker's own
    QString conta;
    QString nomedocentro;
};
// The checks of the line, in order: date, quantity, unit value.
Refusals recusasdaproducao(const ProducaoAvulso& p);
// The cost centre of the line: the worker's own for code 0 or for the worker's own code; another one must
// exist in the plan (its name and account are taken), otherwise nullopt.
struct CentroDaProducao {
    int codigo = 0;
    QString nome;
    QString conta;
};
std::optional<CentroDaProducao> centrodaproducao(Connection& conexao, int planocentro, int codigo,
                                                 const CentroDaProducao& dotrabalhador);
// The worker's line of that day and cost centre, when there is one (its reference, quantity and unit
// value are edited again). Throws DatabaseError.
std::optional<ProducaoAvulso> producaododia(Connection& conexao, int empresa, const QDate& mes, int funcionario,
                                            int centro, const QDate& dia);
// Records the line, replacing the one of the same day and cost centre; in the fortnightly advance (kind 2)
// the worker's calculated monthly and advance items of the month go too. Inside the caller's transaction.
void gravarproducao(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo,
                    const ProducaoAvulso& p);
void excluirproducao(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo,
                     int sequencia);
