/*
 * Checks how one establishment's payroll month turns into the numbered SEFIP records and the FGTS
 * guide, first as pure calculations and then through a temporary database. The plain tests build
 * small structs, pass them through valoresdomes, somasdo30, movimentosdomes and the functions of
 * records 10 and 12, and compare the resulting columns. The SefipDoMesTest cases write payroll
 * rows through db, run montarempresadomes on the separate connection conexao, and read the r10 to
 * r90 tables back as text. Most of them go through montar(), which fixes the competence at May
 * 2023, so rows for another month need their own inserts and a direct call.
 */
#include "files/statutory/sefip/monthly_records.h"

#include "files/statutory/sefip/fap_and_retained.h"

#include "frame/data/connection.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

// A competence is written as the first day of its month. The SQL texts of the fixture's helpers
// spell out the same '2023-05-01', so changing this date means changing them too.
const QDate maio(2023, 5, 1);
// The parse result is dereferenced unchecked, so the text has to be a number Money::parse accepts.
Money m(const char* v) {
    return *Money::parse(QString::fromLatin1(v));
}

TEST(FolhaDoSefip, TheKindsOfPayrollAndTheirKindsOfCalculation) {
    // The index is the kind of payroll, and the inner list holds the kinds of calculation it reads
    // from basefgts. Kind 0 therefore finds the rows of calculation 1 that base() writes by
    // default, while kind 3 needs rows of calculation 5; the database tests of the 13th salary
    // change funesp for that reason.
    const QList<QList<int>> esperado{{1, 7}, {1, 5, 7}, {1, 6, 7}, {5}, {6}, {6}};
    for (int esp = 0; esp < 6; ++esp)
        EXPECT_EQ(especiesdecalculo(esp), esperado[esp]) << textosdafolha()[esp].toStdString();
    EXPECT_EQ(textosdafolha().size(), 6);
    EXPECT_EQ(textosdafolha()[5], "GPS 13 SALARIO");
    // The FPAS is filled with zeros to three digits, so an empty one reads "000". montar() treats
    // that same text as "no FPAS chosen".
    EXPECT_EQ(fpasmostrado(""), "000");
    EXPECT_EQ(fpasmostrado(" 15"), "015");
    EXPECT_EQ(fpasmostrado("515"), "515");
    EXPECT_EQ(codigodorecolhimento(0), 115);
    EXPECT_EQ(codigodorecolhimento(1), 150);
    EXPECT_EQ(codigodorecolhimento(5), 211);
    // Three rules: a blank registration on a line of kind 1 falls back to the establishment's; a
    // 12-digit one on kind 2 is zero-filled to 14 digits; and a line of kind 0 takes the
    // establishment's registration even when it carries another.
    EXPECT_EQ(inscricaodalinha(1, " ", "11222333000181"), "11222333000181");
    EXPECT_EQ(inscricaodalinha(2, "123456789012", "11222333000181"), "00123456789012");
    EXPECT_EQ(inscricaodalinha(0, "44555666000199", "11222333000181"), "11222333000181");
}

// Returns a fresh value on each call, so a test can alter its copy without touching the next case.
// The main figures (FPAS 515, RAT 3, the same registration) match the row that
// SefipDoMesTest::SetUp inserts for establishment 1.
EmpresaDaSefip empresa() {
    EmpresaDaSefip e;
    e.empcod = 1;
    e.emptip = 0;
    e.empcgc = "11222333000181";
    e.empnom = "ALFA COMERCIO LTDA";
    e.empcfp = "515";
    e.empcte = "0115";
    e.empcpg = "2100";
    e.emppat = Money::fromInt(3);
    e.empcdf = 1;
    return e;
}

