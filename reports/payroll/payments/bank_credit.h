#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// The bank credit list's rules: what its lines print, the marks and the text file "IMPORTACAO.TXT".

// The kinds of calculation of the payment lists in their order ("MENSAL", "QUINZENAL", ...) and the kind
// code (calesp) of each: 1, 2, 5, 6, 4, 3, 7.
const QStringList& calculosdocredito();
int espdocredito(int calculo);
// The CPF as the list prints it: its digits cut into 999.999.999-99; empty for an empty CPF.
QString cpfdocredito(const QString& cpf);
// The registration, or the worker's code when it holds nothing but zeros.
QString matriculadocredito(const QString& matricula, int codigo);
// The branch as "1234-5" when longer than four characters.
QString agenciadocredito(const QString& agencia);
// "0001", the counts of the footers.
QString quantidadedocredito(int quantidade);

// Marks the workers for the list ("S") or not ("N"), in one transaction. Throws DatabaseError.
void marcarcredito(Connection& conexao, int empresa, const QList<int>& funcionarios, const QString& marca);

// The condition that leaves out of a monthly list (kind 1, the rows of cal aliased `cal`) a worker whose
// termination the month holds: the termination copies its items, net pay and its net amount 5014 included,
// into the month's payroll, and its own list pays that amount.
QString semrescisaonomes(const QString& cal = "c");

// The choices of the text file.
struct ImportacaoDoCredito {
    int empresa = 0;
    QDate mes;
    int calculo = 0; // index in calculosdocredito()
    int selecao = 9; // funtfu 0..8, 9 every kind
    QDate inicio, fim; // the period of the search (terminations and vacations)
};
// The statement of the file's rows (funcpf, calval) by kind of calculation.
QString sqlimportacao(const ImportacaoDoCredito& o);
// One line: the CPF's digits at once followed by the amount "%10.2n" without punctuation.
QString linhadeimportacao(const QString& cpf, const Money& valor);
// The lines of the file. Throws DatabaseError.
QStringList linhasdeimportacao(Connection& conexao, const ImportacaoDoCredito& o);
// Writes "IMPORTACAO.TXT" into the folder (CP1252, all or nothing) and returns its path. Throws
// FileOutputError or RecordError.
QString gravarimportacao(const QString& pasta, const QStringList& linhas);
