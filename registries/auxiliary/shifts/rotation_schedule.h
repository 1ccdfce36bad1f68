#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

class Connection;

// The rotation schedule of a shift: journeys that repeat after a number of hours worked and of rest,
// with a day off after a number of cycles, generated day by day into the shift's month (table tme).

// The builder's fields as typed ("hh:mm" texts, "  :  " when empty).
struct CamposDaEscala {
    QString trabalhadas, descanso, primeira, intervalo, segunda;
    QDate diainicial;
    QString horainicial;
    int diasparafolga = 0;
    int antesdafolga = 0;
    int intpendente = 0;
};

// A time field left by the user: its digits, left-padded with "0" to four and put back under the mask
// "99:99" ("730" -> "07:30", "7" -> "00:07"); an empty field stays as it is. `valida` tells whether the
// result reads as a time of day.
struct HoraCompletada {
    QString texto;
    bool valida = true;
};
HoraCompletada completarhora(const QString& texto);

// The five length fields all empty: the shift becomes a rotation shift without parameters.
bool escalasemparametros(const CamposDaEscala& campos);
// The checks of "&Gravar", in order (field names of the builder). `competencia` is the first day of the
// month in calculation.
Refusals verificarescala(const CamposDaEscala& campos, const QDate& competencia);

// The shift's period for the builder: `inicio` (at 00:00) to `final`, and the start date it proposes.
struct PeriodoDaEscala {
    QDateTime inicio;
    QDate final;
    QDate diainicial;
    // The national holidays of the period (feriadosnacionais): a journey on one of them is a holiday (3).
    QSet<QDate> feriados;
};
PeriodoDaEscala periododaescala(const QDate& competencia, int turdin);
// The end of the rest after the previous month's last normal day (`dia` with its exits), and whether it
// reaches into the period (1) or not (0). An empty rest or no such day gives 0.
struct IntervaloPendente {
    QDateTime ultimotrabalhado;
    int pendente = 0;
};
IntervaloPendente intervalopendente(const QDate& dia, const QString& tmealm, const QString& tmesda,
                                    const QString& descanso, const QDateTime& inicio);

// One generated day: `inserir` for a rest day before the start or a day off (a plain insert), otherwise
// a journey or an interval day written over what the date has.
struct DiaDaEscala {
    QDate dia;
    QString man, alm, tde, sda;
    int sit = 0;
    bool inserir = false;
    friend bool operator==(const DiaDaEscala&, const DiaDaEscala&) = default;
};
// Generates the days of the period from the checked fields.
QList<DiaDaEscala> gerarescala(const CamposDaEscala& campos, const PeriodoDaEscala& periodo,
                               const QDateTime& ultimotrabalhado);

// Builds the month of the shift in the caller's transaction: deletes its days, writes the generated ones
// and marks the shift a rotation shift with its parameters. With all five lengths empty only the mark is
// written (with empty parameters) and the days are left as they are.
void gravarescala(Connection& conexao, int empregador, int estabelecimento, int turno, const QDate& competencia,
                  const CamposDaEscala& campos, const PeriodoDaEscala& periodo, const QDateTime& ultimotrabalhado);

// The previous month's last normal day of the shift (statement 1 of the builder): its date and exits.
struct UltimoDiaNormal {
    QDate dia;
    QString tmealm, tmesda;
};
UltimoDiaNormal ultimodianormal(Connection& conexao, int empregador, int turno, const QDate& competencia);
