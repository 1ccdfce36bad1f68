#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The net-pay list's rules: the worker list by kind of payment, the change breakdown, the report titles
// and the fixed-width text file.

// "MENSAL", "ADIANTAMENTO QUINZENAL", ... "OUTROS CRÉDITOS" (nine kinds).
const QStringList& calculosdoliquido();

struct OpcoesDoLiquido {
    int calculo = 0;   // index in calculosdoliquido()
    int selecao = 0;   // funtfu 0..8, 9 every kind
    int ccorrente = 1; // 0 "TODOS", 1 "COM CONTA", 2 "SEM CONTA"
    bool ultimonivel = false; // at the plan's last level a worker belongs by the account of his items
};
// The worker list of a centre (:emp, :mac, :adm, :cta and, as the kind needs, :esp, :tfu, :ini, :fin).
QString sqlliquidos(const OpcoesDoLiquido& o);

// One denomination of a breakdown.
struct Cedula {
    int quantidade = 0;
    QString tipo; // "Cédula", "Cédulas", "Moeda", "Moedas"
    QString nome; // "Cem Reais", ... "Um Centavo"
    Money valor;
};
// The notes and coins of an amount, greedily from 100 down to 0,01.
QList<Cedula> troco(const Money& valor);
// The notes and coins that pay each amount in its own envelope, added up by denomination (largest
// first): what a cash payment asks the bank for, where the breakdown of the total would not fill them.
QList<Cedula> trocodosenvelopes(const QList<Money>& valores);
// The text block: "TROCO COMPLETO" one line per denomination ("3 Cédulas de Cem Reais"), "TROCO DETALHADO"
// five lines each.
QString textodotroco(const QList<Cedula>& cedulas, bool detalhado);

// "RELATÓRIO LÍQUIDOS (MENSAL)", "RELATÓRIO TROCO (MENSAL)", ...; empty after the 13th salary's kinds.
QString titulodoliquido(int calculo, bool troco);

// "CRE_MEN_FUN_001_01_2018.txt": kind, selection, establishment and month.
QString nomedoarquivodeliquidos(int calculo, int selecao, int empresa, const QDate& mes);
// One line: establishment (three digits), CPF left-filled with "0" to 14, name to 50, 15-digit amount.
QString linhadeliquido(int empresa, const QString& cpf, const QString& nome, const Money& valor);
// "Total Geral " + the sum in 15 digits.
QString totaldeliquidos(const Money& total);
