/*
 * Checks the RAIS text files position by position: records of 551 characters in the current layout
 * and of 428 in the generic one. The builders below make one establishment with two workers;
 * arquivo() hands a fresh list to each test, which may alter it before registrosraisatual() or
 * registrosraisgenerica() turns it and opcoes() into lines. Unaltered, the lines are header,
 * establishment, MARIA, JOAO and trailer, so the tests pick them by index 0 to 4. Amounts are
 * expected in cents without a separator, and a changed builder value shifts the expectations of
 * several tests. The PAT estimate at the end uses none of these builders.
 */
#include "files/statutory/rais/rais_records.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// For literals with accents, read as UTF-8. Not to be confused with the u prefix of character
// literals such as u' ' below, which is part of the language.
QString u(const char* s) {
    return QString::fromUtf8(s);
}
QString brancos(int n) {
    return QString(n, u' ');
}
QString zeros(int n) {
    return QString(n, u'0');
}
// Takes the decimal mark as a point, as in "266.67". Nothing here handles a literal that does not
// parse, so a typing error shows up in the test that uses it.
Money m(const char* v) {
    return Money::parse(QString::fromLatin1(v)).value();
}
// Positions as the layout counts them (from 1).
QString pos(const QString& linha, int de, int ate) {
    // mid() counts from 0, hence the minus one; both ends are included, so 24 to 35 reads mid(23,
    // 12). A range beyond the end of the line gives a shorter string instead of an error, and the
    // comparison then fails.
    return linha.mid(de - 1, ate - de + 1);
}

OpcoesRais opcoes() {
    OpcoesRais o;
    o.ano = 2025;
    o.datageracao = QDate(2026, 7, 10);
    // Set although retificacao stays off: the header must then show zeros in place of this date,
    // which the tests of both headers check.
    o.dataretificacao = QDate(2026, 7, 9);
    o.dataencerramento = QDate(2026, 7, 31);
    o.diainicial = QDate(2025, 1, 1);
    // The first day of December, not the last: months are identified by their first day here, as
    // in the keys of periodo().
    o.diafinal = QDate(2025, 12, 1);
    o.competenciaatual = QDate(2026, 7, 1);
    return o;
}

EmpresaRais empresa() {
    EmpresaRais e;
    e.empcod = 1;
    // Punctuated on purpose: the records must carry the bare digits 11222333000181.
    e.empcgc = "11.222.333/0001-81";
    e.empnom = "ALFA COMERCIO LTDA";
    e.empend = "RUA A";
    e.empnum = "100";
    e.empbai = "CENTRO";
    e.empcep = "01001-000";
    e.empmun = "3550308";
    // The accent has to disappear on the way out; the establishment record is expected to hold SAO
    // PAULO.
    e.empcid = u("SÃO PAULO");
    e.empnuf = "SP";
    e.empddd = "11";
    e.empfon = "3333-4444";
    e.empema = "rh@alfa.com.br";
    e.empcnf = "4711302";
    e.empnat = "206-2";
    e.empqts = 2;
    e.empsim = 1;
    e.empepa = 1;
    e.empva5 = 5;
    e.empvd5 = 4;
    e.empprc = 100;
    e.empscp = 4;
    e.sindis = 5;
    e.empras = "JOSE CONTADOR";
    e.empere = "RUA B";
    e.empnre = "100";
    e.empbre = "VILA";
    e.empcer = "01002000";
    e.empcmr = "3550308";
    e.empcre = "SAO PAULO";
    e.empufr = "SP";
    e.empdra = "11";
    e.empfra = "988887777";
    e.empemr = "jose@contador.com.br";
    e.empcpa = "12345678909";
    e.empndr = QDate(1980, 5, 15);
    return e;
}

// With `rais` false the item stays in the month but outside its pay, as the union contribution
// 5007 does for MARIA.
ItemRais item(int codigo, const char* valor, bool rais = true) {
    ItemRais i;
    i.codigo = codigo;
    i.valor = m(valor);
    i.rais = rais;
    return i;
}

// A worker paid `salario` (item 1) in each month from January to `ultimo`.
PeriodoRais periodo(const char* salario, int ultimo) {
    PeriodoRais p;
    for (int mes = 1; mes <= ultimo; ++mes)
    {
        // The key is the first day of the month, and operator[] creates the month on first use. A
        // test that adds an item must use the same day, or it would fill a separate entry.
        // `ultimo` may go up to 12; beyond that the dates are invalid.
        p.meses[QDate(2025, mes, 1)].itens << item(1, salario);
        p.meses[QDate(2025, mes, 1)].dme = DadosMensaisRais{m(salario), Money(), Money()};
    }
    return p;
}

