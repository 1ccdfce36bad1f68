/*
 * Turns the parameters of a rotation into dated rows of tme and marks the shift in tur.
 * periododaescala fixes the dates covered, ultimodianormal and intervalopendente tell whether rest
 * from the previous competence runs into them, verificarescala refuses unusable fields, and
 * gerarescala walks the period in steps of worked plus rest hours without touching the database.
 * gravarescala deletes, generates and writes; it opens no transaction and repeats no check, so its
 * caller must verify first and wrap the call.
 */
#include "registries/auxiliary/shifts/rotation_schedule.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/shifts/shifts.h"

#include <QTime>
#include <QTimeZone>

namespace {

// An unfilled masked field still yields its separator, so a lone colon counts as blank.
bool vazio(const QString& t) {
    QString s = t;
    s.remove(' ');
    return s.isEmpty() || s == ":";
}

// "hh:mm" (hours may pass 23) to minutes; -1 when it is no length.
int minutos(const QString& t) {
    QString s = t;
    s.remove(' ');
    const int p = s.indexOf(':');
    if (p < 0) return -1;
    bool h = false, m = false;
    const int horas = s.left(p).toInt(&h);
    const int mins = s.mid(p + 1).toInt(&m);
    if (!h || !m || mins >= 60) return -1;
    return horas * 60 + mins;
}

QString horadodia(int minutosdodia) {
    // The second modulo brings negatives into the day: 1500 gives 01:00 and -30 gives 23:30.
    const int m = ((minutosdodia % 1440) + 1440) % 1440;
    return QString("%1:%2").arg(m / 60, 2, 10, QChar('0')).arg(m % 60, 2, 10, QChar('0'));
}

QDateTime meianoite(const QDate& d) {
    // UTC has no clock changes, so a day is 86400 seconds long, as the arithmetic in gerarescala
    // assumes.
    return QDateTime(d, QTime(0, 0), QTimeZone::utc());
}

} // namespace

HoraCompletada completarhora(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit()) digitos += c;
    if (digitos.isEmpty()) return {texto, true};
    // At most four digits are kept and zeros fill in from the left: 8 becomes 00:08, 730 becomes
    // 07:30.
    digitos = digitos.left(4).rightJustified(4, '0');
    const QString hora = digitos.left(2) + ":" + digitos.mid(2);
    return {hora, QTime::fromString(hora, "hh:mm").isValid()};
}

bool escalasemparametros(const CamposDaEscala& c) {
    return vazio(c.trabalhadas) && vazio(c.descanso) && vazio(c.primeira) && vazio(c.intervalo) &&
           vazio(c.segunda);
}

Refusals verificarescala(const CamposDaEscala& c, const QDate& competencia) {
    if (vazio(c.trabalhadas)) return {{"Informe as Horas Trabalhadas", "trabalhadas"}};
    if (vazio(c.descanso)) return {{"Informe as Horas de Descanso Entre Jornadas", "descanso"}};
    if (vazio(c.primeira)) return {{"Informe a Quantidade da Primeira Jornada", "primeira"}};
    if (vazio(c.intervalo)) return {{"Informe a Quantidade do Invervalo", "intervalo"}};
    if (vazio(c.segunda)) return {{"Informe a Quantidade da Segunda Jornada", "segunda"}};
    for (const auto& [texto, campo] : {std::pair{&c.trabalhadas, "trabalhadas"}, std::pair{&c.descanso, "descanso"},
                                       std::pair{&c.primeira, "primeira"}, std::pair{&c.intervalo, "intervalo"},
                                       std::pair{&c.segunda, "segunda"}})
        if (minutos(*texto) < 0) return {{"Informe a Quantidade de Horas Corretamente (EX: 12:00)", campo}};
    // The cycle moves the journeys on by worked plus rest hours: without either it would never end.
    if (minutos(c.trabalhadas) + minutos(c.descanso) <= 0)
        return {{"As Horas Trabalhadas e as Horas de Descanso Entre Jornadas Não Podem Ser Ambas 00:00",
                 "trabalhadas"}};
    // For competence 01/03/2024 the start may lie from 01/02/2024 to 31/03/2024, as the period can
    // begin in the previous month.
    const QDate ultimo(competencia.year(), competencia.month(), competencia.daysInMonth());
    if (!c.diainicial.isValid() || c.diainicial < competencia.addMonths(-1) || c.diainicial > ultimo)
        return {{"Informe Inicio Dentro do Mês Em Cálculo", "diainicial"}};
    if (vazio(c.horainicial)) return {{"Informe a Hora Inicial", "horainicial"}};
    const int h = minutos(c.horainicial);
    if (h < 0 || h >= 1440) return {{"Informe a Hora Inicial", "horainicial"}};
    return {};
}

