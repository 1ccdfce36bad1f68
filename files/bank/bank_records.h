#pragma once
#include "files/bank/credit_walk.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <stdexcept>

class Connection;

// A value that does not fit its field: the file is refused, naming whose value and which field.
class BankFileError : public std::runtime_error {
public:
    explicit BankFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The establishment and the company account that a bank file debits.
struct EmpresaDoCredito {
    QString empnom, empcgc;
    int emptip = 0;
    QString empend, empnum, empbai, empcid, empcep, empnuf, empcpl, empcgm;
    QString cgcdamatriz; // the head office's empcgc (branch "0001" of the same company), empty when none
    QString bannum, bannom, bancmp, agenum, banide, banc_c, bancgc, banraz, banedo;
    // The registration linked to the account (bancgc, else the establishment's) and its kind: 11 digits
    // (or a CPF establishment) "1", otherwise "2".
    QString inscricao() const;
    QString tipodeinscricao() const;
};

// Everything a writer reads besides the workers.
struct ArquivoDoCredito {
    EmpresaDoCredito empresa;
    int leiaute = 0;
    int calculo = 0; // the item of "Cálculo" (0 "MENSAL" ...)
    QDate mes;       // the month of the lists (first day)
    QDate pagamento, remessa;
    QTime hora;
    int lote = 0; // the layout's counter as stored
};

// Reads the establishment, its head office and the company account (by its number banc_c at the layout's
// bank). Throws DatabaseError; a missing account is a BankFileError.
EmpresaDoCredito empresadocredito(Connection& conexao, int empresa, const QString& banco, const QString& banc_c);

// The writers: pure functions from the walk to the file's lines.
// The Bradesco files of choices 0 and 1 (200 columns), 2 (salary card, 500) and 3 (ITQ, 40).
QStringList bradesco(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList bradescoitq(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// The CNAB 240 salary files: Banco do Brasil (4), Santander (11) and Banco Real (12).
QStringList brasil(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList santander(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList real(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// The CNAB 240 credit files: Banco do Brasil (25), Santander (22, 23), Bradesco (21) and Sicredi (20).
QStringList brasilcnab240(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList santandercnab240(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList bradescocnab240(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList sicredi(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// The Caixa 150-column files: choices 6 and 7 (caixaeconomica), 8 (SIACC) and 9 (SICOV 150).
QStringList caixaeconomica(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList caixaeconomicasiacc(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList caixaeconomicasicov150(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// Banestes (10), 120 columns.
QStringList banestes(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// Unibanco, account (13) and salary card (14), 320 columns with the control number.
QStringList unibanco(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// The control number of a Unibanco credit (18 characters).
QString controledounibanco(const ArquivoDoCredito& a, const FuncionarioDoCredito& f);
// Itaú (15) and HSBC (16), 240 columns; Itaú with the payslips (24), segments A, D, E and F per worker
// (the workers' itens and totais read).
QStringList itau(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList hsbc(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
QStringList itauholerite(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// Banco do Brasil's payslip file (5), 100 columns; the batch is the `brasilrecibo` counter plus one.
// A payslip of more than 88 items, or a calculation without a payslip (items 7 to 11), is refused.
QStringList brasilrecibo(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// Banese (17), 81 columns, batches of 998 credits from 701.
QStringList banese(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);
// Oboé Card: deposits (18) and the registration of the workers with a CPF (19).
QStringList oboecard(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);

// Reads what the payslip and registration layouts carry besides the credit (the items of choices 5 and
// 24, the segment D totals of 24, the nationality of 19) into the workers. Throws DatabaseError.
void complementarfuncionarios(Connection& conexao, const SelecaoDoCredito& s, QList<FuncionarioDoCredito>& funcionarios);

// The writer of a layout choice; a choice whose writer this program does not have yet is refused.
bool leiautecomgerador(int leiaute);
QStringList registrosdocredito(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios);

// Writes the lines to the path all or nothing (CP1252, CR LF). Throws FileOutputError or RecordError.
void gravararquivodocredito(const QString& caminho, const QStringList& linhas);

// The whole generation: walks the marked cost centres and workers, writes the file and then advances the
// layout's counter once. Throws BankFileError, DatabaseError, FileOutputError or RecordError; on any of
// them no file is left and the counter is unchanged.
void gerararquivodocredito(Connection& conexao, const SelecaoDoCredito& s, const ArquivoDoCredito& a,
                           const QString& caminho);