// Dismissed on 20/08/2025 by her own request without cause, after a maternity leave.
TrabalhadorRais maria() {
    TrabalhadorRais t;
    t.funnom = "MARIA SILVA";
    // PIS and CPF are punctuated here and plain for joao(), so both forms of input pass through
    // the records.
    t.funpis = "123.45678.90-1";
    t.funcpf = "987.654.321-00";
    t.functp = "1234567";
    t.funser = "001";
    t.funnct = QDate(1990, 1, 2);
    t.funadm = QDate(2020, 3, 1);
    t.funnac = 10;
    t.funesc = 6;
    t.funpre = 1;
    t.funcbo = "252105";
    t.funvim = 9;
    // Together with funvim 9 this gives bond 90 in the current layout; without the fine it is 60.
    // The generic layout gives 60 either way.
    t.multafgts = 1;
    t.funcon = 99;
    t.resafa = QDate(2025, 8, 20);
    t.rescau = 3;
    t.funcor = 3;
    t.funsex = 1;
    t.horasmensais = Money::fromInt(110);
    // Both ends count: 31 days of March, 30 of April, 31 of May and 29 of June make the 121 days
    // expected in the record. Cause 4 is written as 50.
    t.afastamentos << AfastamentoRais{4, QDate(2025, 3, 1), QDate(2025, 6, 29)};
    // Each code feeds its own field: 4001 the 13th at termination, 4002 the nine positions
    // 000100000, 4004 and 4005 together 1066.67, 4041 the 400.00. Item 1 must not be added to
    // August, which stays at the 2000 of the period.
    t.itensdarescisao << item(4001, "500") << item(4002, "1000") << item(4004, "800") << item(4005, "266.67")
                      << item(4041, "400") << item(1, "1300");
    // The third value is the hourly wage: 2000 over 110 monthly hours is 18.18.
    t.dmeultimo = DadosMensaisRais{m("2000"), Money(), m("18.18")};
    PeriodoRais p = periodo("2000", 8);
    ItemRais extra = item(500, "150");
    // Half an hour over ten, to show the rounding: February's overtime is expected as 011.
    extra.horas = m("10.5");
    p.meses[QDate(2025, 2, 1)].itens << extra;
    // The union contribution is not a RAIS item: it leaves March's pay as it is.
    p.meses[QDate(2025, 3, 1)].itens << item(5007, "50", false);
    t.periodos << p;
    t.sindicato = "12345678000195";
    return t;
}

// Paid the whole year, the 13th in an advance of July and a final instalment of December.
TrabalhadorRais joao() {
    TrabalhadorRais t;
    t.funnom = "JOAO SOUZA";
    t.funpis = "10987654321";
    t.funcpf = "12345678909";
    t.funnct = QDate(1985, 7, 10);
    t.funadm = QDate(2018, 2, 1);
    t.funcbo = "411005";
    // An hourly wage of 13.64 is 3000 over the 220 hours that stand for a month when no shift is
    // given.
    t.dmeultimo = DadosMensaisRais{m("3000"), Money(), m("13.64")};
    t.periodos << periodo("3000", 12);
    // 500 paid on 15/07 out of a total of 1500 on 18/12: the final instalment is the difference,
    // 1000, not the total.
    t.decimo = DecimoRais{Money(), m("500"), m("1500"), Money(), QDate(), QDate(2025, 7, 15), QDate(2025, 12, 18)};
    return t;
}

QList<EmpresaRais> arquivo() {
    EmpresaRais e = empresa();
    e.trabalhadores << maria() << joao();
    return {e};
}