TEST(Registro10DoMes, TheRatTheRegimeTheFpasAndTheExemption) {
    struct Caso {
        const char* nome;
        std::function<void(EmpresaDaSefip&)> mudar;
        // Holds just the columns the case is about; columns of record 10 that are missing here are
        // not compared.
        QHash<QString, QString> esperado;
    };
    // The RAT is declared in tenths with two digits: 3 gives "30", 1.5 gives "15", 0 gives "00".
    // The exemption percentage has two implied decimals in five digits: 100 gives "10000", 50
    // gives "05000". A simplified establishment has an empty RAT, but r10222 keeps its width as
    // four blanks. FPAS 744 is declared as 604 with code 0003.
    const Caso casos[] = {
        {"RAT 3",
         [](EmpresaDaSefip&) {},
         {{"r10003", "1"},
          {"r10004", "11222333000181"},
          {"r10215", "30"},
          {"r10217", "1"},
          {"r10218", "1"},
          {"r10219", "515"},
          {"r10222", "0115"},
          {"r10230", "00000"}}},
        {"RAT 1,5", [](EmpresaDaSefip& e) { e.emppat = m("1.5"); }, {{"r10215", "15"}}},
        {"RAT 0", [](EmpresaDaSefip& e) { e.emppat = Money(); }, {{"r10215", "00"}}},
        {"simplified",
         [](EmpresaDaSefip& e) { e.empsim = 1; },
         {{"r10218", "2"}, {"r10215", ""}, {"r10222", "    "}}},
        {"FPAS 639 exempt",
         [](EmpresaDaSefip& e) { e.empcfp = "639", e.emppif = Money::fromInt(100); },
         {{"r10230", "10000"}, {"r10219", "639"}}},
        {"FPAS 639 half",
         [](EmpresaDaSefip& e) { e.empcfp = "639", e.emppif = Money::fromInt(50); },
         {{"r10230", "05000"}}},
        {"FPAS 744", [](EmpresaDaSefip& e) { e.empcfp = "744"; }, {{"r10219", "604"}, {"r10222", "0003"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EmpresaDaSefip e = empresa();
        c.mudar(e);
        // The FPAS values are worked out after mudar has run, from the altered establishment. The
        // empty list of takers makes them come from the establishment itself.
        const auto r10 = registro10domes(e, fpasdarun(e, fpasmostrado(e.empcfp), {}), 0);
        // The loop below dereferences r10, so a missing record has to stop here. ASSERT leaves the
        // whole test body, which means the remaining cases are not run either.
        ASSERT_TRUE(r10);
        for (auto it = c.esperado.constBegin(); it != c.esperado.constEnd(); ++it)
            EXPECT_EQ(r10->value(it.key()).toString(), it.value()) << it.key().toStdString();
    }
    EmpresaDaSefip cpf = empresa();
    // An establishment of kind 2 gets neither record 10 nor record 12: both functions return an
    // empty result, which callers must test before reading columns.
    cpf.emptip = 2;
    EXPECT_FALSE(registro10domes(cpf, fpasdarun(cpf, "515", {}), 0));
    EXPECT_FALSE(registro12domes(cpf, ParametrosDoMes{}, 115, {}));
    // The same establishment that declares "1" in r10217 under kind 0 declares "0" under kind 5.
    EXPECT_EQ(registro10domes(empresa(), fpasdarun(empresa(), "515", {}), 5)->value("r10217"), "0");
}

TEST(FpasDaRun, TheTakersRowIsFoundByItsCodeNotByItsPosition) {
    const EmpresaDaSefip e = empresa();
    // The wanted row, 639, stands second, so taking the first row would give 2208 instead of 2305.
    // The RAT of 0 in that row exercises the fallback to the establishment's 3, and 515, which has
    // no row, falls back to the establishment's own 0115.
    const QList<FpasDoTomador> tomadores{{"507", "0079", "2208", Money::fromInt(2)},
                                         {"639", "0000", "2305", Money()}};
    const FpasDaRun f = fpasdarun(e, "639", tomadores);
    EXPECT_EQ(f.fpas219, "639");
    EXPECT_EQ(f.fpas226, "2305");
    EXPECT_EQ(f.rat, Money::fromInt(3)) << "a taker's RAT of 0 takes the establishment's";
    EXPECT_EQ(fpasdarun(e, "507", tomadores).fpas222, "0079");
    EXPECT_EQ(fpasdarun(e, "515", tomadores).fpas222, "0115");
}

// An active worker without termination or leave. The occurrence of 5 matters: it makes record 30
// declare the INSS withheld, so tests of r30202 depend on it. Inside SefipDoMesTest this name is
// hidden by the member function that inserts a worker.
TrabalhadorDoMes trabalhador() {
    TrabalhadorDoMes t;
    t.funcod = 1;
    t.funcat = 1;
    t.funcon = 0;
    t.rescau = 0;
    t.funvem = 5;
    t.funadm = QDate(2020, 2, 3);
    return t;
}
// Sets the ordinary bases and leaves the 13th's at zero. Kind 4 drops a row built from it, and a
// test of the 13th has to add its own base.
BaseDoMes base3000() {
    BaseDoMes b;
    b.binss = b.bfgts = Money::fromInt(3000);
    b.vinss = Money::fromInt(300);
    return b;
}

TEST(Registro30DoMes, TheAmountsOfAnOrdinaryWorker) {
    // binss = bfgts = 3.000,00, vinss 300,00, occurrence 5: R1 is the INSS base (cause 0, no FGTS rule),
    // no 13th, the INSS withheld declared because the occurrence is above 4.
    const TrabalhadorDoMes t = trabalhador();
    const ValoresDoMes v = valoresdomes(base3000(), t, 0, maio);
    SomasDo30 s = somasdo30(v, t, 0, maio, maio);
    EXPECT_EQ(s.r30168, Money::fromInt(3000));
    EXPECT_EQ(s.r30183, Money());
    EXPECT_EQ(s.r30202, Money::fromInt(300));
    EXPECT_EQ(s.r30217, Money());
    // The same computed values are used again with a changed worker, which shows that somasdo30
    // takes the occurrence from the worker and not from the values: with 0 the 300,00 withheld are
    // no longer declared.
    TrabalhadorDoMes semocorrencia = t;
    semocorrencia.funvem = 0;
    EXPECT_EQ(somasdo30(v, semocorrencia, 0, maio, maio).r30202, Money());
    // An accident leave from April, not returned: the INSS base is also the contribution's base.
    TrabalhadorDoMes acidente = t;
    // The fields are the start, the return and the cause. A null return date means the worker is
    // still away, so a leave begun on 10 April reaches into May, and r30217 repeats the 3.000,00
    // of the INSS base.
    acidente.afastamentos << AfastamentoDoMes{QDate(2023, 4, 10), QDate(), 2};
    EXPECT_EQ(somasdo30(v, acidente, 0, maio, maio).r30217, Money::fromInt(3000));
    // A leave that ended in April is over.
    acidente.afastamentos[0].funret = QDate(2023, 4, 30);
    EXPECT_EQ(somasdo30(v, acidente, 0, maio, maio).r30217, Money());
    EXPECT_EQ(colunasdo30(empresa(), t, CentroDoSefip{}, 115, "11222333000181").value("r30200"), "05");
}

TEST(Registro30DoMes, TheCentsOfTerminationsAndNegativeBases) {
    TrabalhadorDoMes t = trabalhador();
    t.funcon = 83;
    BaseDoMes b;
    // Dismissed for just cause without an INSS base: one cent, so that the worker is declared.
    EXPECT_EQ(valoresdomes(b, t, 0, maio).inss, Money::fromCents(1));
    // A negative 13th base ends as one cent here, because condition 83 is set. The negative
    // ordinary bases further down are tested with condition 0 and end as zero.
    b.binss13 = Money::fromInt(-50);
    EXPECT_EQ(valoresdomes(b, t, 0, maio).inss13, Money::fromCents(1));
    // The base stays positive, so the zero can come from nothing but the kind: under kind 4 the
    // INSS of the 13th is dropped whatever the base says.
    b.binss13 = Money::fromInt(500);
    EXPECT_EQ(valoresdomes(b, t, 4, maio).inss13, Money()) << "no 13th INSS in the second instalment";
    // A negative base reads 0: nothing need be written over it at the opening.
    BaseDoMes negativa;
    negativa.binss = Money::fromInt(-100);
    negativa.bfgts = Money::fromInt(-100);
    // Condition 83 would turn an absent INSS base into a cent, as the first expectation shows.
    // Going back to condition 0 lets the negative bases be seen falling to zero by themselves.
    t.funcon = 0;
    const ValoresDoMes v = valoresdomes(negativa, t, 0, maio);
    EXPECT_EQ(v.inss, Money());
    EXPECT_EQ(v.fgts, Money());
}

TEST(Registro30DoMes, TheEdgeCasesOfTheRowFilterAndTheDescriptiveColumns) {
    // Dismissed for just cause (condition 83, cause 0) without an INSS base: 0,01 declared in r30168.
    TrabalhadorDoMes justa = trabalhador();
    justa.funcon = 83;
    const ValoresDoMes v = valoresdomes(BaseDoMes{}, justa, 0, maio);
    // The cent put in by valoresdomes is what keeps this row. The filter looks at the values after
    // that step, so valoresdomes has to run before linhasemvalor.
    EXPECT_FALSE(linhasemvalor(v, justa, 0));
    EXPECT_EQ(somasdo30(v, justa, 0, maio, maio).r30168, Money::fromCents(1));
    // Categories 13 and 15 without any amount are passed over; a leave of condition 5 is declared in
    // kind 5 all the same, other conditions are not.
    TrabalhadorDoMes autonomo = trabalhador();
    autonomo.funcat = 13;
    EXPECT_TRUE(linhasemvalor(valoresdomes(BaseDoMes{}, autonomo, 0, maio), autonomo, 0));
    TrabalhadorDoMes licenca = trabalhador();
    licenca.funcon = 5;
    BaseDoMes familia;
    // The family allowance is the sole amount, with no INSS or FGTS base beside it. The row still
    // passes the filter because the worker has condition 5.
    familia.sfamilia = Money::fromInt(60);
    EXPECT_FALSE(linhasemvalor(valoresdomes(familia, licenca, 5, maio), licenca, 5));
    // Kind 4: a row without a 13th FGTS base gives nothing.
    EXPECT_TRUE(linhasemvalor(valoresdomes(base3000(), trabalhador(), 4, maio), trabalhador(), 4));
    // A domestic worker admitted before 03/2000.
    TrabalhadorDoMes domestica = trabalhador();
    domestica.funcat = 6;
    domestica.funadm = QDate(1999, 2, 15);
    domestica.functp = "12345";
    domestica.funser = "12";
    // The admission of 15/02/1999 is moved to 01/03/2000 and written as day, month and year. The
    // worker has no occupation code set, so "05121" comes from category 6 and not from the
    // registration. The number 12345 and the series 12 are zero-filled to 0012345 and 00012, which
    // read together give "001234500012".
    const ColunasSefip c = colunasdo30(empresa(), domestica, CentroDoSefip{}, 115, "11222333000181");
    EXPECT_EQ(c.value("r30147"), "01032000");
    EXPECT_EQ(c.value("r30163"), "05121");
    EXPECT_EQ(c.value("r30135").toString() + c.value("r30142").toString(), "001234500012");
    EXPECT_EQ(c.value("r30018").toString() + c.value("r30019").toString(), "") << "own workers of code 115";
}

TEST(Registro30DoMes, TheThirteenthOfATerminationAgainstTheSecondInstalment) {
    // Terminated on 20/05/2023 (cause 1), 13th INSS base 1.000,00, the second instalment's INSS 80,00
    // already withheld: R4 = 1.000,00 + 0 - 80,00 = 920,00 and R5 = 80,00; R2 is the cent of condition 83
    // with cause 1 (no 13th FGTS base). In condition 95 R4 is 0.
    TrabalhadorDoMes t = trabalhador();
    t.funcon = 83;
    t.rescau = 1;
    t.resafa = QDate(2023, 5, 20);
    t.inssdasegunda = Money::fromInt(80);
    BaseDoMes b = base3000();
    b.binss13 = Money::fromInt(1000);
    const ValoresDoMes v = valoresdomes(b, t, 0, maio);
    SomasDo30 s = somasdo30(v, t, 0, maio, maio);
    EXPECT_EQ(s.r30232, Money::fromInt(920));
    EXPECT_EQ(s.r30247, Money::fromInt(80));
    EXPECT_EQ(s.r30183, Money::fromCents(1));
    EXPECT_EQ(s.r30168, Money::fromInt(3000)) << "cause not 0 and an FGTS base: the FGTS base";
    // The values are computed again after this change, because valoresdomes also reads the
    // worker's condition.
    t.funcon = 95;
    EXPECT_EQ(somasdo30(valoresdomes(b, t, 0, maio), t, 0, maio, maio).r30232, Money());
    // Kind 5 declares the 13th INSS base alone.
    TrabalhadorDoMes ativo = trabalhador();
    // The base still carries the 3.000,00 of the month, so the zero in r30168 shows that kind 5
    // ignores the ordinary bases rather than finding none.
    const SomasDo30 gps = somasdo30(valoresdomes(b, ativo, 5, maio), ativo, 5, maio, maio);
    EXPECT_EQ(gps.r30232, Money::fromInt(1000));
    EXPECT_EQ(gps.r30168, Money());
}

TEST(CompensacaoDoMes, TheOwnLineUnderCode115AndTheQuestionUnder150) {
    // The 10,00 comes out in r12174 as 1000 cents and the 700,00 in r12147 as 70000 cents, both
    // filled to 15 digits. The start month is kept as "05/2023" in the compensation and turned
    // round to "202305" in record 12.
    const LinhaPropria propria{Money::fromInt(10), Money::fromInt(2), Money::fromInt(700), maio};
    const CompensacaoDoMes c = compensacaodomes(115, propria);
    EXPECT_EQ(c.compensacao, Money::fromInt(700));
    EXPECT_EQ(c.inicio, "05/2023");
    // Under 150 the amount is not declared silently: the compensation is zero and avisodocodigo150
    // returns a question that quotes it. Under 115 it is the other way round, with the amount
    // declared and the question empty.
    EXPECT_EQ(compensacaodomes(150, propria).compensacao, Money());
    EXPECT_TRUE(avisodocodigo150(115, propria).isEmpty());
    const QString aviso = avisodocodigo150(150, propria);
    EXPECT_TRUE(aviso.startsWith("\nFOI LOCALIZADO UM VALOR DE R$ 700,00 A COMPENSAR"))
        << aviso.toStdString();
    ParametrosDoMes p;
    const auto r12 = registro12domes(empresa(), p, 115, c);
    EXPECT_EQ(r12->value("r12147"), "000000000070000");
    EXPECT_EQ(r12->value("r12162"), "202305");
    EXPECT_EQ(r12->value("r12174"), "000000000001000");
    // The compensation passed in still holds 700,00. Kind 3 overrides it, so the four amount
    // columns have to be full-width zeros and not blanks.
    p.esp = 3;
    const auto r12de13 = registro12domes(empresa(), p, 115, c);
    for (const char* coluna : {"r12147", "r12174", "r12189", "r12294"})
        EXPECT_EQ(r12de13->value(coluna), QString(15, u'0')) << coluna;
}

// Establishment 1 "11222333000181", FPAS 515, chart of cost centres 1 of one level: centre 1 own (kind
// 0), centre 2 own, centre 3 the taker "44555666000199" (kind 1), 4 a work of code 155, 5 a cooperative
// (211). Workers of 05/2023 in the monthly records with their bases of kind 1.
// The movements as "code date indicator" (indicator "_" when left to the table's default).
QStringList movimentos(const TrabalhadorDoMes& t, int esp, const QDate& competencia,
                       const QDate& competenciaatual, const CentroDoSefip& c = CentroDoSefip{}, int codigo = 115) {
    QStringList l;
    // A column that was never set and a column set to a blank are different results: the first
    // leaves the table's default in force and is shown as "_", the second overwrites it. Reading
    // the value alone would show both as empty, hence the contains check.
    for (const ColunasSefip& m :
         movimentosdomes(empresa(), t, c, codigo, "11222333000181", esp, competencia, competenciaatual))
        l << m.value("r32124").toString() + " " + m.value("r32126").toString() + " " +
                 (m.contains("r32134") ? m.value("r32134").toString() : QString("_"));
    return l;
}

TEST(MovimentosDoMes, LeavesAreWrittenInEveryMonthTheyLastIntoWithTheirReturns) {
    const QDate julho(2023, 7, 1), outubro(2023, 10, 1);
    struct Caso {
        const char* nome;
        AfastamentoDoMes afastamento;
        QDate competencia;
        QStringList esperado;
    };
    // A leave is reported in a competence it overlaps, and its return just in the month the return
    // falls in. Codes are padded to two characters, so "R" and "X" are followed by a pad and then
    // by the separator. The two spaces that end a text are the separator and the blank indicator.
    // Causes 5 and 6 share the return code Z5, while 4 returns with Z1 and 3 with Z4.
    const Caso casos[] = {
        {"maternity from June, in July", {QDate(2023, 6, 20), QDate(), 4}, julho, {"Q1 20062023  "}},
        {"maternity returning in October",
         {QDate(2023, 6, 20), QDate(2023, 10, 17), 4},
         outubro,
         {"Q1 20062023  ", "Z1 17102023  "}},
        {"military service and its return",
         {QDate(2023, 3, 1), QDate(2023, 7, 10), 3},
         julho,
         {"R  01032023  ", "Z4 10072023  "}},
        {"leave without pay and its return",
         {QDate(2023, 7, 3), QDate(2023, 7, 28), 6},
         julho,
         {"X  03072023  ", "Z5 28072023  "}},
        {"work accident", {QDate(2023, 7, 3), QDate(), 2}, julho, {"O1 03072023  "}},
        // Illness from 10/01 to 25/03: in February the start only, in March the start and the return.
        {"illness in February", {QDate(2023, 1, 10), QDate(2023, 3, 25), 5}, QDate(2023, 2, 1),
         {"P1 10012023  "}},
        {"illness in March", {QDate(2023, 1, 10), QDate(2023, 3, 25), 5}, QDate(2023, 3, 1),
         {"P1 10012023  ", "Z5 25032023  "}},
        {"ended before the competence", {QDate(2023, 1, 10), QDate(2023, 6, 30), 5}, julho, {}},
        {"starts after the competence", {QDate(2023, 8, 1), QDate(), 5}, julho, {}},
        {"cause 1 is no movement", {QDate(2023, 7, 3), QDate(), 1}, julho, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TrabalhadorDoMes t = trabalhador();
        t.afastamentos << c.afastamento;
        EXPECT_EQ(movimentos(t, 0, c.competencia, c.competencia), c.esperado);
    }
    // Kinds 0 to 4 only, and only the categories that declare movements.
    TrabalhadorDoMes t = trabalhador();
    t.afastamentos << AfastamentoDoMes{QDate(2023, 6, 20), QDate(), 4};
    // Kind 4 still gives the movement of the maternity leave and kind 5 gives none, which marks
    // the boundary. The category is then changed under kind 0, so that the empty result has one
    // cause.
    EXPECT_EQ(movimentos(t, 4, julho, julho).size(), 1);
    EXPECT_TRUE(movimentos(t, 5, julho, julho).isEmpty());
    t.funcat = 13;
    EXPECT_TRUE(movimentos(t, 0, julho, julho).isEmpty());
}

TEST(MovimentosDoMes, TransfersInAndOut) {
    TrabalhadorDoMes t = trabalhador();
    t.funcon = 9;
    t.fundte = QDate(2023, 8, 1);
    // A transfer in is written in the month of fundte alone, under its own date; by September it
    // is gone. The "_" shows that the indicator is left unset.
    EXPECT_EQ(movimentos(t, 0, QDate(2023, 8, 1), QDate(2023, 8, 1)), QStringList({"N3 01082023 _"}));
    EXPECT_TRUE(movimentos(t, 0, QDate(2023, 9, 1), QDate(2023, 9, 1)).isEmpty());
    t.funcon = 8;
    t.fundtr = QDate(2023, 5, 1);
    // The movement out carries the day before fundtr: 1 May becomes 30 April. It still belongs to
    // the competence of May, so its date lies outside the month that declares it.
    EXPECT_EQ(movimentos(t, 0, maio, maio), QStringList({"N2 30042023 _"}));
}

TEST(MovimentosDoMes, TheTerminationCodesAndTheirIndicators) {
    // The arguments are the cause, the mark multafgts, the category and the mark resfpd. With
    // cause 1 the fine mark wins over the category (I5 for 6 and for 1); without it, category 6
    // gives I4 and category 1 gives I1. The mark resfpd wins over the cause: cause 4 gives U1
    // without it and "L " with it. Single-letter codes keep a trailing blank, and causes 11 and 12
    // give an empty text.
    EXPECT_EQ(codigodedesligamento(1, 1, 6, 0), "I5") << "whatever the category";
    EXPECT_EQ(codigodedesligamento(1, 1, 1, 0), "I5");
    EXPECT_EQ(codigodedesligamento(1, 0, 6, 0), "I4");
    EXPECT_EQ(codigodedesligamento(1, 0, 1, 0), "I1");
    EXPECT_EQ(codigodedesligamento(8, 0, 1, 0), "I1");
    EXPECT_EQ(codigodedesligamento(10, 0, 1, 0), "I2");
    EXPECT_EQ(codigodedesligamento(6, 0, 1, 0), "I3");
    EXPECT_EQ(codigodedesligamento(7, 0, 1, 0), "I3");
    EXPECT_EQ(codigodedesligamento(3, 0, 1, 0), "J ");
    EXPECT_EQ(codigodedesligamento(9, 0, 1, 0), "J ");
    EXPECT_EQ(codigodedesligamento(2, 0, 1, 0), "K ");
    EXPECT_EQ(codigodedesligamento(4, 0, 1, 0), "U1");
    EXPECT_EQ(codigodedesligamento(5, 0, 1, 0), "S2");
    EXPECT_EQ(codigodedesligamento(0, 0, 1, 0), "H ");
    EXPECT_EQ(codigodedesligamento(4, 0, 1, 1), "L ");
    EXPECT_EQ(codigodedesligamento(11, 0, 1, 0), "") << "no code of its own, none taken from elsewhere";
    EXPECT_EQ(codigodedesligamento(12, 0, 1, 0), "");

    struct Caso {
        const char* nome;
        int esp, funcat, rescau, multafgts, resfpd, funcon;
        QDate resafa;
        Money decimoterceiro;
        QString esperado;
    };
    const QDate dia(2023, 5, 15);
    // The expected text ends with the indicator. The dismissals give "S" for categories 1, 3 and 6
    // and "N" for category 2, while retirement, death and just cause leave it blank. Under kind 3
    // an amount of 13th items above zero turns the "S" of category 1 into "N". The last two cases
    // expect no movement at all: one ended outside the competence, the other has a cause without a
    // code.
    const Caso casos[] = {
        {"dismissal, category 1", 0, 1, 1, 0, 0, 83, dia, {}, "I1 15052023 S"},
        {"dismissal, category 3", 1, 3, 1, 0, 0, 99, dia, {}, "I1 15052023 S"},
        {"dismissal, category 2", 2, 2, 1, 0, 0, 83, dia, {}, "I1 15052023 N"},
        {"agreement, category 6", 0, 6, 1, 1, 0, 83, dia, {}, "I5 15052023 S"},
        {"retirement", 0, 1, 4, 0, 0, 83, dia, {}, "U1 15052023  "},
        {"death", 0, 1, 5, 0, 0, 83, dia, {}, "S2 15052023  "},
        {"just cause", 0, 1, 0, 0, 0, 83, dia, {}, "H  15052023  "},
        {"resfpd", 0, 1, 3, 0, 1, 83, dia, {}, "L  15052023 S"},
        {"kind 3 with 13th items", 3, 1, 1, 0, 0, 83, dia, Money::fromInt(100), "I1 15052023 N"},
        {"kind 4 without 13th items", 4, 1, 1, 1, 0, 83, dia, {}, "I5 15052023 S"},
        {"kind 3, not a dismissal", 3, 1, 3, 0, 0, 83, dia, {}, "J  15052023  "},
        {"terminated in another month", 0, 1, 1, 0, 0, 83, QDate(2023, 4, 30), {}, ""},
        {"cause 11", 0, 1, 11, 0, 0, 83, dia, {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TrabalhadorDoMes t = trabalhador();
        t.funcat = c.funcat, t.rescau = c.rescau, t.multafgts = c.multafgts, t.resfpd = c.resfpd;
        t.funcon = c.funcon, t.resafa = c.resafa, t.decimoterceiro = c.decimoterceiro;
        // Joining with a bar lets one comparison cover the number of movements as well: a second
        // one would add a bar, and an empty list gives the empty text.
        EXPECT_EQ(movimentos(t, c.esp, maio, maio).join("|"), c.esperado);
    }
}

TEST(MovimentosDoMes, TheNextMonthsTerminationAndTheComplementaryOne) {
    TrabalhadorDoMes t = trabalhador();
    // The termination is dated 10 June and the competence is May. It is declared ahead of its
    // month under its real date, provided that resfma is set.
    t.funcon = 83, t.rescau = 1, t.resafa = QDate(2023, 6, 10);
    EXPECT_TRUE(movimentos(t, 0, maio, maio).isEmpty()) << "without resfma";
    t.resfma = 1;
    EXPECT_EQ(movimentos(t, 0, maio, maio), QStringList({"I1 10062023 S"}));
    t.rescau = 3;
    EXPECT_EQ(movimentos(t, 0, maio, maio), QStringList({"J  10062023  "}));

    // Condition 95: its own code when terminated in the month before the current competence, else "V3".
    TrabalhadorDoMes c = trabalhador();
    c.funcon = 95, c.rescau = 1, c.resafa = QDate(2023, 4, 20);
    EXPECT_EQ(movimentos(c, 0, maio, maio), QStringList({"I1 20042023 S"}));
    // The termination and the competence are unchanged; moving the current competence from May to
    // July is enough to turn I1 into V3. The two dates have to be passed apart for this rule to
    // work.
    EXPECT_EQ(movimentos(c, 0, maio, QDate(2023, 7, 1)), QStringList({"V3 20042023 C"}));
    // The indicator of V3 depends on the cause: these four give "C" and the eight in the next loop
    // leave it blank. Cause 11, which has no termination code of its own, still gets V3 here.
    for (int causa : {0, 1, 8, 11}) {
        c.rescau = causa;
        EXPECT_EQ(movimentos(c, 0, maio, QDate(2023, 7, 1)), QStringList({"V3 20042023 C"})) << causa;
    }
    for (int causa : {2, 3, 4, 5, 6, 7, 9, 10}) {
        c.rescau = causa;
        EXPECT_EQ(movimentos(c, 1, maio, QDate(2023, 7, 1)), QStringList({"V3 20042023  "})) << causa;
    }
    // Cause 1 gave "C" under kind 0, so the blank expected under kind 3 comes from the kind and
    // not from the cause.
    c.rescau = 1;
    EXPECT_EQ(movimentos(c, 3, maio, QDate(2023, 7, 1)), QStringList({"V3 20042023  "})) << "kinds 3 and 4";
}

TEST(MovimentosDoMes, TheTakersColumnsByKindAndCode) {
    TrabalhadorDoMes t = trabalhador();
    t.funcat = 2;
    // The start and the return lie in the same month, so one leave gives two movements: m[0] is
    // the start and m[1] the return. Their order is relied on below.
    t.afastamentos << AfastamentoDoMes{QDate(2023, 5, 2), QDate(2023, 5, 20), 5};
    CentroDoSefip taker;
    taker.pcccod = 3, taker.tomtip = 1;
    auto m = movimentosdomes(empresa(), t, taker, 150, "44555666000199", 0, maio, maio);
    // ASSERT rather than EXPECT, because the lines below index the list.
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].value("r32018").toString() + m[0].value("r32019").toString(), "144555666000199");
    EXPECT_EQ(m[0].value("r32044").toString(), "") << "no admission date for category 2";
    CentroDoSefip obra;
    obra.pcccod = 5, obra.tomtip = 5;
    // Under 211 the two movements of one leave differ: the start leaves the taker's columns blank
    // and the return fills them. Under 150 above, the start already named the taker.
    m = movimentosdomes(empresa(), t, obra, 211, "66777888000177", 0, maio, maio);
    EXPECT_EQ(m[0].value("r32018").toString() + m[0].value("r32019").toString(), "") << "a start under 211";
    EXPECT_EQ(m[1].value("r32018").toString() + m[1].value("r32019").toString(), "166777888000177");
    m = movimentosdomes(empresa(), t, CentroDoSefip{}, 115, "11222333000181", 0, maio, maio);
    EXPECT_EQ(m[0].value("r32018").toString() + m[0].value("r32019").toString(), "");
    // The centre is the establishment's own in both calls. Code 115 names no taker, while 150
    // needs one and puts the establishment itself there, with type 1 in front of its registration.
    m = movimentosdomes(empresa(), t, CentroDoSefip{}, 150, "11222333000181", 0, maio, maio);
    EXPECT_EQ(m[0].value("r32018").toString() + m[0].value("r32019").toString(), "111222333000181");
}

// GoogleTest builds a new object for each test, so every test has its own TempDatabase and its own
// list of questions. Rows are prepared and read back through db, while the code under test works
// on conexao; this keeps the test's own queries out of conexao's transaction count.
class SefipDoMesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Employer(1).insert(db);
        Establishment(1, 1)
            .name("ALFA COMERCIO LTDA")
            .cnpj("11222333000181")
            .kind(0)
            .costCentres(1)
            .set("empcfp", "515")
            .set("empcte", "0115")
            .set("empcpg", "2100")
            .literal("emppat", "3")
            .set("empcdf", 1)
            .insert(db);
        db.exec("insert into cc0 (cc0cod, cc0niv) values (1, 1)");
        centro(1, 0, "");
        centro(2, 0, "");
        centro(3, 1, "44555666000199");
        centro(4, 2, "55666777000188");
        centro(5, 5, "66777888000177");
        // Opened after the basic rows are written, with the settings of the temporary database, so
        // both connections look at the same data.
        conexao.open(db.settings());
    }
    // A test may end with a transaction still open on conexao, for instance after a refused
    // assembly, so it is rolled back before the connection closes.
    void TearDown() override {
        conexao.rollback();
        conexao.close();
    }
    // The kind of the centre decides the code its workers are declared under: 1 gives 150, 2 gives
    // 155 and 5 gives 211. The payment code 2208 is given to all five centres, so a blank r20194
    // in a test comes from the assembly and not from missing data. The marker %1 stands twice in
    // the text, and QString::arg fills both.
    void centro(int cod, int tomtip, const QString& tommat) {
        db.exec(
            QString("insert into pcc (pccemp, pcccod, pccnom, pccniv, tomtip, tommat, tomgps) values (1, %1, "
                    "'CENTRO %1', 1, %2, '%3', '2208')")
                .arg(cod)
                .arg(tomtip)
                .arg(tommat));
    }
    // Writes the registration and also the worker's row of May 2023 in dme. The condition goes to
    // dme alone, so a test that needs a termination sets its date and cause on fun afterwards. The
    // cost centre in dme is 1; the declared code follows the centre given to base() instead.
    void trabalhador(int cod, const QString& pis = "12071234567", int condicao = 0, int vem = 5) {
        Worker(1, cod)
            .employer(1)
            .name(QString("TRABALHADOR %1").arg(cod))
            .pis(pis)
            .admitted(QDate(2020, 2, 3))
            .set("funvem", vem)
            .insert(db);
        db.exec(
            QString(
                "insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funtfu, funafp, "
                "funrpp, resrcc, funcon, funpcc) values (1, %1, '2023-05-01', 'TRABALHADOR %1', 1, "
                "'2020-02-03', '411005', 0, 1, 0, 0, %2, 1)")
                .arg(cod)
                .arg(condicao));
    }
    // The marker %4 is used twice, so the INSS and FGTS bases are equal; a test that needs them to
    // differ inserts its own rows. Calling it twice for one worker with different centres gives
    // two rows, which the assembly has to bring together.
    void base(int cod, int centro, const char* binss, const char* vinss = "0", const char* sfamilia = "0",
              int esp = 1) {
        db.exec(QString("insert into basefgts (funemp, funcod, funmac, funesp, funpcc, binss, bfgts, vinss, "
                        "sfamilia) values (1, %1, '2023-05-01', %2, %3, %4, %4, %5, %6)")
                    .arg(cod)
                    .arg(esp)
                    .arg(centro)
                    .arg(binss, vinss, sfamilia));
    }
    // Returns what the assembly returns: false both when there is nobody to declare and when the
    // question is answered with no. The recusado flag tells the two apart.
    bool montar(ParametrosDoMes p = ParametrosDoMes{}, std::function<bool(const QString&)> confirmar = {},
                bool* recusado = nullptr) {
        // A default ParametrosDoMes has no FPAS, and the run needs one. A test for another FPAS
        // sets p.fpa first and is left alone here.
        if (p.fpa == "000") p.fpa = "515";
        if (!confirmar)
            confirmar = [this](const QString& t) {
                perguntas << t;
                return true;
            };
        return montarempresadomes(conexao, 1, p, maio, maio, confirmar, {}, recusado);
    }
    // Returns a single value, which is why the queries below glue columns with || and rows with
    // list(). The rows are sorted in an inner select so that the joined text has a fixed order.
    std::string sql(const QString& s) { return db.scalar(s).toStdString(); }
    TempDatabase db;
    Connection conexao{"sefipdomes"};
    QStringList perguntas;
};

TEST_F(SefipDoMesTest, OpeningAddsTheMonthsRowsAndLeavesTheBasesAlone) {
    // Establishment 2 belongs to the employer and must join the list. Number 3 has empgam at 0 and
    // number 4 has no employer; neither may get a row in son.
    Establishment(1, 2).name("BETA").cnpj("99888777000166").insert(db);
    Establishment(1, 3).name("GAMA").set("empgam", 0).insert(db);
    Establishment(0, 4).name("SEM EMPREGADOR").insert(db);
    trabalhador(1);
    base(1, 1, "-50");
    abrirsefipdomes(conexao, maio);
    EXPECT_EQ(sql("select list(empresa || ':' || sefip) from (select * from son order by empresa)"),
              "1:1,2:1");
    EXPECT_EQ(sql("select binss from basefgts"), "-50") << "the bases are the calculation's, untouched";
    // A mark of 2 takes the establishment out of empresasdosefip without deleting its row, so
    // marcartodasasempresas can bring it back below.
    db.exec("update son set sefip = 2 where empresa = 2");
    const auto lista = empresasdosefip(conexao, maio);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].empnom, "ALFA COMERCIO LTDA");
    EXPECT_EQ(fpasdaempresa(conexao, 1, maio), QStringList{"515"});
    marcartodasasempresas(conexao, maio, true);
    EXPECT_EQ(sql("select list(sefip) from son"), "1,1") << "the establishments left out join the list";
}

