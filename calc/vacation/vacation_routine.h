#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

// The vacation calculation of one enjoyment period of one acquisition period of one worker: the
// averages of variable pay, the vacation pay and its third, the sold days and their third, the days owed
// in double, the paid leave of a collective vacation, the advance of half the 13th salary, the union's
// vacation bonus, the worker's typed vacation entries and then the item rules of the vacation (social
// security, union contribution, alimony, income tax; kind 3). Every row it writes carries kind 3, the
// calculation month, the period and the acquisition start.
//
// The rules are the database's (calc_ferias, one call per worker); the routine hands it these entries,
// the program's current values and the worker's condition of dm2->funcionarios. It commits nothing: the
// caller's write transaction holds everything, the deletion of the averages included, and a
// DatabaseError reaches the caller.

struct EntradasDasFerias {
    int empresa = 0;
    int funcionario = 0;
    int adiantamentodecimo = 0; // 1: half the 13th salary is paid with the vacation
    int periodo = 1;            // enjoyment period within the acquisition period (1..3)
    int dmemed = 0;             // 1: averages are calculated
    int dmemme = 0;             // months of the averages
    int funftr = 0;             // transfer flag
    Money diasdeabono;          // sold days
    int funpcc = 0;
    int funcon = 0;
    int funtfu = 0;
    int tomtip = 0;
    int pagamentoemdobro = 0;  // 1: overdue days are paid in double
    int funpag = 0;            // 0 monthly paid, 1 hourly paid
    Money dmeudi;              // days of the month
    int licencaremunerada = 0; // 1: the days above the entitlement of a collective vacation are paid leave
    int funsin = 0;
    int funrfe = 0;
    QDate mes; // first day of the month of the enjoyment start
    QDate inicioaquisitivo;
    QDate fimaquisitivo;
    QDate admissao;
    QDate iniciogozo;
    QDate fimgozo;
    QDate pagamento;
    QDate fimgozoferiados; // end extended by the collective agreement
    QDate funmac;
    Money mediaferiasinformada;
    Money mediadecimoinformada;
    Money dmesph;
    Money dmespm;
    Money dmespd;
    Money diaslicenca; // paid-leave days of a collective vacation
    Money diasgozo;    // end - start + 1
    Money diasfaltas;
    Money diastotais; // enjoyment plus sold days
    Money pisocategoria;
    QString functa;
    QString centro;
};

void mediasdeferias(const EntradasDasFerias& e);


// amount / days of month x days, multiplied first and rounded to cents once, as the database's
// vacation rule calculates it (fn_valordosdias).
Money valordosdias(Money valor, Money diasdomes, Money dias);

// The statements of the routine.
namespace sqlferias {
QString calcular();      // calc_ferias with every entry and the program's current values
QString valordosdias();  // :valor, :diasdomes, :dias -> valor (fn_valordosdias)
QString esquecertotaisadiados(); // clears the deferred totals the routine left in the transaction's context
} // namespace sqlferias