// MARIA's record as the current layout writes it, field by field.
TEST(RaisAtual, TheWorkerRecordByteByByte) {
    const QStringList linhas = registrosraisatual(arquivo(), opcoes());
    // An assertion that stops the test, since the index used below would run past a shorter list.
    ASSERT_EQ(linhas.size(), 5);
    // One of the first two operands has to be a QString, because C++ cannot add two literals; that
    // is why single pieces are wrapped in the sums of this file. Note the codes that differ from
    // the input: schooling 6 is written 07, funpre 1 is 02, and 110 monthly hours are 22 a week.
    QString esperado = "000003" + QString("11222333000181") + "01" + "2" + "12345678901" +
                       QString("MARIA SILVA").leftJustified(52) + "02011990" + "10" + "0000" + "07" +
                       "98765432100" + "01234567" + "00001" + "01032020" + "02" + "000200000" + "1" + "22" +
                       "252105" + "90" + "21" + "2008";
    // January to August 2.000,00, February with the 150,00 of overtime; nothing after the termination.
    esperado += "000200000" + QString("000215000") + QString("000200000").repeated(6) + zeros(9).repeated(4);
    esperado += zeros(9) + "00" + "000050000" + "08"; // the 13th at termination, in its month
    // Race 3 is written 6, then come not disabled with type 0, no permit, the 1000.00 of item
    // 4002, and funsex 1 as 2.
    esperado += "6" + QString("2") + "0" + "2" + "000100000" + "2";
    // Three leave slots of cause, start and end as day and month, then the total of days. Unused
    // slots hold zeros, not blanks.
    esperado += "50" + QString("0103") + "2906" + "00" + "0000" + "0000" + "00" + "0000" + "0000" + "121";
    // 800 of item 4004 plus 266.67 of item 4005 make 1066.67. These amounts have eight positions,
    // one fewer than the monthly pay.
    esperado += "00106667" + zeros(8) + "00" + zeros(8) + "00" + zeros(8) + "00" + "00040000";
    // The union's CNPJ is followed by the 50.00 of item 5007 from March, the same item that was
    // kept out of March's pay.
    esperado += zeros(14) + zeros(8) + zeros(14) + zeros(8) + "12345678000195" + "00005000" + zeros(14) +
                zeros(8) + zeros(14) + zeros(8);
    // After the municipality come twelve monthly fields of three positions for overtime hours,
    // January first; February holds the 10.5 hours rounded up.
    esperado += "3550308" + QString("000") + "011" + QString("000").repeated(10);
    esperado += "2" + QString("2222") + brancos(8);
    // Checks the expectation itself first: a wrong length here means a mistake in the pieces
    // above, not in the record.
    ASSERT_EQ(esperado.size(), 551);
    EXPECT_EQ(linhas[2], esperado);
}

TEST(RaisAtual, TheTrailerCountsTheEstablishmentAndItsTwoWorkers) {
    const QStringList linhas = registrosraisatual(arquivo(), opcoes());
    ASSERT_EQ(linhas.size(), 5);
    // The first 23 characters, shown on failure, hold the sequence number, the registration and
    // the record type, enough to tell which line is wrong.
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 551) << l.left(23).toStdString();
    // The sequence number runs through all records, so the trailer carries 000005, while its two
    // counts hold one establishment and two workers. Its 35 filled positions and 516 blanks make
    // 551.
    EXPECT_EQ(linhas[4], "000005" + QString("11222333000181") + "01" + "9" + "000001" + "000002" + brancos(516));
    EXPECT_EQ(pos(linhas[0], 1, 24), "000001" + QString("11222333000181") + "01" + "0" + "1");
    EXPECT_EQ(pos(linhas[1], 1, 23), "000002" + QString("11222333000181") + "01" + "1");
    EXPECT_EQ(pos(linhas[3], 1, 23), "000004" + QString("11222333000181") + "01" + "2");
}

TEST(RaisAtual, TheResponsibleInTheHeader) {
    struct Caso {
        const char* cpa;
        const char* inscricao;
        const char* tipo;
    };
    // The type follows the number of digits: 11 give type 4, 14 give type 1 and 12 give type 3.
    // The number is filled with zeros on the left up to 14 positions.
    const Caso casos[] = {{"12345678909", "00012345678909", "4"},
                          {"11222333000181", "11222333000181", "1"},
                          {"123456789012", "00123456789012", "3"}};
    for (const Caso& c : casos) {
        QList<EmpresaRais> es = arquivo();
        es[0].empcpa = c.cpa;
        const QString cabecalho = registrosraisatual(es, opcoes()).first();
        EXPECT_EQ(pos(cabecalho, 25, 39), QString(c.inscricao) + c.tipo) << c.cpa;
    }
    const QString cabecalho = registrosraisatual(arquivo(), opcoes()).first();
    EXPECT_EQ(pos(cabecalho, 40, 79), QString("JOSE CONTADOR").leftJustified(40));
    EXPECT_EQ(pos(cabecalho, 120, 125), "000100");
    EXPECT_EQ(pos(cabecalho, 166, 180), "01002000" + QString("3550308"));
    // State, area code and telephone, then 2 with a zeroed date because this is no rectification,
    // and last the generation date 10/07/2026.
    EXPECT_EQ(pos(cabecalho, 211, 240), "SP" + QString("11") + "988887777" + "2" + "00000000" + "10072026");
    EXPECT_EQ(pos(cabecalho, 362, 392), "12345678909" + zeros(12) + "15051980");
    EXPECT_EQ(pos(cabecalho, 393, 551), brancos(159));
}

