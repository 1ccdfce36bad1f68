#pragma once
#include "calc/vacation/vacation_routine.h"
#include "frame/data/money.h"

#include <QDate>
#include <QString>

#include <functional>

class Dataset;
class QWidget;

// The individual vacation calculation of one enjoyment period, as the calculation form runs it: the
// request is checked against the worker's situation and the other periods, the entitlement in days is
// worked out and compared with the enjoyment plus the sold days, and the period is handed to
// mediasdeferias. The previous calculation of the period is deleted first, in the same write transaction
// as the new one: a refusal or a failure rolls the deletion back and leaves the previous calculation as
// it was. Messages and questions go through the message service.

// Entitlement in days of the normal regime: 2.5 days a month of service, less the days the absences of
// the acquisition period take away.
Money direitonormal(int meses, Money faltas);
// Entitlement of the part-time regimes (funrfe 1 to 7): 1 by the weekly hours of the year's hours
// (excedente set when they pass 25 and the entitlement is 0), 2 to 7 by the regime; halved with more than
// 7 absence days.
Money direitoparcial(int regime, Money horasdoano, Money faltas, bool& excedente);
// Months of service of the acquisition period (at most 12): whole months up to the end of the calculation
// month, or for a collective vacation up to the day before its start, plus one for a remaining fraction
// of 15 days or more.
int mesesdeservico(const QDate& inicioaquisitivo, const QDate& fimaquisitivo, const QDate& mesdocalculo,
                   bool coletivas, const QDate& iniciogozo);
// The payment date proposed for an enjoyment start: two days before, moved back to Friday from a weekend.
QDate pagamentodasferias(const QDate& iniciogozo);
// The end of an enjoyment of 30 days less the sold days.
QDate fimdogozo(const QDate& iniciogozo, int diasdeabono);

// The months whose absences count for an acquisition period (calc_faltasdoperiodo): from the month of
// its start to the month of its end, one month less when both have the same month number or when another
// period of the worker starts in the end's month.
void janeladefaltas(int empresa, int funcionario, const QDate& inicioaquisitivo, const QDate& fimaquisitivo,
                    QDate& inicio, QDate& fim);
// The absence days of that window, each entry of the monthly payroll counted once (calc_faltasdoperiodo).
Money faltasdoperiodo(int empresa, int funcionario, const QDate& inicioaquisitivo, const QDate& fimaquisitivo);
// The absence rows (items 5012 and 5051 of the monthly payroll) of that window in `faltas`.
void abrirfaltas(Dataset& faltas, int empresa, int funcionario, const QDate& inicioaquisitivo,
                 const QDate& fimaquisitivo);
// The averages of an enjoyment in `medias`: of the month of its start, for the kind of the vacation (3),
// or else those of the monthly payroll (0); the 13th salary's too when it was advanced (or, in the second
// reading, when days were sold).
void abrirmediasdogozo(Dataset& medias, int empresa, int funcionario, const QDate& iniciogozo,
                       const QDate& inicioaquisitivo, const QDate& fimaquisitivo, bool adiantamento,
                       bool abono);

struct PedidoDeFerias {
    int empresa = 0;
    int funcionario = 0;
    int periodo = 1;
    QString nome;
    QDate inicioaquisitivo;
    QDate fimaquisitivo;
    // Typed in the form.
    QDate iniciogozo;
    QDate fimgozo;
    QDate pagamento;
    QDate fimferiados;
    int abono = 0;
    int adiantamento = 0; // index of vfundt: 0 "NÃO", 1 "SIM"
    int dobro = 1;        // index of vfunfd
    int imprimirmedias = 1;
    int imprimirdata = 0;
    Money mediaferiasinformada;
    Money mediadecimoinformada;
    bool coletivas = false;
};

struct ResultadoDasFerias {
    bool calculado = false;
    QString foco;  // the field that gets the focus after a refusal ("vfunig", "vfunab", "vfunfg", "grid1")
    Money direito; // entitlement E
    Money pedidos; // requested days R
    EntradasDasFerias entradas; // what mediasdeferias received
};

// Runs the checks and the calculation; the request's fields that the checks change (a negative abono, the
// 13th advance already paid, the end cut to the entitlement) are written back into it. The calculation
// routine is mediasdeferias unless another is given (the tests').
ResultadoDasFerias calcularferias(PedidoDeFerias& pedido, QWidget* janela = nullptr,
                                  const std::function<void(const EntradasDasFerias&)>& rotina = {});

// Deletes the calculation of enjoyment period `periodo` of the acquisition period (its row of
// dm2->fergozo): only when it was calculated in the competence or later and, for periods 1 and 2, no later
// period of the same acquisition period exists; after the question (No by default). The views of the
// vacation forms are brought up to date.
void descalcularogozo(int periodo, const QDate& inicioaquisitivo, QWidget* janela);

// The statements, for the form and the tests.
namespace sqlcalculoferias {
QString periodoaquisitivo();            // :emp, :cod, :ipa -> fersta, ferdgo, ferdfa, ferhfa
QString gozos();                        // :emp, :cod, :ipa -> the enjoyment rows of the period
QString itensdogozo();                  // :emp, :cod, :mac, :per, :ipa -> the items of an enjoyment row
QString periodovencido();               // :emp, :cod, :ini -> feripa
QString gozoseguinte();                 // :emp, :cod, :ipa -> feremp
QString dadosdomes();                   // :emp, :cod, :mac -> dmeemp
QString afastamentos();                 // :emp, :cod
QString outrosgozos();                  // :emp, :cod
QString primeiraparcela();              // :emp, :cod, :ini, :fin, :pro, :esp -> calval
QString faltasdoperiodo();              // :emp, :cod, :ipa, :fpa -> dias, ini, fin
QString mesesdeafastamento();           // :emp, :cod, :ini, :fin -> mesessemdireito
QString horasdoano();                   // :emp, :cod, :ini, :fin, :esp -> horas
QString gravaropcoes();                 // the dff row
QString faltasdajanela();               // :emp, :cod, :ini, :fin -> the absence rows
QString mediasdoferias(bool comdecimo); // :emp, :cod, :mac, :ini, :fin (kind 3)
QString mediasdomensal(bool comabono);  // :emp, :cod, :mac, :ini, :fin (kind 0)
} // namespace sqlcalculoferias