TEST_F(SefipDoMesTest, TheOwnWorkerInOneRowOverItsTwoCentres) {
    trabalhador(1);
    base(1, 1, "1000", "100", "50");
    // The two centres are both the establishment's own, so they fall under one code and
    // registration: 1000 + 2000 gives 3000.00 and 100 + 200 gives 300.00 in a single record 30.
    // The family allowance of 50 goes to record 10.
    base(1, 2, "2000", "200");
    EXPECT_TRUE(montar());
    EXPECT_EQ(sql("select count(*) from r30"), "1");
    EXPECT_EQ(
        sql("select r30rec || '|' || r30cgc || '|' || r30168 || '|' || r30202 || '|' || r30200 from r30"),
        "115|11222333000181|3000.00|300.00|05");
    EXPECT_EQ(sql("select r10sfa from r10"), "50");
    // Three columns read as one: RAT "30", FPAS "515" and code "0115".
    EXPECT_EQ(sql("select r10215 || r10219 || r10222 from r10"), "305150115");
    EXPECT_EQ(sql("select list(codigo) from guiafgts"), "115");
    EXPECT_EQ(sql("select fgts115 || fgts150 from fgts"), "10");
    EXPECT_EQ(sql("select count(*) from r90"), "1");
    EXPECT_EQ(sql("select r20019 || '|' || r20194 || '|' from r20"), "11222333000181|    |");
}

