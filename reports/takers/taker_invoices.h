#pragma once
#include "reports/sefip/sefip_lines_layout.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class Connection;

// The service takers' invoices (nft) of a period, taker by taker (analytic), or one line per taker of the
// month's social-security figures of cnf (synthetic).

namespace sqlnft {
// The takers of kinds 1, 2 and 5 (:emp the plan, :niv its last level).
QString tomadores();
// A taker's invoices of the period (:emp, :pcc, :ini, :fin).
QString notas();
// A taker's figures of the month (:pcc_emp the plan, :emp, :mac, :pcc).
QString sintetico();
} // namespace sqlnft

// The refusal of the period on entering a list: a start after the competence month, or after the end;
// empty when it is right.
QString recusadoperiodo(const QDate& inicio, const QDate& final, const QDate& competencia);

struct TomadorDaNota {
    int pcccod = 0;
    QString pccnom;
};

// Tffrtnft's lines: each taker with invoices in the period (its name on a new page unless `sequencial`),
// its invoices and its totals; a taker without invoices prints nothing. Throws DatabaseError.
QList<LinhaPosicional> linhasanaliticas(Connection& conexao, int empresa, const QList<TomadorDaNota>& tomadores,
                                        const QDate& inicio, const QDate& final, bool sequencial);
// Tffrtnft2's lines: a line per taker with figures of the month, and the totals of every cnf row of the
// establishment and month, listed takers or not. Throws DatabaseError.
QList<LinhaPosicional> linhassinteticas(Connection& conexao, int empresa, int plano,
                                        const QList<TomadorDaNota>& tomadores, const QDate& mes);

// "Notas Fiscais (Tomadores)" or "Notas Fiscais Tomadores (Sintético)", with the competence's month in the
// header whatever period or month was chosen.
std::unique_ptr<Tffrtposicional> layoutdasnotas(bool sintetico, const QDate& competencia, Connection* conexao);
