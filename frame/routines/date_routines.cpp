/*
 * Derives month and year limits, term ends and month texts from a QDate. Invalid input is turned
 * away before it can reach the month arithmetic or the name table. Month limits and terms are
 * worked out from day 1, which every month has, so addMonths never has to shorten the day.
 */
#include "frame/routines/date_routines.h"

QDate primeirodiadomes(const QDate& data) {
    if (!data.isValid()) return {};
    return QDate(data.year(), data.month(), 1);
}

QDate ultimodiadomes(const QDate& data) {
    if (!data.isValid()) return {};
    // 15/02/2024 becomes 01/02, then 01/03, then 29/02, so leap years need no case of their own.
    return primeirodiadomes(data).addMonths(1).addDays(-1);
}

QDate primeirodiadoano(const QDate& data) {
    if (!data.isValid()) return {};
    return QDate(data.year(), 1, 1);
}

QDate ultimodiadoano(const QDate& data) {
    if (!data.isValid()) return {};
    return QDate(data.year(), 12, 31);
}

int diadadata(const QDate& data) {
    return data.isValid() ? data.day() : 0;
}
int mesdadata(const QDate& data) {
    return data.isValid() ? data.month() : 0;
}
int anodadata(const QDate& data) {
    return data.isValid() ? data.year() : 0;
}

QString dataiso(const QDate& data) {
    if (!data.isValid()) return {};
    return QStringLiteral("%1-%2-%3")
        .arg(data.year(), 4, 10, QLatin1Char('0'))
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'));
}

QDate diautilanterior(const QDate& data) {
    if (!data.isValid()) return {};
    switch (data.dayOfWeek()) {
    case Qt::Saturday:
        return data.addDays(-1);
    case Qt::Sunday:
        return data.addDays(-2);
    default:
        return data;
    }
}

QString nomedomes(const QDate& data) {
    static const char* const nomes[12] = {" JANEIRO ", "FEVEREIRO", "  MARCO  ", "  ABRIL  ",
                                          "  MAIO   ", "  JUNHO  ", "  JULHO  ", " AGOSTO  ",
                                          "SETEMBRO ", " OUTUBRO ", "NOVEMBRO ", "DEZEMBRO "};
    if (!data.isValid()) return {};
    // Months count from 1 and the table from 0; month() of an invalid date is 0, hence the check
    // above.
    return QString::fromLatin1(nomes[data.month() - 1]);
}

QString mesdacompetencia(const QDate& competencia) {
    if (!competencia.isValid()) return {};
    return nomedomes(competencia).trimmed() + "/" +
           QString::number(competencia.year()).rightJustified(4, '0');
}

QDate vencimentoemmeses(const QDate& inicio, int meses) {
    if (!inicio.isValid()) return {};
    // Adding months to the start date itself would hide a missing day: 31/03 plus 1 would be cut
    // to 30/04. Counted from 01/04, day 31 is seen not to fit in 30 days and the result is 01/05.
    const QDate mes = QDate(inicio.year(), inicio.month(), 1).addMonths(meses);
    if (inicio.day() <= mes.daysInMonth()) return QDate(mes.year(), mes.month(), inicio.day());
    return mes.addMonths(1);
}

QDate fimdoprazo(const QDate& inicio, int meses) {
    const QDate vencimento = vencimentoemmeses(inicio, meses);
    return vencimento.isValid() ? vencimento.addDays(-1) : QDate();
}
