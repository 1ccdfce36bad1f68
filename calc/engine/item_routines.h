#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// The pay-item routines of the calculation engine, as the sequence, the vacation and the complementary
// termination call them. The rule of each item lives once, in its database procedure (calc_inss,
// calc_irf, ...), which the monthly calculation (CALCULONORMAL) runs as well: a routine hands its
// procedure the current establishment (empresaatual), the current worker of dm2->funcionarios, the month,
// the kind read (k), the kind written (g) and its further values, and repeats no arithmetic. A typed
// entry of the item wins over the rule inside the procedure. Nothing here commits; a DatabaseError
// reaches the caller, whose write transaction rolls the worker back.
//
// The arguments: k the kind whose entries and items are read, g the kind under which the items are
// written, m the month (first day); periodo and inicioperiodo the enjoyment period of a vacation and the
// start of its acquisition period (0 and m outside a vacation).

// The procedure of a rule with its arguments after (:emp, :cod, :mac, :esp, :grava), followed by the
// routing every rule takes from the engine: the enjoyment period (:per, :ipa; null outside a vacation, when
// the rule reads every period of the month), the worker's condition (:con, funcon: the items are written
// through sp_gravarcalculos, and in condition 95 to rco) and the competence (:cmp, where condition 95 writes
// and reads).
using ArgumentosDaRegra = std::vector<std::pair<QString, QVariant>>;
void executarregra(const QString& procedimento, int k, int g, const QDate& m, const ArgumentosDaRegra& extras = {},
                   int periodo = 0, const QDate& inicioperiodo = QDate());

namespace sqlregras {
// "execute procedure <procedimento> (:emp, :cod, :mac, :esp, :grava, :<extra>..., :per, :ipa, :con, :cmp) "
QString chamada(const QString& procedimento, const ArgumentosDaRegra& extras);
} // namespace sqlregras

// Salary of the month with the walk's day counts.
void calcularsalario(int k, int g, const QDate& m, const QDate& ultimodiatrabalhado, Money diastrabalhados,
                     Money diasdeferias, Money diasafastado, Money afastamentodomes, Money diasmaternidade);
// Union items.
void calcularcontribuicaosindical(int k, int g, const QDate& m);
void calcularmensalidadesindical(int k, int g, const QDate& m);
void calcularreversaosalarial(int k, int g, const QDate& m);
void calcularconfederativa(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo);
// Percentage premiums and hour items.
void calcularverbapercentual(int empresa, int item, int funcionario, int k, const QDate& m, int g);
void calcularverbaadicional(int k, int g, const QDate& m);
void calcularinsalubridade(int k, int g, const QDate& m, Money dias);
void calcularadicionalnoturno(int k, int g, const QDate& m, Money dias);
void calcularhorasextras(int k, int g, int item, const QDate& m);
// Item 31: the weekly rest of the items calculated so far; in a termination (k 4) at the "% Dsr" of the
// normal-termination form while it is open and above zero, otherwise at the month's dmepds.
void calculardsr(int k, int g, const QDate& m);
// The "% Dsr" of the open normal-termination form: the form sets it and sets it back to 0 when it closes.
extern Money percentualdsrdarescisao;
void calcularpericulosidade(int k, int g, const QDate& m);
void calcularhoraatividade(int k, int g, const QDate& m);
// Seniority, commissions, daily allowances.
void calcularanuenio(int k, int g, const QDate& m);
void calcularbienio(int k, int g, const QDate& m);
void calculartrienio(int k, int g, const QDate& m);
void calcularquinquenio(int k, int g, const QDate& m);
void calcularcomissoes(int k, int g, const QDate& m);
void calculardiarias(int k, int g, const QDate& m);
// Social security: 5001 (5042 under an own regime) with 9009, and 5004 with 9010.
void calcularinss(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo);
void calcularinssdecimo(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo);
// Income tax: 5002 (with 9020 on the cash regime), 5022, 5003, 5023.
void calcularirf(int k, int g, const QDate& m);
void calcularirfdecimo(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo);
void calcularirfferias(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo);
void calcularirfferiasindenizadas(int k, int g, const QDate& m);
// Alimony of the four beneficiaries (5010, 5044, 5045, 5046).
void calcularpensao(int k, int g, int periodo, const QDate& m, const QDate& inicioperiodo);
// Family allowance (99); the days play no part.
void calcularsalariofamilia(int k, int g, const QDate& m, Money dias);
// Benefits.
void calcularrefeicoes(int k, int g, const QDate& m, Money dias);
void calcularcestabasica(int k, int g, const QDate& m, Money dias);
void calcularcafedamanha(int k, int g, const QDate& m, Money dias);
void calcularvaletransporte(int k, int g, const QDate& m, Money dias);
void calcularassistenciamedica(int k, int g, const QDate& m);
void calcularsegurodevida(int k, int g, const QDate& m);
// CPMF (93): the establishment's rate (empcpm) of the net pay (9005), with four decimals.
void calcularcpmf(int k, int g, const QDate& m);
// Every item without a routine of its own: its typed entries or its fixed value.
void calcularoutraverba(int item, int k, int g, const QDate& m);
