#pragma once
#include "files/accounting/accounting_export.h"
#include "files/accounting/conference_listing.h"

#include <QDate>
#include <QTime>

#include <functional>
#include <memory>

class Connection;

// The GE accounting file: "|GECONTABIL|", the "|IDE|" line and one "|DADOS|" line per entry; no accounts.

// "Nº ": its first two characters, "01" when empty, a "0" in front of one character.
QString numerodoarquivoge(const QString& numero);
// The folder, "/" when it lacks one, "CT" + the registration number + the number + yyyy + ".M" + MM.
QString nomedoarquivoge(const QString& pasta, const QString& empcgc, const QString& numero, const QDate& mes);
QStringList linhasdoge(const QString& empcgc, const QString& empnom, const QDate& lancamento, const QTime& hora,
                       const QDate& mes, const QList<LancamentoContabil>& lancamentos);

// Whether the establishment has the registration rows of its kind (1 and 3 per cost centre, 0 and 2 for the
// establishment as a whole). Throws DatabaseError.
bool temleiautege(Connection& conexao, int emp, int lcotip);
// "   LEIAUTE GE SUPORTE LÓGICO": the kind and level into the layout (a row 0 made when the establishment has
// none), and a row for every pay item of the employer and every provision that lacks one, per centre of the
// level (`centro` told each centre's name) or for the establishment; the accounts already typed are kept.
// Inside the caller's write.
void registrarleiautege(Connection& conexao, int emp, int empregador, int plano, int lcotip, int nivelposicao,
                        const std::function<void(const QString&)>& centro = {});

// Tffrtge: the entries per centre of the level; credits are the items up to 5000, debits 5001 to 9002.
struct TotaisDoGe {
    Money creditos, debitos;
    void somar(const LancamentoContabil& l);
};
QList<LinhaDoRelatorio> linhasdalistagemge(const QList<LancamentoContabil>& lancamentos,
                                   const QList<CentroDaListagem>& centros, bool porcentro);
std::unique_ptr<Tffrtlinhas> Tffrtge(const QList<LancamentoContabil>& lancamentos,
                                     const QList<CentroDaListagem>& centros, bool porcentro,
                                     const QString& mesextenso, Connection* conexao);
