#pragma once
#include "frame/data/connection.h"
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// Vacation and 13th-salary provisions: the database's sp_gerarprovisao computes one worker and month into
// spr (and pfe); these routines decide which workers and months it runs for, clear a worker's provisions
// and keep the balances typed by hand. Every write goes through one WriteTransaction; a failure rolls it
// back and is thrown on (DatabaseError).

// The establishment's provision settings passed to the procedure.
struct ParametrosDaProvisao {
    int empresa = 0;
    Money pfp;   // emppfp
    Money pte;   // emppte
    int pvs = 0; // emppvs
    int ppe = 0; // empppe
};
// Read from emp; zeros when the establishment has no row. Throws DatabaseError.
ParametrosDaProvisao lerparametrosdaprovisao(Connection& conexao, int empresa);

// The statement of one worker and month.
QString comandodaprovisao();
// Runs the procedure for the worker and month (the first day) inside the caller's transaction.
void gerarprovisao(Connection& conexao, const ParametrosDaProvisao& p, int funcionario, const QDate& mes);

// The workers of the month whose provision is out of date (dme.provok 0), by name: code and name.
QList<QPair<int, QString>> provisoespendentes(Connection& conexao, int empresa, const QDate& mes);
// Provisions every out-of-date worker of the month in one transaction; `progresso` gets each name before
// its call. Returns the number of workers provisioned.
int gerarprovisoespendentes(Connection& conexao, const ParametrosDaProvisao& p, const QDate& mes,
                            const std::function<void(const QString&)>& progresso = {});

// A worker rebuilt by the recalculation.
struct TrabalhadorDaProvisao {
    int codigo = 0;
    QString nome;
    QDate admissao;
    QDate afastamento; // resafa; invalid when none
};
// The active workers of kinds 0, 2 and 7 of the establishment, by name.
QList<TrabalhadorDaProvisao> trabalhadoresdaprovisao(Connection& conexao, int empresa);
// The months (first days) a worker is provisioned for: from the admission month (or the later start
// month, when given) to the competence, or to the month of the termination.
QList<QDate> mesesdaprovisao(const TrabalhadorDaProvisao& t, const QDate& competencia, const QDate& inicio = {});
// A start month after the competence: "Informe Inicio Anterior ou Igual ao Mês e Ano em Cálculo".
std::optional<Refusal> conferirinicio(const QDate& inicio, const QDate& competencia);
// "CALCULANDO " + the name padded to 50 + " " + the month and year.
QString textodorecalculo(const QString& nome, const QDate& mes);
// "AGUARDE, PROVISIONANDO " + the name + " - " + the month and year.
QString textodorecalculoindividual(const QString& nome, const QDate& mes);

// Rebuilds each worker: deletes his spr rows (all of them, or from the start month on) and provisions his
// months in order, one transaction per worker, so that a failure leaves the worker as he was and the
// workers already done stay done. Workers not in the list keep their rows.
void refazerprovisoes(Connection& conexao, const ParametrosDaProvisao& p, const QList<TrabalhadorDaProvisao>& lista,
                      const QDate& competencia, const QDate& inicio,
                      const std::function<void(const TrabalhadorDaProvisao&, const QDate&)>& progresso = {});

// Deleting a worker's provisions is allowed in the competence only: "Permitido Somente No Mês e Ano em
// Cálculo".
std::optional<Refusal> conferirexclusao(const QDate& mes, const QDate& competencia);
// Deletes every spr and pfe row of the worker.
void excluirprovisoes(Connection& conexao, int empresa, int funcionario);

// Balances typed by hand ("SALDO ANTERIOR").
// The eighteen columns of the balance forms, in the order of the forms: vacation then 13th salary, each
// as brought forward, of the month and after the provision, each value / INSS / FGTS.
const QStringList& colunasdosaldo();
struct LinhaDoSaldo {
    bool existe = false;
    int situacao = 1; // sprsit; 0 deactivated (read-only)
    QMap<QString, Money> valores; // by the columns above
    Money valor(const QString& coluna) const { return valores.value(coluna); }
};
struct ChaveDoSaldo {
    int empresa = 0;
    int funcionario = 0;
    QDate mes;
    int centro = 0;   // funpcc
    QString conta;    // functa, written on insert
};
LinhaDoSaldo lerlinhadosaldo(Connection& conexao, const ChaveDoSaldo& k);
// The lines of the message of a deactivated row.
QString textoprovisaodesativada();

struct PercentuaisDoSaldo {
    Money inss;
    Money fgts;
};
// INSS: emppfp + emppat + emppte of the establishment + the worker's funsat; FGTS: 2 for an apprentice
// (category 7), otherwise 8.
PercentuaisDoSaldo percentuaisdosaldo(Connection& conexao, int empresa, const Money& funsat, int funcat);
// A charge on a typed balance: the product at four decimals (half to even), then two (halves away).
Money encargodosaldo(const Money& valor, const Money& percentual);
// "do Mês" from "Anterior": a twelfth at two decimals, halves away from zero.
Money domesdosaldo(const Money& anterior);

// Saves the six balances brought forward into the competence (Tfsalprov): on an existing row each
// provision of the month becomes the row's balance after it (as read) minus the typed balance; without
// one a row with the key, the account and the six balances is inserted. Keys of `digitados`: sfeant,
// ifeant, ffeant, sdeant, ideant, fdeant. A deactivated row is refused.
std::optional<Refusal> gravarsaldoanterior(Connection& conexao, const ChaveDoSaldo& k, const LinhaDoSaldo& lida,
                                           const QMap<QString, Money>& digitados);
// Saves the eighteen figures of an earlier month (Tfsalpro2). A deactivated row is refused.
std::optional<Refusal> gravarsaldodomes(Connection& conexao, const ChaveDoSaldo& k,
                                        const QMap<QString, Money>& digitados);