TEST(RaisAtual, TheEstablishmentRecord) {
    const QString e = registrosraisatual(arquivo(), opcoes())[1];
    EXPECT_EQ(pos(e, 24, 75), QString("ALFA COMERCIO LTDA").leftJustified(52));
    EXPECT_EQ(pos(e, 116, 142), "000100" + brancos(21));
    EXPECT_EQ(pos(e, 162, 208), "01001000" + QString("3550308") + QString("SAO PAULO").leftJustified(30) + "SP");
    // The telephone has eight digits and gets its zero on the left; the generic layout puts it on
    // the right.
    EXPECT_EQ(pos(e, 209, 219), "11" + QString("033334444"));
    // Position 283 is 0 because the establishment has workers to declare; it turns to 1 when none
    // qualifies.
    EXPECT_EQ(pos(e, 265, 304), "4711302" + QString("2062") + "0002" + "05" + "1" + "0" + "00" + zeros(12) +
                                    "2025" + "3" + "1" + "1");
    // The counts empva5 and empvd5 take six positions each, and the 100 of empprc lands in the
    // third of the percentages that follow.
    EXPECT_EQ(pos(e, 305, 343), "000005" + QString("000004") + "000" + "000" + "100" + "000" + "000" + "000" +
                                    "2" + "00000000");
    EXPECT_EQ(pos(e, 436, 454), "1" + QString("2") + zeros(14) + "2" + "04");
    EXPECT_EQ(pos(e, 455, 551), brancos(97));
}

TEST(RaisAtual, TheThirteenthSalaryAdvanceAndFinalInstalment) {
    const QString j = registrosraisatual(arquivo(), opcoes())[3];
    // The final instalment is 1500 less the 500 already advanced in July, so 1000.00 in month 12.
    EXPECT_EQ(pos(j, 271, 292), "000050000" + QString("07") + "000100000" + "12");
    // Not terminated, no bond index given (10), 220 hours (44), schooling 0 (01).
    EXPECT_EQ(pos(j, 146, 162), "1" + QString("44") + "411005" + "10" + "00" + "0000");
}

TEST(RaisAtual, WeeklyHoursFromTheShift) {
    // The monthly hours over five, as 220 correspond to 44 a week: 110 give 22, 180 give 36. A
    // missing shift counts as the full 44, and a single digit gets a leading zero, as in 45 giving
    // 09.
    EXPECT_EQ(horassemanais(Money::fromInt(110)), "22");
    EXPECT_EQ(horassemanais(Money::fromInt(180)), "36");
    EXPECT_EQ(horassemanais(std::nullopt), "44");
    EXPECT_EQ(horassemanais(Money::fromInt(45)), "09");
}

// Rule by rule: the worker's codings of the current layout.
TEST(RaisAtual, TheWorkersCodes) {
    // Each case makes one change to MARIA and names the positions where it must show; `nome`
    // identifies the case when it fails.
    struct Caso {
        const char* nome;
        std::function<void(TrabalhadorRais&)> muda;
        int de, ate;
        const char* esperado;
    };
    // Some codes are no plain shift of the input: schooling 6 gives 07 but 11 stays 11. A short
    // CPF is filled with a zero on the right, unlike the numbers filled on the left, and category
    // 05 wins over MARIA's bond 9 with the fine.
    const Caso casos[] = {
        {"bond 9 without the fine", [](TrabalhadorRais& t) { t.multafgts = 0; }, 155, 156, "60"},
        {"category 05", [](TrabalhadorRais& t) { t.funcat = 5; }, 155, 156, "80"},
        {"race 0", [](TrabalhadorRais& t) { t.funcor = 0; }, 293, 293, "1"},
        {"schooling 11", [](TrabalhadorRais& t) { t.funesc = 11; }, 101, 102, "11"},
        {"foreigner arrived in 2015", [](TrabalhadorRais& t) { t.funnac = 30; t.funche = QDate(2015, 4, 1); }, 95,
         100, "302015"},
        {"dismissed without cause", [](TrabalhadorRais& t) { t.rescau = 1; }, 157, 162, "112008"},
        {"hourly pay", [](TrabalhadorRais& t) { t.funpag = 1; }, 146, 146, "5"},
        {"a CPF of ten digits", [](TrabalhadorRais& t) { t.funcpf = "1234567890"; }, 103, 113, "12345678900"},
        {"woman, disabled (visual)", [](TrabalhadorRais& t) { t.fundef = 2; }, 294, 295, "12"},
    };
    for (const Caso& c : casos) {
        // Built again for each case, so that the changes do not add up.
        QList<EmpresaRais> es = arquivo();
        c.muda(es[0].trabalhadores[0]);
        const QString linha = registrosraisatual(es, opcoes())[2];
        EXPECT_EQ(pos(linha, c.de, c.ate), c.esperado) << c.nome;
        EXPECT_EQ(linha.size(), 551) << c.nome;
    }
}

