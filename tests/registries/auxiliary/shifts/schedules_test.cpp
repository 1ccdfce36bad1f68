#include "registries/auxiliary/shifts/rotation_form.h"
#include "registries/auxiliary/shifts/rotation_schedule.h"
#include "registries/auxiliary/shifts/shift_list.h"
#include "registries/auxiliary/shifts/shifts.h"

#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "tests/registries/auxiliary/shifts/shifts_fixture.h"

namespace {

class NormalSchedule : public ShiftTest {};

// A normal shift written with times gets one day per day of its period from the database: the calendar
// month, or from day 21 of the month before to the 20th (February 2024 has 29 days: 9 + 20).
TEST_F(NormalSchedule, OneDayPerDayOfTheShiftsPeriod) {
    turno(5, "MENSAL");
    turno(6, "DIA 21", 21);
    EXPECT_EQ(dias(5), "31");
    EXPECT_EQ(dias(6), "29");
    EXPECT_EQ(db.scalar("select min(tmedia) || ' ' || max(tmedia) from tme where tmecod=6"), "2024-02-21 2024-03-20");
    // March 2024: 21 weekdays worked, 5 Sundays of rest, 5 Saturdays compensated; 21 x 8 hours.
    EXPECT_EQ(db.scalar("select turdme || ' ' || turdde || ' ' || turcmp || ' ' || turhme || ' ' || turhse from tur "
                        "where turcod=5"),
              "21 5 5 168.0000 40.0000");
    EXPECT_EQ(db.scalar("select tmeext || ' ' || tmesex from tme where tmecod=5 and tmedia='2024-03-03'"),
              "DOM DESCANSO");
    // A shift without any time has no calendar: the values given stay.
    db.exec("insert into tur (empreg, turcod, turmac, turdme) values (3, 7, '2024-03-01', 22)");
    EXPECT_EQ(dias(7), "0");
    EXPECT_EQ(db.scalar("select turdme from tur where turcod=7"), "22");
}

// "MONTAR ESCALA NORMAL" rebuilds the days after "EXCLUIR O PERÍODO MONTADO"; a day changed afterwards
// keeps its change when the shifts are touched again (statements 6 and 8), and the derived values follow.
// The one list of national holidays (fn_feriadonacional): 20 November is one from 2024 (Lei
// 14.759/2023), not before; a normal shift's days and the rotation builder both read it.
TEST_F(NormalSchedule, TwentiethOfNovemberIsANationalHolidayFrom2024) {
    const struct {
        QDate mes;
        const char* dia;
        const char* condicao; // tmesit and tmesex of a weekday with times
    } casos[] = {
        {QDate(2023, 11, 1), "2023-11-20", "0 NORMAL"},   // a Monday before the law
        {QDate(2024, 11, 1), "2024-11-20", "3 FERIADO"},  // a Wednesday
        {QDate(2026, 11, 1), "2026-11-20", "3 FERIADO"},  // a Friday
        {QDate(2026, 11, 1), "2026-11-19", "0 NORMAL"},
        {QDate(2026, 11, 1), "2026-11-02", "3 FERIADO"},
    };
    int codigo = 10;
    for (const auto& c : casos) {
        turno(++codigo, "MENSAL", 1, 0, c.mes);
        EXPECT_EQ(db.scalar(QString("select tmesit || ' ' || tmesex from tme where tmecod=%1 and tmedia='%2'")
                                .arg(codigo)
                                .arg(c.dia)),
                  c.condicao)
            << c.dia;
    }
    const struct {
        QDate inicio, fim;
        QList<QDate> feriados;
    } periodos[] = {
        {QDate(2023, 11, 1), QDate(2023, 11, 30), {QDate(2023, 11, 2), QDate(2023, 11, 15)}},
        {QDate(2026, 11, 1), QDate(2026, 11, 30), {QDate(2026, 11, 2), QDate(2026, 11, 15), QDate(2026, 11, 20)}},
        {QDate(2026, 12, 21), QDate(2027, 1, 20), {QDate(2026, 12, 25), QDate(2027, 1, 1)}},
        {QDate(2026, 3, 1), QDate(2026, 3, 31), {}},
    };
    for (const auto& p : periodos) {
        const QSet<QDate> lidos = feriadosnacionais(tdm.zco, p.inicio, p.fim);
        EXPECT_EQ(lidos, QSet<QDate>(p.feriados.begin(), p.feriados.end())) << p.inicio.toString().toStdString();
    }
    tdm.zco.endRead();
}

TEST_F(NormalSchedule, ADayEditSurvivesTheTouchOfTheShift) {
    turno(5, "MENSAL");
    abrirturnos();
    Tfseltur lista;
    mensagens.answerYes();
    lista.excluirperiodomontadoClick();
    EXPECT_EQ(dias(5), "0");
    mensagens.answerYes();
    lista.escalanormalClick();
    EXPECT_EQ(dias(5), "31"); // seen by another connection: committed

    runWrite(tdm.zco, [&] { gravarcondicao(tdm.zco, 3, 5, QDate(2024, 3, 1), QDate(2024, 3, 4), 3); });
    HorarioDoDia sabado{"08:00", "12:00", "  :  ", ":", 0};
    runWrite(tdm.zco, [&] { gravarhorariododia(tdm.zco, 3, 5, QDate(2024, 3, 1), QDate(2024, 3, 9), sabado); });
    EXPECT_EQ(dias(5), "31");
    EXPECT_EQ(db.scalar("select tmesit from tme where tmecod=5 and tmedia='2024-03-04'"), "3");
    EXPECT_EQ(db.scalar("select tmeman || '-' || tmealm || '|' || tmetde || '|' || tmesit from tme where tmecod=5 and "
                        "tmedia='2024-03-09'"),
              "08:00-12:00||0");
    // 21 weekdays - the holiday + the Saturday; rest days: 5 Sundays + the holiday.
    EXPECT_EQ(db.scalar("select turdme || ' ' || turdde from tur where turcod=5"), "21 6");
}

// The final period of a shift whose period starts on the 21st runs from the 21st to the month's end, and
// only a start on the 21st passes; a calendar-month shift has no final period in the month.
TEST(FinalPeriod, OnlyTheDayAfterThePeriodMayStartIt) {
    const QDate marco(2024, 3, 1);
    const PeriodoDoTurno p = periododoturno(marco, 21);
    EXPECT_EQ(p.inicio, QDate(2024, 2, 21));
    EXPECT_EQ(p.fim, QDate(2024, 3, 20));
    EXPECT_EQ(p.minimo, QDate(2024, 3, 21));
    EXPECT_EQ(p.maximo, QDate(2024, 3, 31));
    struct Caso {
        QDate inicio, fim;
        QString mensagem;
    } casos[] = {
        {QDate(2024, 3, 21), QDate(2024, 3, 31), ""},
        {QDate(2024, 3, 22), QDate(2024, 3, 31), "Período Inicial Somente Igual a 21/03/2024"},
        {QDate(2024, 3, 20), QDate(2024, 3, 31), "Informe o Período Inicial Posterior a 21/03/2024"},
        {QDate(2024, 3, 25), QDate(2024, 3, 21), "Informe o Período Corretamente"},
        {QDate(2024, 3, 21), QDate(2024, 4, 2), "Informe Período Final Dentro do Mês e Ano em Cálculo"},
        {QDate(), QDate(2024, 3, 31), "Informe a Data Inicial Corretamente"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(messagesOf(verificarperiodofinal(marco, p, c.inicio, c.fim)),
                  c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << c.inicio.toString().toStdString();
    const PeriodoDoTurno mes = periododoturno(marco, 1);
    EXPECT_EQ(mes.minimo, QDate(2024, 4, 1));
    EXPECT_EQ(messagesOf(verificarperiodofinal(marco, mes, mes.minimo, mes.maximo)),
              QStringList{"Informe Período Inicial Dentro do Mês e Ano em Cálculo"});
}

TEST_F(NormalSchedule, TheFinalPeriodIsInsertedAndDeletedFromTheWeekdayTimes) {
    turno(6, "DIA 21", 21);
    runWrite(tdm.zco, [&] { inserirperiodo(tdm.zco, 3, 6, QDate(2024, 3, 1), QDate(2024, 3, 21), QDate(2024, 3, 31)); });
    EXPECT_EQ(dias(6), "40");
    EXPECT_EQ(db.scalar("select tmeman || ' ' || tmesit from tme where tmecod=6 and tmedia='2024-03-25'"), "08:00 0");
    runWrite(tdm.zco, [&] { excluirperiodo(tdm.zco, 3, 6, QDate(2024, 3, 1), QDate(2024, 3, 21), QDate(2024, 3, 31)); });
    EXPECT_EQ(dias(6), "29");
}

CamposDaEscala doze36(const QDate& inicio) {
    CamposDaEscala c;
    c.trabalhadas = "12:00";
    c.descanso = "36:00";
    c.primeira = "06:00";
    c.intervalo = "01:00";
    c.segunda = "05:00";
    c.diainicial = inicio;
    c.horainicial = "07:00";
    return c;
}

QString resumo(const QList<DiaDaEscala>& dias, int ate) {
    QStringList r;
    for (const DiaDaEscala& d : dias)
        if (d.dia.day() <= ate && d.dia.month() == dias.first().dia.month())
            r << QString("%1:%2%3").arg(d.dia.day()).arg(d.sit).arg(d.man.isEmpty() ? "" : " " + d.man + "-" + d.alm + "/" + d.tde + "-" + d.sda);
    return r.join(", ");
}

// T 12:00, D 36:00, parts 06:00 / 01:00 / 05:00, the 1st at 07:00: a journey every other day, the days
// between are interval days (4).
TEST(RotationSchedule, TwelveByThirtySix) {
    const QDate marco(2024, 3, 1);
    const auto dias = gerarescala(doze36(marco), periododaescala(marco, 1), {});
    EXPECT_EQ(resumo(dias, 4), "1:0 07:00-13:00/14:00-19:00, 2:4, 3:0 07:00-13:00/14:00-19:00, 4:4");
    EXPECT_EQ(dias.size(), 31);
    EXPECT_EQ(dias.last().dia, QDate(2024, 3, 31));
    // In December the journey of the 25th is a holiday.
    const QDate dezembro(2024, 12, 1);
    int natal = 0;
    PeriodoDaEscala periodo = periododaescala(dezembro, 1);
    periodo.feriados = {QDate(2024, 12, 25)};
    for (const DiaDaEscala& d : gerarescala(doze36(dezembro), periodo, {}))
        if (d.dia == QDate(2024, 12, 25)) {
            ++natal;
            EXPECT_EQ(d.sit, 3);
            EXPECT_EQ(d.man, "07:00");
        }
    EXPECT_EQ(natal, 1);
}

// With a day off every 3 cycles the 1st itself is off; the next journey is on the 2nd, the next day off
// the 8th (the day after a day off plus 3 x 48 hours), then the 15th.
TEST(RotationSchedule, DaysOffAfterThreeCycles) {
    const QDate marco(2024, 3, 1);
    CamposDaEscala c = doze36(marco);
    c.diasparafolga = 3;
    const auto dias = gerarescala(c, periododaescala(marco, 1), {});
    EXPECT_EQ(resumo(dias, 9), "1:1, 2:0 07:00-13:00/14:00-19:00, 3:4, 4:0 07:00-13:00/14:00-19:00, 5:4, "
                               "6:0 07:00-13:00/14:00-19:00, 7:4, 8:1, 9:0 07:00-13:00/14:00-19:00");
    QList<int> folgas;
    for (const DiaDaEscala& d : dias)
        if (d.sit == 1) folgas << d.dia.day();
    EXPECT_EQ(folgas, (QList<int>{1, 8, 15, 22, 29}));
}

// A start three days after the period's first day: those days are rest days before the first journey;
// a pending rest from the previous month makes the 1st an interval day.
TEST(RotationSchedule, DaysBeforeTheStartAndAPendingRest) {
    const QDate marco(2024, 3, 1);
    const auto tarde = gerarescala(doze36(QDate(2024, 3, 4)), periododaescala(marco, 1), {});
    EXPECT_EQ(resumo(tarde, 5), "1:1, 2:1, 3:1, 4:0 07:00-13:00/14:00-19:00, 5:4");

    const PeriodoDaEscala p = periododaescala(marco, 1);
    const IntervaloPendente pendente = intervalopendente(QDate(2024, 2, 29), "13:00", "19:00", "36:00", p.inicio);
    EXPECT_EQ(pendente.pendente, 1);
    CamposDaEscala c = doze36(marco);
    c.intpendente = 1;
    EXPECT_EQ(resumo(gerarescala(c, p, pendente.ultimotrabalhado), 4), "1:4, 2:0 07:00-13:00/14:00-19:00, 3:4, 4:0 07:00-13:00/14:00-19:00");
    // Without a second part the journeys carry only the first entry and exit.
    c = doze36(marco);
    c.segunda = "00:00";
    EXPECT_EQ(resumo(gerarescala(c, p, {}), 1), "1:0 07:00-13:00/-");
}

TEST(RotationSchedule, ACycleOfNoHoursIsRefused) {
    CamposDaEscala c = doze36(QDate(2024, 3, 1));
    c.trabalhadas = "00:00";
    c.descanso = "00:00";
    EXPECT_EQ(messagesOf(verificarescala(c, QDate(2024, 3, 1))),
              QStringList{"As Horas Trabalhadas e as Horas de Descanso Entre Jornadas Não Podem Ser Ambas 00:00"});
    c = doze36(QDate(2024, 1, 31));
    EXPECT_EQ(messagesOf(verificarescala(c, QDate(2024, 3, 1))), QStringList{"Informe Inicio Dentro do Mês Em Cálculo"});
    c = doze36(QDate(2024, 3, 1));
    c.descanso = "  :  ";
    EXPECT_EQ(messagesOf(verificarescala(c, QDate(2024, 3, 1))), QStringList{"Informe as Horas de Descanso Entre Jornadas"});
}

class RotationBuilder : public ShiftTest {
protected:
    std::unique_ptr<Tfescala> builder() {
        abrirturnos();
        auto f = std::make_unique<Tfescala>();
        f->show();
        processar();
        return f;
    }
    void preencher(Tfescala& f) {
        f.trabalhadas->setText("12:00");
        f.descanso->setText("36:00");
        f.primeira->setText("06:00");
        f.intervalo->setText("01:00");
        f.segunda->setText("05:00");
        f.horainicial->setText("07:00");
    }
};

TEST_F(RotationBuilder, BuildsTheMonthAndMarksTheShift) {
    turno(5, "ESCALA");
    auto f = builder();
    EXPECT_EQ(f->diainicial->text(), "01/03/2024");
    preencher(*f);
    f->gravarClick();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(db.scalar("select turtip || ' ' || turtat || ' ' || turhtr || ' ' || turhin || ' ' || turijo || ' ' || "
                        "turdij || ' ' || turdme || ' ' || turint from tur"),
              "1 0 12:00 36:00 07:00 2024-03-01 16 15");
    EXPECT_EQ(db.scalar("select tmeman || '-' || tmesda || ' ' || tmesit from tme where tmedia='2024-03-01'"),
              "07:00-19:00 0");
}

// A failure while the days are written keeps the days the shift had: the deletion, the days and the
// mark are one write.
// The rotation builder reads the holidays of its month from the database's list: in November 2026 a
// 12x36 from the 2nd works the even days, and the journeys of the 2nd and the 20th are holidays.
TEST_F(RotationBuilder, AJourneyOnTheTwentiethOfNovember2026IsAHoliday) {
    const QDate novembro(2026, 11, 1);
    turno(5, "ESCALA", 1, 0, novembro);
    runWrite(tdm.zco, [&] {
        gravarescala(tdm.zco, 3, 21, 5, novembro, doze36(QDate(2026, 11, 2)), periododaescala(novembro, 1), {});
    });
    const struct {
        const char* dia;
        const char* condicao;
    } casos[] = {{"2026-11-02", "3 FERIADO 07:00"}, {"2026-11-18", "0 NORMAL 07:00"},
                 {"2026-11-20", "3 FERIADO 07:00"}, {"2026-11-22", "0 NORMAL 07:00"}};
    for (const auto& c : casos)
        EXPECT_EQ(db.scalar(QString("select tmesit || ' ' || tmesex || ' ' || tmeman from tme where tmecod=5 and "
                                    "tmedia='%1'").arg(c.dia)),
                  c.condicao)
            << c.dia;
}

TEST_F(RotationBuilder, AFailedGenerationKeepsTheOldDays) {
    turno(5, "ESCALA");
    auto f = builder();
    preencher(*f);
    falharGravacao("tme");
    f->gravarClick();
    EXPECT_EQ(erros("uescala"), 1);
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(dias(5), "31");
    EXPECT_EQ(db.scalar("select turtip from tur"), "0");
    EXPECT_FALSE(tdm.zco.inTransaction());
}

TEST_F(RotationBuilder, FiveEmptyLengthsMarkTheShiftAndLeaveItsDays) {
    turno(5, "ESCALA");
    auto f = builder();
    f->gravarClick();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(db.scalar("select turtip || '|' || turhtr || '|' || coalesce(cast(turdij as varchar(10)), 'NULO') from tur"),
              "1||NULO");
    EXPECT_EQ(dias(5), "31");
    EXPECT_EQ(db.scalar("select count(*) from tme where tmesit=4"), "0");
}

TEST_F(RotationBuilder, NoCycleIsRefusedWithNothingWritten) {
    turno(5, "ESCALA");
    auto f = builder();
    preencher(*f);
    f->trabalhadas->setText("00:00");
    f->descanso->setText("00:00");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList{"As Horas Trabalhadas e as Horas de Descanso Entre Jornadas Não Podem Ser Ambas 00:00"});
    EXPECT_EQ(db.scalar("select turtip from tur"), "0");
    EXPECT_TRUE(f->isVisible());
}

} // namespace