PeriodoDaEscala periododaescala(const QDate& competencia, int turdin) {
    PeriodoDaEscala p;
    const QDate mes(competencia.year(), competencia.month(), 1);
    // A turdin of 1 or less gives the calendar month. Otherwise the start is counted from the
    // first of the previous month: competence 01/03/2024 with turdin 21 runs from 21/02/2024 to
    // 20/03/2024.
    if (turdin <= 1) {
        p.inicio = meianoite(mes);
        p.final = mes.addMonths(1).addDays(-1);
    } else {
        const QDate inicio = mes.addMonths(-1).addDays(turdin - 1);
        p.inicio = meianoite(inicio);
        p.final = inicio.addMonths(1).addDays(-1);
    }
    p.diainicial = turdin < 2 ? mes : mes.addMonths(-1).addDays(turdin);
    return p;
}

IntervaloPendente intervalopendente(const QDate& dia, const QString& tmealm, const QString& tmesda,
                                    const QString& descanso, const QDateTime& inicio) {
    IntervaloPendente r;
    if (!dia.isValid() || vazio(descanso) || minutos(descanso) < 0) return r;
    int fim = 0;
    if (!vazio(tmesda))
        fim = minutos(tmesda);
    else if (!vazio(tmealm))
        fim = minutos(tmealm);
    if (fim < 0) fim = 0;
    // An exit at 22:00 on 31/01 plus 12:00 of rest is 2040 minutes, so rest ends at 10:00 on 01/02
    // and is pending for a period starting that day at 00:00. Rest ending exactly at the start is
    // not pending.
    r.ultimotrabalhado = meianoite(dia).addSecs(qint64(fim + minutos(descanso)) * 60);
    r.pendente = r.ultimotrabalhado > inicio ? 1 : 0;
    return r;
}

QList<DiaDaEscala> gerarescala(const CamposDaEscala& c, const PeriodoDaEscala& periodo,
                               const QDateTime& ultimotrabalhado) {
    QList<DiaDaEscala> dias;
    // L is the step from one journey's start to the next and R the span of N such steps between
    // days off: 12:00 worked, 36:00 of rest and N=3 give 48 hours and 6 days.
    const qint64 L = qint64(minutos(c.trabalhadas) + minutos(c.descanso)) * 60; // seconds
    const qint64 R = qint64(c.diasparafolga) * L;
    const int N = c.diasparafolga;
    const int hora = minutos(c.horainicial);
    const int primeira = minutos(c.primeira), intervalo = minutos(c.intervalo), segunda = minutos(c.segunda);
    if (L <= 0) return dias;

    // inicio is the moving clock: midnight until the start hour is added, then the start of the
    // next journey. C trails it as the date from which gaps are filled, F is the coming day off,
    // and B is the days already counted towards it.
    QDateTime inicio = periodo.inicio;
    QDateTime diainicial = meianoite(c.diainicial);
    QDate C;
    QDateTime F;
    double B = c.antesdafolga;
    int P = c.intpendente;

    while (inicio.date() <= periodo.final) {
        if (diainicial < inicio) {
            // A start before the period counts towards the day off, unless antesdafolga was typed:
            // 18/02 against 21/02 gives B=3.
            if (B == 0) B = double(diainicial.secsTo(inicio)) / 86400.0;
            diainicial = meianoite(inicio.date());
        }
        const int H = periodo.feriados.contains(inicio.date()) ? 3 : 0;
        // Days before the schedule's start become rest rows. The continue leaves P untouched, so a
        // pending interval waits for the first day of the schedule.
        if (diainicial > inicio) {
            dias.append({inicio.date(), "", "", "", "", 1, true});
            inicio = inicio.addDays(1);
            C = inicio.date();
            continue;
        }
        int e1 = 0;
        if (diainicial == inicio) {
            inicio = inicio.addSecs(qint64(hora) * 60);
            e1 = hora;
            C = inicio.date();
            if (N > 0) {
                // F goes back B days, then forward by R until it is not behind the clock: B=4 with
                // an R of 6 days puts the day off 2 days ahead. N and L are positive here, so R is
                // too and the loop ends.
                F = inicio.addSecs(-qint64(B * 86400.0));
                while (F < inicio)
                    F = F.addSecs(R);
            }
        } else {
            e1 = inicio.time().hour() * 60 + inicio.time().minute();
        }
        const int s1 = e1 + primeira, e2 = s1 + intervalo, s2 = e2 + segunda;
        qint64 K = 0; // seconds
        if (N > 0 && F.date() == inicio.date()) {
            dias.append({F.date(), "", "", "", "", 1, true});
            inicio = F.addDays(1);
            F = inicio.addSecs(R);
        } else if (P == 0) {
            // A second journey of 00:00 makes both its times equal, and they are stored blank.
            // Times past midnight wrap but stay on the row of the starting date: 22:00 plus 04:00
            // gives an exit of 02:00.
            const bool segundaparte = horadodia(e2) != horadodia(s2);
            dias.append({inicio.date(), horadodia(e1), horadodia(s1), segundaparte ? horadodia(e2) : QString(""),
                         segundaparte ? horadodia(s2) : QString(""), H, false});
            inicio = inicio.addSecs(L);
        }
        if (P == 1) {
            K = 86400;
            // If the carried rest is still running, the clock waits for its end, and K makes the
            // current date an interval day.
            if (inicio < ultimotrabalhado) {
                inicio = ultimotrabalhado;
            } else {
                C = C.addDays(1);
                if (N > 0) K = meianoite(C).secsTo(inicio);
            }
        } else {
            if (inicio.date() > C) C = C.addDays(1);
            // Only whole days count: with a 48-hour cycle, a journey on day 1 at 07:00 moves the
            // clock to day 3 at 07:00 and C to day 2. Those 31 hours round down to 24, so day 2
            // gets the one interval row.
            K = (meianoite(C).secsTo(inicio) / 86400) * 86400;
        }
        while (K >= 86400 && C <= periodo.final) {
            dias.append({C, "", "", "", "", 4, false});
            C = C.addDays(1);
            K -= 86400;
        }
        P = 0;
    }
    return dias;
}

