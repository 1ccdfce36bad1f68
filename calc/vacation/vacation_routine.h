#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

// The vacation calculation of one enjoyment period of one acquisition period of one worker: the
// averages of variable pay, the vacation pay and its third, the sold days and their third, the days owed
// in double, the paid leave of a collective vacation, the advance of half the 13th salary, the union's
// vacation bonus, the worker's typed vacation entries and then, through the engine's item routines, the
// social-security contribution, the union contribution, the alimony and the income tax (kind 3). Every
// row it writes carries kind 3, the calculation month, the period and the acquisition start.
//
// It reads the current worker of dm2->funcionarios, his monthly data in dm2->dados and the establishment
// of dm->empresas (as the engine's writers do). It commits nothing: the caller's write transaction holds
// everything, the deletion of the averages included, and a DatabaseError reaches the caller.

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


// amount / days of month x days, multiplied first and rounded to cents once.
Money valordosdias(Money valor, Money diasdomes, Money dias);

// The statements of the routine, for it and for the tests.
namespace sqlferias {
QString excluirmediasdoperiodo();          // :emp, :cod, :ipa
QString excluirmediasdomes(bool comabono); // :emp, :cod, :mac, :ini, :fin
QString calcularmedias();
QString excluiritensdoperiodo(); // :emp, :cod, :mac, :esp, :per, :ipa
QString proximoperiodo();        // :emp, :cod, :mac -> feripa
QString gravardecimo();          // :emp, :cod, :aca, :man, :van
QString faixasdegratificacao();  // :emp, :sin, :mac
QString outrosdigitados();       // :emp, :cod, :mac, :esp
QString terco();                // :base, :pct -> terco (the one-third bonus, fn_tercodeferias)
QString valordaverba();          // :emp, :pro -> proval, propct
QString gravargozo();
QString gravareventodeferias();
QString marcarferias(bool nacompetencia);      // :emp, :cod
QString marcarferiasnomes(bool nacompetencia); // :emp, :cod, :mac
QString deducaodedependentes();
QString basenegativa();
QString excluirbasesnegativas();
} // namespace sqlferias