TEST(RaisAtual, NoEstablishmentWrittenLeavesTheTrailerAloneAtItsLength) {
    QList<EmpresaRais> es = arquivo();
    // An establishment marked this way is skipped with its workers. No registration is left for
    // the prefix, so the trailer is number 000001 with zeros in its place, in both layouts.
    es[0].marca = u("NÃO");
    const QStringList linhas = registrosraisatual(es, opcoes());
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0], "000001" + zeros(14) + "00" + "9" + "000000" + "000000" + brancos(516));
    const QStringList genericas = registrosraisgenerica(es, opcoes());
    ASSERT_EQ(genericas.size(), 1);
    EXPECT_EQ(genericas[0], "000001" + zeros(14) + "00" + "9" + "000000" + "000000" + brancos(393));
}

TEST(RaisAtual, AnEstablishmentWithoutQualifyingWorkersHasNoWorkerRecords) {
    QList<EmpresaRais> es = arquivo();
    for (TrabalhadorRais& t : es[0].trabalhadores)
        t.funadm = QDate(2026, 1, 5);
    const QStringList linhas = registrosraisatual(es, opcoes());
    ASSERT_EQ(linhas.size(), 3);
    // The establishment is still written and counted; position 283 changes from 0 to 1 and
    // position 436 from 1 to 2.
    EXPECT_EQ(pos(linhas[1], 283, 283), "1");
    EXPECT_EQ(pos(linhas[1], 436, 436), "2");
    EXPECT_EQ(pos(linhas[2], 24, 35), "000001" + QString("000000"));
}

TEST(RaisAtual, AWorkerWithoutPayOrLeavesIsNotWritten) {
    QList<EmpresaRais> es = arquivo();
    TrabalhadorRais t = joao();
    t.funnom = "SEM PAGAMENTO";
    // Both sources of pay have to go, the months and the 13th; joao() has no leaves to begin with.
    t.periodos.clear();
    t.decimo.reset();
    es[0].trabalhadores << t;
    const QStringList linhas = registrosraisatual(es, opcoes());
    ASSERT_EQ(linhas.size(), 5);
    // The trailer counts the workers written, not the three in the list.
    EXPECT_EQ(pos(linhas[4], 30, 35), "000002");
}

TEST(RaisAtual, ALeaveFromThePreviousYearAndAYearLongOne) {
    QList<EmpresaRais> es = arquivo();
    TrabalhadorRais& j = es[0].trabalhadores[1];
    j.afastamentos << AfastamentoRais{5, QDate(2024, 11, 10), QDate(2025, 2, 15)};
    // Cause 5 is written as 40. The leave began in November 2024 but is cut to the year: it starts
    // at 0101, and 31 days of January plus 15 of February make 046.
    EXPECT_EQ(pos(registrosraisatual(es, opcoes())[3], 307, 339), "40" + QString("0101") + "1502" +
                                                                         QString("00" "0000" "0000").repeated(2) +
                                                                         "046");
    // Now the leave covers all of 2025, and JOAO drops out although his pay is still in the data:
    // header, establishment, MARIA and trailer remain.
    j.afastamentos[0].retorno = QDate(2026, 1, 10);
    EXPECT_EQ(registrosraisatual(es, opcoes()).size(), 4) << "a sickness leave over the whole year";
}