void gravarescala(Connection& conexao, int empregador, int estabelecimento, int turno, const QDate& competencia,
                  const CamposDaEscala& c, const PeriodoDaEscala& periodo, const QDateTime& ultimotrabalhado) {
    const bool semparametros = escalasemparametros(c);
    if (!semparametros) {
        Dataset apagar(conexao);
        apagar.setSql("delete from tme where empreg=:emp and tmecod=:tur and tmemac=:mac ");
        apagar.setParam("emp", empregador);
        apagar.setParam("tur", turno);
        apagar.setParam("mac", competencia);
        apagar.exec();

        Dataset inserir(conexao);
        inserir.sql()
            .add("insert into tme (empreg, tmeemp, tmecod, tmemac, tmedia, tmeman, tmealm, tmetde, ")
            .add("tmesda, tmesit) values (:emp, :c01, :c03, :c04, :c05, :c06, :c07, :c08, :c09, :c10) ");
        // gerarescala can return a date twice, as when a carried interval and the journey after it
        // share a day; matching on the date lets the later row replace the earlier one.
        Dataset gravar(conexao);
        gravar.sql()
            .add("update or insert into tme (empreg, tmeemp, tmecod, tmemac, tmedia, tmeman, tmealm, tmetde, ")
            .add("tmesda, tmesit) values (:emp, :c01, :c03, :c04, :c05, :c06, :c07, :c08, :c09, :c10) ")
            .add("matching (empreg, tmecod, tmemac, tmedia) ");
        // The holidays must be on the copy before gerarescala runs, since it gives condition 3
        // only to dates found there.
        PeriodoDaEscala comferiados = periodo;
        comferiados.feriados = feriadosnacionais(conexao, periodo.inicio.date(), periodo.final);
        for (const DiaDaEscala& d : gerarescala(c, comferiados, ultimotrabalhado)) {
            Dataset& q = d.inserir ? inserir : gravar;
            q.setParam("emp", empregador);
            q.setParam("c01", estabelecimento);
            q.setParam("c03", turno);
            q.setParam("c04", competencia);
            q.setParam("c05", d.dia);
            q.setParam("c06", d.man);
            q.setParam("c07", d.alm);
            q.setParam("c08", d.tde);
            q.setParam("c09", d.sda);
            q.setParam("c10", d.sit);
            q.exec();
        }
    }
    // Runs in both cases: with blank parameters the days stay as they are and the shift's texts,
    // start date and day count are cleared.
    Dataset marcar(conexao);
    marcar.sql()
        .add("update tur set turtat=0, turtip=1, turhtr=:c01, turhin=:c02, turh1j=:c03, ")
        .add("turhij=:c04, turh2j=:c05, turdij=:c06, turijo=:c07, turdpf=:c08 where ")
        .add("empreg=:emp and turcod=:tur and turmac=:mac ");
    marcar.setParam("c01", semparametros ? QString("") : c.trabalhadas);
    marcar.setParam("c02", semparametros ? QString("") : c.descanso);
    marcar.setParam("c03", semparametros ? QString("") : c.primeira);
    marcar.setParam("c04", semparametros ? QString("") : c.intervalo);
    marcar.setParam("c05", semparametros ? QString("") : c.segunda);
    marcar.setParam("c06", semparametros ? QDate() : c.diainicial);
    marcar.setParam("c07", semparametros ? QString("") : c.horainicial);
    marcar.setParam("c08", semparametros ? 0 : c.diasparafolga);
    marcar.setParam("emp", empregador);
    marcar.setParam("tur", turno);
    marcar.setParam("mac", competencia);
    marcar.exec();
}

UltimoDiaNormal ultimodianormal(Connection& conexao, int empregador, int turno, const QDate& competencia) {
    UltimoDiaNormal r;
    Dataset q(conexao);
    q.sql()
        .add("select first 1 tmedia, tmealm, tmesda from tme where empreg=:emp and tmecod=:tur and ")
        .add("         tmemac=:mac and tmesit=0 order by tmedia desc ");
    q.setParam("emp", empregador);
    q.setParam("tur", turno);
    // Looks in the previous competence for its latest day with condition 0. Without one the result
    // has no date, which intervalopendente takes as nothing to carry over.
    q.setParam("mac", competencia.addMonths(-1));
    q.open();
    if (q.isEmpty()) return r;
    r.dia = q.field("tmedia").asDate();
    r.tmealm = q.field("tmealm").asString();
    r.tmesda = q.field("tmesda").asString();
    return r;
}