TEST_F(SefipDoMesTest, TheAssemblyReadsTheMonthInOneTransactionWhateverItsWorkers) {
    // Each read before the first write used to begin the write's transaction anew (five per worker);
    // the whole assembly, reads and writes, is one transaction for 2 workers as for 20.
    int cadastrados = 0;
    const auto transacoesdamontagem = [&](int trabalhadores) {
        // The argument is the total wanted, not the number to add: the second call finds 2 workers
        // and inserts numbers 3 to 20. The number is filled to two digits so that each PIS has 11
        // digits and differs from the others.
        for (int cod = cadastrados + 1; cod <= trabalhadores; ++cod, ++cadastrados) {
            trabalhador(cod, QString("120712345%1").arg(cod, 2, 10, QChar('0')));
            base(cod, 1, "1000", "75");
        }
        // Read after the inserts and just before the assembly, so the difference covers montar()
        // alone; the checks in between use db. The second assembly expects 20 rows and 20000 in
        // all, which also shows that the rows of the first run are replaced and not added to.
        const quint64 antes = conexao.transactionsStarted();
        EXPECT_TRUE(montar());
        EXPECT_EQ(sql("select count(*) from r30"), std::to_string(trabalhadores));
        EXPECT_EQ(sql("select sum(r30168) from r30"), std::to_string(trabalhadores * 1000));
        return conexao.transactionsStarted() - antes;
    };
    EXPECT_EQ(transacoesdamontagem(2), 1u);
    EXPECT_EQ(transacoesdamontagem(20), 1u);
}

