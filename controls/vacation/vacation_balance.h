#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

#include <optional>

// The vacation balance of one acquisition period at a limit month: months of entitlement, entitlement
// days, days enjoyed, absences and their discount, pending days and, on request, the forecast cost of
// the vacation. Used by the enjoyment limit control and by the vacation periods report.

// The columns of fer the balance reads.
struct PeriodoDoSaldo {
    QDate feripa;  // period start
    QDate ferfpa;  // period end
    Money ferdg1;  // days enjoyed in the first enjoyment
    Money ferdg2;  // days enjoyed in the second enjoyment
    Money ferhfa;  // absences in hours
    Money ferdfa;  // absences in days
};

struct SaldoDeFerias {
    int meses = 0;         // months of entitlement
    Money dias;            // entitlement days (2.5 a month, at most 30)
    Money diasgozados;     // ferdg1 plus a positive ferdg2
    Money faltas;          // absences in days
    Money desconto;        // entitlement days lost to the absences
    Money pendentes;       // days - enjoyed - discount; may be below zero
    std::optional<Money> previsao; // the forecast value, when asked for

    Money liquido() const { return dias - desconto; }
};

// Daily hours of a worker without a monthly row of the limit month.
Money horasdiariaspadrao();

// Months of entitlement of the period at the limit month `mes` (its first day): the monthly steps from
// the period start up to the cut-off date (the period end, or its day in the limit month when the
// period ends later), each step added to the running date (a day cut at a short month stays cut), plus
// one for a fraction of 14 days or more left in the limit month.
int mesesdedireito(const QDate& feripa, const QDate& ferfpa, const QDate& mes);

// The balance without the forecast, for the daily hours given (absences in hours become days with them).
// Throws std::runtime_error with the user's message when absences in hours meet zero daily hours.
SaldoDeFerias saldodoperiodo(const PeriodoDoSaldo& periodo, const QDate& mes, Money horasdiarias);

// The forecast of `dias` vacation days: value = (salary + average) / working days of the month x days,
// plus a third; each step at four decimals half-even, the result at two decimals half away from zero.
// Throws std::runtime_error with the user's message when the month has no working days.
Money valordaprevisao(Money dmespm, Money mediaferias, int dmeudi, Money dias);

// When the daily hours are read: before the forecast refreshes the monthly data (the limit control, so a
// worker without a monthly row gets 7.3334) or after it (the vacation periods report).
enum class LeituraDasHoras { AntesDaPrevisao, DepoisDaPrevisao };

// The balance of a period of worker `funcod` of the current establishment at limit month `mes`, its
// absences those of the monthly payroll (calc_faltasdoperiodo, the period's ferhfa and ferdfa unread). With
// `previsao` it refreshes the worker's monthly data, asks the database for the vacation average of the
// period (calcularmedias), deletes the averages rows of that call and commits, in one write; the worker
// and monthly datasets of the second data module are closed afterwards. Throws DatabaseError (the write
// rolled back) or std::runtime_error.
SaldoDeFerias calcularsaldoferias(const PeriodoDoSaldo& periodo, int funcod, const QDate& mes, bool previsao,
                                  LeituraDasHoras leitura = LeituraDasHoras::AntesDaPrevisao);

// The statements of calcularsaldoferias, for it and for the tests.
namespace sqlsaldo {
QString horasdiarias();   // :emp, :cod, :mac
QString faltas();         // :emp, :cod, :ipa, :fpa -> dias (calc_faltasdoperiodo)
QString funcionario();    // :emp, :cod
QString medias();         // the 17 parameters of calcularmedias
QString apagarmedias();   // :emp, :cod, :mac, :esp, :ipa, :fpa, :cal
} // namespace sqlsaldo

// "%N.2n": two decimals, thousands separated, decimal comma, right-aligned in `largura` characters.
QString numeroformatado(Money valor, int largura);
