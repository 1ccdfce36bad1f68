#pragma once
#include "frame/data/money.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"
#include "frame/routines/date_routines.h" // mesdacompetencia, for the legal tables' captions

#include <QDate>
#include <QString>

#include <optional>

class Connection;

// The month's row of table ime: legal values and payroll settings that are not bands.
struct IndicesMensais {
    QDate indmac;           // the competence
    Money indsal;           // minimum wage
    Money indhmt;           // hours worked
    Money inddsr;           // rest days
    Money indmip;           // minimum PIS guide
    Money indptr;           // % self-employed carriers
    int indado = 0;         // sickness-aid days
    QString indmea, indmeb; // payslip message lines
    int indmtt = 1;         // 0 no length-of-service congratulation, 1 print it
    int indmda = 1;         // 0 no birthday congratulation, 1 print it
    QDate pgtoaq;           // fortnightly advance payment (invalid: none)
    QDate pgtosm;           // monthly salary payment
    // INSS complements
    Money indsf1, indqt1, indsf2, indqt2, indmin;
    // income-tax complements
    Money indmir, indirf, indvad;
};

// The competence's row of ime, all its columns (parameter :meseano).
QString sqlindicesmensais();
// The competence's row; nullopt when the month has none. Throws DatabaseError.
std::optional<IndicesMensais> lerindicesmensais(Connection& conexao, const QDate& competencia);

// Sickness-aid days: below 15 they become 15.
int diasauxiliodoenca(int dias);
// The last day of the monthly payment without the question: the first day of the next month plus four
// days when it is a Monday, plus five on any other day.
QDate limitepagamentomensal(const QDate& competencia);

// The fields of the indices form that the checks of a save name.
namespace campoindices {
inline const QString adiantamento = "pgtoaq";
inline const QString pagamentomensal = "pgtosm";
} // namespace campoindices

inline const QString perguntasemadiantamento =
    "Confirma Prosseguir Sem Informação da Data do Adiantamento Quinzenal?";
inline const QString perguntapagamentotardio = "Confirma a Data do Pagamento Mensal Superior a 5 Dias Úteis?";

// The checks of a save, in this order, each stopping it on its field: the advance date outside the
// competence (conferiradiantamento) is refused; no advance date (semadiantamento) asks whether to go on
// without it (perguntasemadiantamento, Yes by default); no monthly payment date (conferirpagamentomensal)
// is refused; a monthly payment past limitepagamentomensal (pagamentotardio) asks whether that date stands
// (perguntapagamentotardio, No by default). The form shows the refusals and asks the questions.
Refusals conferiradiantamento(const IndicesMensais& indices, const QDate& competencia);
bool semadiantamento(const IndicesMensais& indices);
Refusals conferirpagamentomensal(const IndicesMensais& indices);
bool pagamentotardio(const IndicesMensais& indices, const QDate& competencia);

// The payslip's message lines and greeting switches of the month's ime row (mensagem1, mensagem2, ind_mtt,
// ind_mda): the indices form and the payslip message dialog both write them.
const RecordFields& camposmensagemrecibo();

// The columns of the competence's ime row that the indices form keeps, by the names of its widgets.
// The hours worked and rest days are not among them: a save leaves them as they are.
const RecordFields& camposindicesmensais();
// The typed values as the checks read them: the competence, the sickness-aid days brought up to 15.
IndicesMensais indicesdigitados(const QDate& competencia, const RecordValues& digitado);

// Saves the typed indices of the competence (their checks passed): a month that had no row (`lido`
// empty) gets one; otherwise only the columns typed differently are written, over the row as it was
// read (RowChanged when another user changed it meanwhile, nothing written), and the complements of
// the row stay. The payslip lines are kept in capitals, cut at 40. Run inside the save's write
// transaction; throws DatabaseError.
void gravarindicesmensais(Connection& conexao, const QDate& competencia, const RecordValues& digitado,
                          const LoadedRecord& lido);