// The vacation enjoyed in the month is remuneration of the month: 15 days of May 2023 paid on their
// own calculation (kind 3), 800.00 and the third 266.67, 80.00 withheld; the month's payroll 800.00,
// 65.23 withheld, its FGTS base 1,866.67 with the vacation. Record 30 declares 1,866.67 and the 145.23
// withheld in the month.
TEST_F(SefipDoMesTest, TheVacationEnjoyedInTheMonthIsInItsRemuneration) {
    trabalhador(1);
    // Written without base() because the two bases differ. The FGTS base already includes the
    // vacation (800 + 1066.67 = 1866.67) while the INSS base does not, so simply adding the
    // vacation to both would count it twice in the FGTS.
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, funpcc, binss, bfgts, vinss) values "
            "(1, 1, '2023-05-01', 1, 1, 800, 1866.67, 65.23)");
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, funpcc, binss, bfgts, vinss) values "
            "(1, 1, '2023-05-01', 3, 1, 1066.67, 1066.67, 80)");
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (1, 9, 'FERIAS', 1)");
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (1, 37, '1/3 DE FERIAS', 1)");
    // The amounts stay text, so they reach the SQL exactly as written and do not pass through a
    // floating-point number.
    for (const auto& [item, valor] : {std::pair{9, "800"}, {37, "266.67"}, {5001, "80"}})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2023-05-01', "
                        "3, %1, %2)")
                    .arg(item)
                    .arg(valor));
    EXPECT_TRUE(montar());
    EXPECT_EQ(sql("select r30168 || '|' || r30202 from r30"), "1866.67|145.23");
}