// Faults mended: what a worker's record holds is his own, whatever the worker before him had.
TEST(RaisAtual, NothingIsCarriedFromTheWorkerBefore) {
    QList<EmpresaRais> es = arquivo();
    // The first worker gets a valid race and permit, so that a value left over from her would be
    // visible in the second one's record.
    TrabalhadorRais& a = es[0].trabalhadores[0];
    a.funcor = 1;
    a.funalv = 1;
    TrabalhadorRais& b = es[0].trabalhadores[1];
    b.funcor = 7;
    b.funalv = 3;
    b.dmeultimo.reset(); // no monthly data: no hourly wage of his own
    // A salary is present in funsal, yet the contractual salary must come out as zeros: without
    // monthly data it is not used as a substitute.
    b.funsal = m("3000");
    ItemRais extra = item(500, "100");
    // With no `horas` in the item, the hours have to be worked out from value, percentage and
    // hourly wage.
    extra.percentual = m("50");
    b.periodos[0].meses[QDate(2025, 4, 1)].itens << extra;
    b.afastamentos << AfastamentoRais{9, QDate(2025, 5, 1), QDate(2025, 5, 10)};
    const QStringList linhas = registrosraisatual(es, opcoes());
    EXPECT_EQ(pos(linhas[2], 293, 296), "2" + QString("2") + "0" + "1");
    EXPECT_EQ(pos(linhas[3], 293, 296), "9" + QString("2") + "0" + "2") << "race not informed, no permit";
    EXPECT_EQ(pos(linhas[3], 512, 514), "000") << "no hourly wage: no hours from the value";
    EXPECT_EQ(pos(linhas[3], 307, 339), QString("00" "0000" "0000").repeated(3) + "000")
        << "a cause the list lacks is not reported";
    EXPECT_EQ(pos(linhas[3], 137, 145), zeros(9)) << "no monthly data: no contractual salary";
    // The same with the hourly wage of his own: 100 × 100 ÷ 50 ÷ 20 = 10 hours.
    b.dmeultimo = DadosMensaisRais{Money(), Money(), m("20")};
    EXPECT_EQ(pos(registrosraisatual(es, opcoes())[3], 512, 514), "010");
}

TEST(RaisAtual, ATextLongerThanItsFieldIsCut) {
    QList<EmpresaRais> es = arquivo();
    // 72 characters for a field of 52; the company's name has 75 for 52 and the e-mail 60 for 45.
    // Without the cut, the later fields of the record would shift.
    es[0].trabalhadores[0].funnom = QString("MARIA ").repeated(12);
    es[0].empnom = QString("ALFA ").repeated(15);
    es[0].empemr = QString("x").repeated(60);
    for (const QString& l : registrosraisatual(es, opcoes()))
        EXPECT_EQ(l.size(), 551);
    for (const QString& l : registrosraisgenerica(es, opcoes()))
        EXPECT_EQ(l.size(), 428);
}

TEST(RaisAtual, AnAmountTooWideOrANegativeSalaryOrContributionRefusesTheFile) {
    struct Caso {
        const char* nome;
        std::function<void(EmpresaRais&)> muda;
        const char* mensagem;
    };
    // In the first case 3,000 plus 10,000,000 is 1000300000 in cents, ten digits for nine
    // positions. The union contribution is summed over the year before the check: 50 in March less
    // 80 in April gives the -30,00 of the message.
    const Caso casos[] = {
        {"ten millions in a month",
         [](EmpresaRais& e) { e.trabalhadores[1].periodos[0].meses[QDate(2025, 5, 1)].itens << item(1, "10000000"); },
         "A remuneração de maio do trabalhador JOAO SOUZA (10.003.000,00) não cabe nas 9 posições"},
        {"a negative salary",
         [](EmpresaRais& e) { e.trabalhadores[1].dmeultimo->dmesca = m("-10"); e.trabalhadores[1].funsal = m("-10"); },
         "O salário contratual do trabalhador JOAO SOUZA tem valor negativo (-10,00)"},
        {"a negative union contribution",
         [](EmpresaRais& e) { e.trabalhadores[0].periodos[0].meses[QDate(2025, 4, 1)].itens << item(5007, "-80", false); },
         "A contribuição sindical do trabalhador MARIA SILVA tem valor negativo (-30,00)"},
        {"a negative employer's contribution",
         [](EmpresaRais& e) { e.patronal = m("-1"); e.empsinpositivo = true; e.sindicatopatronal = "11111111000191"; },
         "A contribuição sindical patronal da empresa ALFA COMERCIO LTDA tem valor negativo (-1,00)"},
    };
    for (const Caso& c : casos) {
        QList<EmpresaRais> es = arquivo();
        c.muda(es[0]);
        try {
            registrosraisatual(es, opcoes());
            // Reached when the call returns normally; without it a case that raises nothing would
            // pass unnoticed.
            ADD_FAILURE() << c.nome << ": no refusal";
        } catch (const RaisError& e) {
            // Just the beginning and the end of the message are compared; the wording between them
            // is free.
            EXPECT_TRUE(e.message().startsWith(u(c.mensagem))) << c.nome << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(u("o arquivo não foi gerado."))) << c.nome;
        }
    }
    // Eight positions of an amount in the generic layout's vacation field.
    QList<EmpresaRais> es = arquivo();
    // 1,000,000.00 takes nine digits in cents, one more than the field has; 999,999.99 is the
    // largest amount that fits.
    es[0].trabalhadores[0].itensdarescisao << item(4003, "1000000");
    EXPECT_THROW(registrosraisgenerica(es, opcoes()), RaisError);
}

