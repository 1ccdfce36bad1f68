#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

// The calculated-item writers and the typed-entry readers of the calculation engine. Every pay-item
// routine ends in them: a typed entry of the item (table dig) wins over the routine's rule, and a result
// is written as one calculated item through sp_gravarcalculos. The arithmetic of a typed entry (quantity
// at the unit value or the daily salary, hours at the hourly salary, the item's percentage, the
// reference) is the database's, in calc_verbadigitada, which the monthly calculation runs too.
// They read the current rows of dm2->funcionarios (the worker), dm2->dados (his monthly data) and
// dm->empresas (the establishment), and the current values; none commits: the caller owns the write
// transaction, and a DatabaseError reaches it.

// One calculated item with the worker's current data (cal_tip 0 computed, 1 typed, 2 totals). For a
// worker in complementary termination (funcon 95) the item is kept at the competence.
void gravarcalculo(int empresa, int funcionario, int item, const QDate& mes, int centro, const QString& referencia,
                   const QString& sufixo, Money valor, Money horas, Money quantidade, Money percentual, int especie,
                   int tipo, int empresadaverba, const QString& nomedaverba);
// The same for one enjoyment period of a vacation (its number and the start of its acquisition period).
void gravarcalculoperiodo(int empresa, int funcionario, int periodo, const QDate& mes, const QDate& inicioperiodo,
                          int item, int centro, const QString& referencia, const QString& sufixo, Money valor,
                          Money horas, Money quantidade, Money percentual, int especie, int tipo,
                          int empresadaverba, const QString& nomedaverba);

// The worker values gravarverba hands to the database, supplied by its caller (the financial record).
struct ValoresDoTrabalhador {
    Money fun_per;
    int fun_vat = 0;
    Money fun_pin;
    int fun_mob = 0;
    Money fun_pen;
    Money fun_pva;
    int fun_anu = 0, fun_bie = 0, fun_tri = 0, fun_qui = 0;
    int fun_tfu = 0, fun_dms = 0, fun_pcc = 0, fun_cat = 0, fun_con = 0;
    int fun_sfa = 0, fun_irf = 0;
    int res_cau = 0, res_fpd = 0, fun_apo = 0, fun_com = 0, fun_vem = 0, tom_tip = 0, fun_tcp = 0;
    QString fun_cta;
    QString cen_tro;
};
// One calculated item with the worker's values as given; the reference is stored followed by the suffix.
void gravarverba(int empresa, int funcionario, int item, const QDate& mes, int centro, const QString& referencia,
                 const QString& sufixo, Money valor, Money horas, Money quantidade, Money percentual, int especie,
                 int tipo, int empresadaverba, const QString& nomedaverba, const ValoresDoTrabalhador& trabalhador);

// The three total rows of a worker, month and kind: 9003 "TOTAL DE PROVENTOS", 9004 "TOTAL DE DESCONTOS"
// and 9005 "LIQUIDO A RECEBER", type 2, with the contribution bases, through sp_gravartotais.
void gravarbases(int especie, int funcionario, int centro, const QDate& mes, int cal_exc, int condicao,
                 int tipotrabalhador, const QString& conta, const QString& nomecentro, int tipotomador, int periodo,
                 const QDate& inicioperiodo);

// dm2->dmensal opened on the worker's typed entries of the month and kind: of the item, or of every item
// with a percentage when the item is 0.
void abrirdigitados(int especie, int item, const QDate& mes);
// For a worker in complementary termination (funcon 95) the kind whose entries count: 7 when the item was
// typed for the complementary termination, 4 when the termination typed it as quantity, hours or days
// (value zero), 0 otherwise (no entry is taken). Other workers keep the kind.
void especiedigitada(int empresa, int funcionario, int item, const QDate& mes, int& especie);
// The typed entries of the item for the month and kind read (especiedigitada's for condition 95) written
// under the kind written; true when an entry was found, also when its value came to zero.
bool calcularverbadigitada(int empresa, int funcionario, int item, const QDate& mes, int centro, int especielida,
                           int especiegravada);
// The same for one enjoyment period of a vacation; the kind read is taken as it is.
bool calcularverbadigitadaperiodo(int empresa, int funcionario, int item, const QDate& mes,
                                  const QDate& inicioperiodo, int centro, int especielida, int especiegravada,
                                  int periodo);
// The item's percentage (propct); a missing item gives 0 and the message "Verba 0093 -> Não Localizada".
void percentualdaverba(int item, Money& percentual);

// The statements, for the routines and the tests.
namespace sqlitens {
QString centrodecusto();  // :emp, :cod -> pcccta, pccnom
QString gravarcalculos(); // sp_gravarcalculos, cal_org 0
QString gravarverba();    // sp_gravarcalculos, cal_org 4
QString empresa();        // :cod -> empsim, emppcc
QString gravartotais();
QString digitados(int item); // :emp, :cod, :mac, :esp (and :pro when item is not 0)
QString digitadosperiodo();  // :emp, :cod, :mac, :pro, :esp
QString digitadocomplementar(); // :emp, :cod, :mac, :pro, :esp -> digemp
QString digitadorescisao();     // :emp, :cod, :mac, :pro, :esp -> digval
QString verbadigitada();        // calc_verbadigitada (:emp, :cod, :mac, :esp, :grava, :pro, :per, :ipa, :con, :cmp)
QString percentual();           // :emp, :pro -> propct
} // namespace sqlitens