TEST_F(SefipDoMesTest, ATakerOfCode150TakesTheOwnWorkersAndTheGuideKeeps150Alone) {
    trabalhador(1);
    // The worker's dme row names centre 1, but the base lies on centre 3, and the base decides:
    // records 20 and 30 come out under the taker with code 150.
    base(1, 3, "1500");
    EXPECT_TRUE(montar());
    EXPECT_EQ(sql("select r20rec || '|' || r20cgc || '|' || r20018 || '|' || r20019 || '|' || r20194 || '|' "
                  "from r20"),
              "150|44555666000199|1|44555666000199|    |");
    EXPECT_EQ(sql("select r30rec || '|' || r30cgc || '|' || r30018 || r30019 from r30"),
              "150|44555666000199|144555666000199");
    // An own worker would be declared under 115, as in the tests without a taker. Once a taker of
    // 150 is present, this worker moves to 150 as well, with the establishment standing as its own
    // taker. The guide then lists 150 alone, although both marks in fgts are set.
    trabalhador(2, "12071234568");
    base(2, 1, "2000");
    EXPECT_TRUE(montar());
    EXPECT_EQ(sql("select list(codigo) from guiafgts"), "150");
    EXPECT_EQ(sql("select fgts115 || fgts150 from fgts"), "11");
    EXPECT_EQ(sql("select list(r20rec || ':' || r20cgc) from (select * from r20 order by r20cgc)"),
              "150:11222333000181,150:44555666000199");
    EXPECT_EQ(sql("select r30rec || r30018 || r30019 from r30 where r30cod = 2"), "150111222333000181");
}

TEST_F(SefipDoMesTest, TheRetentionOf155TheInvoicesOf211AndZerosInThe13th) {
    trabalhador(1);
    base(1, 4, "1500");
    trabalhador(2, "12071234568");
    base(2, 5, "1000");
    // The amounts come from cnf, not from the workers' bases: 450 retained gives 45000 cents in
    // r20243 of code 155, and 8000 invoiced gives 800000 cents in r20258 of code 211.
    db.exec(
        "insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvrn, cnfvbn) values (1, '2023-05-01', "
        "'55666777000188', 4, 2, 450, 0)");
    db.exec(
        "insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvrn, cnfvbn) values (1, '2023-05-01', "
        "'66777888000177', 5, 5, 0, 8000)");
    EXPECT_TRUE(montar());
    EXPECT_EQ(sql("select r20243 || '|' || r20194 from r20 where r20rec = 155"), "000000000045000|2208");
    EXPECT_EQ(sql("select trim(r20258) from r20 where r20rec = 211"), "000000000800000");
    // The first instalment of the 13th: the same takers, zeros in the guide amounts.
    db.exec("update basefgts set funesp = 5, bfgts13 = binss, binss13 = binss");
    ParametrosDoMes p;
    p.esp = 3;
    EXPECT_TRUE(montar(p));
    EXPECT_EQ(sql("select list(r20243 || r20258) from r20 where r20esp = 3"),
              (QString(30, u'0') + "," + QString(30, u'0')).toStdString());
    EXPECT_EQ(sql("select r12174 || r12189 || r12294 from r12 where r12esp = 3"),
              QString(45, u'0').toStdString());
}

TEST_F(SefipDoMesTest, AShortRegistrationKeepsItsCompensation) {
    // A work registered by CEI (12 digits): records 20 and 21 carry the same zero-filled registration, so
    // the guide finds record 21 and writes the compensation.
    db.exec("update pcc set tommat = '123456789012', tomcad = 1 where pcccod = 4");
    trabalhador(1);
    base(1, 4, "1500");
    db.exec(
        "insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco, cnfvia) values (1, '2023-05-01', "
        "'123456789012', 4, 2, 120, 30)");
    EXPECT_TRUE(montar());
    EXPECT_EQ(sql("select r20019 || '|' || r21019 from r20 join r21 on r21cgc = r20cgc"),
              "00123456789012|00123456789012");
    EXPECT_EQ(sql("select r21054 || '|' || r21069 || '|' || r21081 from r21"),
              "000000000012000|202305|000000000003000");
}