TEST(RaisAtual, TheEmployersUnionContribution) {
    QList<EmpresaRais> es = arquivo();
    es[0].patronal = m("1234.56");
    // Blanks in place of the usual punctuation are dropped as well, leaving the 14 digits.
    es[0].sindicatopatronal = "11 111 111 0001 91";
    EXPECT_EQ(pos(registrosraisatual(es, opcoes())[1], 367, 389), "11111111000191" + QString("000123456"));
    es[0].patronal = Money();
    // With nothing paid the union's registration is zeroed too, not just the amount.
    EXPECT_EQ(pos(registrosraisatual(es, opcoes())[1], 367, 389), zeros(23));
}

TEST(RaisAtual, TheLinkedRegistrationOfABuildingSite) {
    QList<EmpresaRais> es = arquivo();
    es[0].emptip = 1;
    es[0].empcgc = "123456789012";
    OpcoesRais o = opcoes();
    const QString semvinculo = registrosraisatual(es, o)[1];
    EXPECT_EQ(pos(semvinculo, 7, 20), "00123456789012");
    // Without a link the site's own number is the prefix of the record and position 282 says 3;
    // the twelve positions from 286 stay zero.
    EXPECT_EQ(pos(semvinculo, 282, 297), "3" + QString("0") + "00" + zeros(12));
    o.cnpjvinculado = "99888777000166";
    const QStringList linhas = registrosraisatual(es, o);
    // With a link the CNPJ takes over the prefix, type 1, and the site's number moves to position
    // 286. All lines must change together, header and trailer included.
    EXPECT_EQ(pos(linhas[1], 282, 297), "1" + QString("0") + "00" + "123456789012");
    for (const QString& l : linhas)
        EXPECT_EQ(pos(l, 7, 20), "99888777000166");
}

// ---- the generic layout ----

TEST(RaisGenerica, RecordsOf428AndTheTrailer) {
    const QStringList linhas = registrosraisgenerica(arquivo(), opcoes());
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& l : linhas)
        EXPECT_EQ(l.size(), 428);
    EXPECT_EQ(linhas[4], "000005" + QString("11222333000181") + "01" + "9" + "000001" + "000002" + brancos(393));
}

TEST(RaisGenerica, TheHeaderByteByByte) {
    QList<EmpresaRais> es = arquivo();
    // Area code and telephone one digit short show the filling of this header: the area code gets
    // a zero on the right, the telephone a blank.
    es[0].empdra = "1";
    es[0].empfra = "88887777";
    const QString esperado = "000001" + QString("11222333000181") + "01" + "0" + "X" + "00012345678909" + "4" +
                             QString("JOSE CONTADOR").leftJustified(40) + QString("RUA B").leftJustified(40) +
                             "000100" + brancos(21) + QString("VILA").leftJustified(19) + "01002000" + "3550308" +
                             QString("SAO PAULO").leftJustified(30) + "SP" + "10" + QString("88887777").leftJustified(9) +
                             " " + "00000000" + "10072026" + QString("jose@contador.com.br").leftJustified(45) +
                             QString("JOSE CONTADOR").leftJustified(52) + "G14" + brancos(17) + "0428" +
                             "12345678909" + brancos(12) + "15051980" + brancos(36);
    // The same 428 also appears as text inside the header, as 0428.
    ASSERT_EQ(esperado.size(), 428);
    EXPECT_EQ(registrosraisgenerica(es, opcoes())[0], esperado);
}

