#pragma once
#include "frame/data/money.h"
#include "frame/fields/typed_fields.h"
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

// Writes the general indices of the month (the complements of the row stay) and commits; on failure
// rolls back and throws DatabaseError.
void gravarindicesmensais(Connection& conexao, const IndicesMensais& indices);