TEST_F(SefipDoMesTest, EachFpasKeepsItsOwnCodes) {
    // Centre 2 is of FPAS 639: its worker is declared in the run of 639, the other in that of 515; both
    // runs have code 115, and neither takes the other's.
    db.exec("update pcc set tomcfp = '639', pcccta = '2' where pcccod = 2");
    trabalhador(1);
    base(1, 1, "1000");
    trabalhador(2, "12071234568");
    db.exec("update dme set funpcc = 2, functa = '2' where dmecod = 2");
    base(2, 2, "2000");
    EXPECT_EQ(fpasdaempresa(conexao, 1, maio), QStringList({"515", "639"}));
    EXPECT_TRUE(montar());
    ParametrosDoMes outro;
    // The second run shares the establishment, competence, kind and code with the first and
    // differs in the FPAS alone. The FPAS is therefore part of the key that decides which rows a
    // run replaces.
    outro.fpa = "639";
    EXPECT_TRUE(montar(outro));
    EXPECT_EQ(sql("select list(guiafpa || ':' || codigo) from (select * from guiafgts order by guiafpa)"),
              "515:115,639:115");
    EXPECT_EQ(sql("select r30cod || ':' || r30168 from r30 where r30fpa = '639'"), "2:2000.00");
    EXPECT_EQ(sql("select r30cod || ':' || r30168 from r30 where r30fpa = '515'"), "1:1000.00");
}

TEST_F(SefipDoMesTest, RecordTwelveTakesTheCompensationOfThisRunsCode) {
    // The first run of the key already declares the own line's compensation under code 115.
    trabalhador(1);
    base(1, 1, "1000");
    // The own line of cnf is the one with centre 0, kind 0 and the establishment's registration.
    // With nothing but own workers the code is 115, so its 700 go straight to record 12, and May
    // is both the first and the last month.
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2023-05-01', "
            "'11222333000181', 0, 0, 700)");
    EXPECT_TRUE(montar());
    EXPECT_EQ(sql("select r12147 || '|' || r12162 || '|' || r12168 from r12"),
              "000000000070000|202305|202305");
}

TEST_F(SefipDoMesTest, WithoutWorkersTheEstablishmentLeavesTheList) {
    // The month is opened first so that son has a row to mark. The failed assembly then changes
    // that mark from 1 to 2, which is what removes the establishment from the list.
    abrirsefipdomes(conexao, maio);
    EXPECT_FALSE(montar());
    EXPECT_EQ(sql("select sefip from son where empresa = 1"), "2");
    EXPECT_TRUE(empresasdosefip(conexao, maio).isEmpty());
    EXPECT_EQ(sql("select count(*) from r10"), "1") << "records 00 and 10 are written all the same";
}

TEST_F(SefipDoMesTest, ACompensationOnTheOwnLineUnder150AsksAndNoLeavesNothing) {
    trabalhador(1);
    base(1, 3, "1500");
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2023-05-01', "
            "'11222333000181', 0, 0, 700)");
    EXPECT_TRUE(montar());
    // The question is asked once per run, and answering yes lets the run finish under 150.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].contains("700,00"));
    bool recusado = false;
    // The first run has already written its rows. After a no they are gone too, so a refusal means
    // that nothing is declared for this key, not that the earlier result stays.
    EXPECT_FALSE(montar(
        {}, [](const QString&) { return false; }, &recusado));
    EXPECT_TRUE(recusado);
    EXPECT_EQ(sql("select count(*) from r30"), "0");
    EXPECT_EQ(sql("select count(*) from r10"), "0");
}

TEST_F(SefipDoMesTest, ARefusedValueLeavesTheEstablishmentAsItWas) {
    trabalhador(1);
    base(1, 1, "1000");
    EXPECT_TRUE(montar());
    // A phone of nine digits does not fit the header: the run is refused before anything changes, and
    // the first run's rows stay.
    db.exec("update emp set empddd = '11', empfon = '987654321'");
    // The bases are doubled so that the 1000 read below can only come from the first run.
    db.exec("update basefgts set binss = 2000, bfgts = 2000");
    EXPECT_THROW(montar(), SefipError);
    // The refused run may have left its transaction open on conexao, so it is ended before the
    // tables are read.
    conexao.rollback();
    EXPECT_EQ(sql("select r30168 from r30"), "1000");
    EXPECT_EQ(sql("select count(*) from r10"), "1");
}

TEST_F(SefipDoMesTest, TheMarksOfCentresWorkersAndComplementaryTerminations) {
    // Gives the establishment its row in son, which the last steps of the test switch off and on
    // again.
    abrirsefipdomes(conexao, maio);
    trabalhador(1);
    base(1, 3, "1000");
    // Each worker stands for one rule: the first is ordinary, the second has a blank PIS, the
    // third is a complementary termination (condition 95).
    trabalhador(2, "  ");
    base(2, 3, "1000");
    trabalhador(3, "12071234569", 95);
    base(3, 3, "1000");
    EXPECT_TRUE(montar());
    // Establishment, competence, kind and FPAS: together with the code and the registration they
    // pick the rows to mark.
    const ChaveDoMes k{1, maio, 0, "515"};
    // Flips one worker's mark and leaves the other two alone, so the three differ before the
    // centre is marked.
    marcartrabalhador(conexao, k, 150, "44555666000199", 1);
    EXPECT_EQ(sql("select list(r30son) from (select * from r30 order by r30cod)"), "0,1,1");
    // Flips the centre and gives its new mark to all its workers, overwriting marks set one by
    // one. The second call therefore ends at 1,1,1 and does not restore the 0,1,1 from before.
    marcarcentro(conexao, k, 150, "44555666000199");
    EXPECT_EQ(
        sql("select r20son || '|' || list(r30son) from r20 join r30 on r30cgc = r20cgc group by r20son"),
        "0|0,0,0");
    marcarcentro(conexao, k, 150, "44555666000199");
    EXPECT_EQ(
        sql("select r20son || '|' || list(r30son) from r20 join r30 on r30cgc = r20cgc group by r20son"),
        "1|1,1,1");
    desmarcarsempis(conexao, k, 150, "44555666000199");
    EXPECT_EQ(sql("select list(r30cod) from r30 where r30son = 0"), "2");
    marcartodososcentros(conexao, k, 150, false);
    // With the establishment switched off, marking the complementary terminations does nothing.
    // marcarempresa switches it on again, and the same call then marks worker 3 alone.
    db.exec("update son set sefip = 0");
    marcarcomplementares(conexao, 1, maio, true);
    EXPECT_EQ(sql("select count(*) from r30 where r30son = 1"), "0") << "the establishment shows NÃO";
    marcarempresa(conexao, 1, maio);
    marcarcomplementares(conexao, 1, maio, true);
    EXPECT_EQ(sql("select list(r30cod) from r30 where r30son = 1"), "3");
}