TEST(RaisGenerica, RectificationAndTheResponsiblesHouseNumber) {
    OpcoesRais o = opcoes();
    o.retificacao = true;
    QList<EmpresaRais> es = arquivo();
    // The rectification mark is X here and 1 in the current layout; the date that follows is the
    // same in both.
    EXPECT_EQ(pos(registrosraisgenerica(es, o)[0], 224, 232), "X" + QString("09072026"));
    es[0].empnre = "";
    // An empty number gives blanks, not the zeros a filled one gets on its left, as in 000100.
    EXPECT_EQ(pos(registrosraisgenerica(es, o)[0], 120, 125), brancos(6));
    EXPECT_EQ(pos(registrosraisatual(es, o)[0], 224, 232), "1" + QString("09072026"));
}

TEST(RaisGenerica, TheWorkerRecordByteByByte) {
    const QStringList linhas = registrosraisgenerica(arquivo(), opcoes());
    QString esperado = "000004" + QString("11222333000181") + "01" + "2" + "10987654321" +
                       QString("JOAO SOUZA").leftJustified(52) + "10071985" + "12345678909" + " " + zeros(8) +
                       zeros(5) + "01022018" + "01" + "000000300000" + "1" + "44" + "411005" + "10" + "00" + "0000";
    // Amounts of pay have twelve positions here instead of nine, so the positions after the salary
    // differ from those of the current layout.
    esperado += QString("000000300000").repeated(12);
    esperado += "000000050000" + QString("07") + "000000100000" + "12" + zeros(12) + "2" + "0";
    esperado += QString("00" "0000" "0000").repeated(3) + "000";
    esperado += zeros(8) + zeros(8) + "00" + zeros(8) + "00" + zeros(8) + "00" + zeros(8) + brancos(5);
    ASSERT_EQ(esperado.size(), 428);
    EXPECT_EQ(linhas[3], esperado);
    // MARIA: the bond ignores the FGTS fine here, her 13th month is December, and the telephone of the
    // establishment gets its zeros on the right.
    EXPECT_EQ(pos(linhas[2], 151, 158), "60" + QString("21") + "2008");
    // The current layout puts these 500.00 in month 08, that of the termination.
    EXPECT_EQ(pos(linhas[2], 317, 330), "000000050000" + QString("12"));
    EXPECT_EQ(pos(linhas[1], 211, 221), "33334444" + QString("0") + "1" + "0");
}

TEST(RaisGenerica, TheContractualSalaryIsThatOfTheFirstMonth) {
    QList<EmpresaRais> es = arquivo();
    TrabalhadorRais& j = es[0].trabalhadores[1];
    // January differs from the 3000 of dmeultimo, which shows which of the two is read: the
    // current layout takes dmeultimo.
    j.periodos[0].meses[QDate(2025, 1, 1)].dme = DadosMensaisRais{m("2800"), Money(), Money()};
    EXPECT_EQ(pos(registrosraisgenerica(es, opcoes())[3], 130, 141), "000000280000");
    // January's data are still in the period, so the zeros come from the admission date alone.
    j.funadm = QDate(2025, 3, 3);
    EXPECT_EQ(pos(registrosraisgenerica(es, opcoes())[3], 130, 141), zeros(12)) << "admitted in March";
}

TEST(EstimativaPat, CountsAndQuestion) {
    // 60 spread over twelve months gives 5 workers; the other 4 are what is left of the 9.
    const EstimativaPat a = estimativapat(60, 9);
    EXPECT_EQ(a.ate5, 5);
    EXPECT_EQ(a.acima5, 4);
    // The lines are parted by carriage returns alone, and both counts are filled to five digits.
    EXPECT_EQ(perguntadaestimativapat(a),
              u("RESULTADO ENCONTRADO\r\r     ATÉ 5 SALÁRIOS MÍNIMOS: 00005\rACIMA DE 5 SALÁRIOS MÍNIMOS: 00004"
                "\r\rCONFIRMA GRAVAR NO CADASTRO DA EMPRESA? "));
    // 96 over twelve gives 8, more than the 6 workers; 6 less 8 would be -2, so the second count
    // stops at 0.
    const EstimativaPat b = estimativapat(96, 6);
    EXPECT_EQ(b.ate5, 8);
    EXPECT_EQ(b.acima5, 0) << "never a negative count";
    EXPECT_TRUE(perguntadaestimativapat(b).contains(u("ACIMA DE 5 SALÁRIOS MÍNIMOS: 00000")));
}

} // namespace