TEST_F(SefipDoMesTest, TheMaternityLeaveUnderATakerIsRecord32ByteForByte) {
    // MARIA DA SILVA, admitted 02/03/2015, category 1, on maternity leave from 20/06/2023 under the taker
    // 44555666000199 (code 150): in 07/2023 her record 32 "Q1" 20062023, then the return in 10/2023.
    const QDate julho(2023, 7, 1);
    // The helpers of the fixture write rows of May, so the July rows are inserted by hand. The dme
    // row names the taker's centre 3, and the leave has no return date yet.
    Worker(1, 7).employer(1).name("MARIA DA SILVA").pis("12071234567").admitted(QDate(2015, 3, 2)).insert(db);
    db.exec("insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funtfu, funafp, funrpp, "
            "resrcc, funcon, funpcc) values (1, 7, '2023-07-01', 'MARIA DA SILVA', 1, '2015-03-02', '411005', 0, "
            "1, 0, 0, 4, 3)");
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, funpcc, binss, bfgts, salmat) values (1, 7, "
            "'2023-07-01', 1, 3, 2500, 2500, 2500)");
    db.exec("insert into faf (funemp, funcod, funafa, funcau) values (1, 7, '2023-06-20', 4)");
    ParametrosDoMes p;
    // This call does not go through montar(), which would have filled in the FPAS.
    p.fpa = "515";
    EXPECT_TRUE(montarempresadomes(conexao, 1, p, julho, julho, [](const QString&) { return true; }));
    EXPECT_EQ(sql("select r32rec || '|' || r32cgc || '|' || r32cod || '|' || r32124 || r32126 from r32"),
              "150|44555666000199|7|Q120062023");

    const auto e = lerestabelecimentosefip(conexao, 1, julho, 0, "515", 150);
    // These checks guard the nested indexing below: a missing taker, worker or movement ends the
    // test instead of reading past a list.
    ASSERT_TRUE(e);
    ASSERT_EQ(e->tomadores.size(), 1);
    ASSERT_EQ(e->tomadores[0].trabalhadores.size(), 1);
    ASSERT_EQ(e->tomadores[0].trabalhadores[0].movimentos.size(), 1);
    // The widths add up to the record length: 2 + 1 + 14 + 1 + 14 + 11 + 8 + 2 + 70 + 2 + 8 + 1 +
    // 225 + 1 = 360. The name is filled with blanks on the right, and the single blank after the
    // date is the indicator. Changing one field's width moves all the fields after it.
    const QString esperado = "32" "1" "11222333000181" "1" "44555666000199" "12071234567" "02032015" "01" +
                             QString("MARIA DA SILVA").leftJustified(70) + "Q1" "20062023" " " +
                             QString(225, u' ') + "*";
    EXPECT_EQ(registro32(e->tomadores[0].trabalhadores[0].movimentos[0], 150), esperado);
    EXPECT_EQ(esperado.size(), 360);

    // Back on 17/10/2023: the October preparation gives the start again and the return.
    const QDate outubro(2023, 10, 1);
    // The leave keeps its one row and just gains a return date, so both October movements come
    // from the same faf row.
    db.exec("update faf set funret = '2023-10-17'");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funtfu, funafp, funrpp, "
            "resrcc, funcon, funpcc) values (1, 7, '2023-10-01', 'MARIA DA SILVA', 1, '2015-03-02', '411005', 0, "
            "1, 0, 0, 0, 3)");
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, funpcc, binss, bfgts) values (1, 7, "
            "'2023-10-01', 1, 3, 1000, 1000)");
    EXPECT_TRUE(montarempresadomes(conexao, 1, p, outubro, outubro, [](const QString&) { return true; }));
    // The July row is still in r32, so the month has to be filtered. The brackets make the blank
    // indicator visible.
    EXPECT_EQ(sql("select list(r32124 || r32126 || '[' || r32134 || ']', ',') from (select * from r32 where "
                  "r32mac = '2023-10-01' order by r32124)"),
              "Q120062023[ ],Z117102023[ ]");
}

TEST_F(SefipDoMesTest, KindsThreeAndFourReadTheThirteenthItemsForTheIndicator) {
    // Dismissed 15/05/2023 without just cause: "I1" with "N" when the 13th items 9015/9016 of kinds 5 and 6
    // sum 300,00 above 0 in May, "S" without them.
    trabalhador(1, "12071234567", 99);
    // The date and cause of the termination are read from the registration, while the condition
    // comes from the month's dme row; the movement needs both.
    db.exec("update fun set resafa = '2023-05-15', rescau = 1, ativo = 1 where funcod = 1");
    db.exec("update dme set funcon = 99 where dmecod = 1");
    // Kind 3 reads calculation 5, and the next line fills the 13th bases it looks for. Without
    // them the worker would not be declared and there would be no movement.
    base(1, 1, "1000", "0", "0", 5);
    db.exec("update basefgts set bfgts13 = binss, binss13 = binss");
    ParametrosDoMes p;
    p.esp = 3;
    EXPECT_TRUE(montar(p));
    EXPECT_EQ(sql("select r32124 || r32126 || r32134 from r32"), "I115052023S");
    // One 13th item of 300 in May is the only change between the two runs. The second run reads
    // cal again and replaces the movement, turning the indicator from S to N.
    db.exec("insert into cal (calemp, calcod, calmac, calpro, calesp, calval) values (1, 1, '2023-05-01', 9015, "
            "5, 300)");
    EXPECT_TRUE(montar(p));
    EXPECT_EQ(sql("select r32124 || r32126 || r32134 from r32"), "I115052023N");
}

TEST(FapDoSefip, TheLineOfAnEstablishment) {
    // The line begins with the registration's kind plus one, followed by the digits filled to 14
    // and the factor with two decimals and a comma. Punctuation in the registration is dropped.
    // 1,7321 is shown as 1,73, and 1234,565 rounds its half up to 1.234,57 with a point for the
    // thousands.
    EXPECT_EQ(linhadofap(0, "11222333000181", *Money::parse(u"1,7321")), "1" "11222333000181" "1,73");
    EXPECT_EQ(linhadofap(1, "123456789012", *Money::parse(u"0,5")), "2" "00123456789012" "0,50");
    EXPECT_EQ(linhadofap(2, "12345678909", Money()), "3" "00012345678909" "0,00");
    EXPECT_EQ(linhadofap(0, "11.222.333/0001-81", *Money::parse(u"1234,565")), "1" "11222333000181" "1.234,57");
}

TEST_F(SefipDoMesTest, TheFactorOfAnotherCompetenceAndTheWorksBalance) {
    // The current competence reads the factor on emp and another one reads its efm row. A past
    // month without such a row gives zero and does not borrow the current factor.
    db.exec("update emp set empfap = 1.7321 where empcod = 1");
    db.exec("insert into efm (empcod, empmac, empfap) values (1, '2023-04-01', 2.1)");
    EXPECT_EQ(fatordaempresa(conexao, 1, maio, maio), *Money::parse(u"1,7321"));
    EXPECT_EQ(fatordaempresa(conexao, 1, QDate(2023, 4, 1), maio), *Money::parse(u"2,1"));
    EXPECT_EQ(fatordaempresa(conexao, 1, QDate(2023, 3, 1), maio), Money()) << "no efm row";

    // The own work of cost centre 4 ("55666777000188", kind 2): 1.234,56 in May goes to the balance of
    // April's line and to the retained value of May's.
    EXPECT_EQ(inscricaodaobra(conexao, 1, 4), QString("55666777000188"));
    EXPECT_FALSE(inscricaodaobra(conexao, 1, 3)) << "a taker is no work";
    gravarvalorretidodaobra(conexao, 1, "55666777000188", 4, maio, *Money::parse(u"1234,56"));
    EXPECT_EQ(sql("select list(cnfmac || ':' || cnfcgc || ':' || pcccod || ':' || tomtip || ':' || cnfsco || ':' "
                  "|| cnfvco, ',') from (select * from cnf order by cnfmac)"),
              "2023-04-01:55666777000188:4:2:1234.5600:0.0000,2023-05-01:55666777000188:4:2:0.0000:1234.5600");
    EXPECT_EQ(valorretidodaobra(conexao, 1, 4, maio), *Money::parse(u"1234,56"));
    // Unlike a work, the establishment's own line keeps both figures in the same month: balance
    // and retained value stand together in the row of May, with centre 0 and kind 0.
    gravarvalorretidodaempresa(conexao, 1, "11222333000181", maio, *Money::parse(u"1234,56"));
    EXPECT_EQ(sql("select cnfsco || ':' || cnfvco from cnf where pcccod = 0 and tomtip = 0 and cnfmac = '2023-05-01'"),
              "1234.5600:1234.5600");
    EXPECT_EQ(valorretidodaempresa(conexao, 1, "11222333000181", maio), *Money::parse(u"1234,56"));
}

} // namespace
