/*
 * Checks how the records of code 650 are made, from single rules up to whole lines of the file.
 * The first tests call the process checks, the movement code table and the base values directly,
 * without a database. The fixture then stores an establishment, a worker and a base row, montar()
 * turns them into the r00 to r32 tables, and arquivo() reads those tables back as text lines.
 * Tests that need more workers or bases must add them before montar(), which works on what is
 * stored at that moment.
 */
#include "files/statutory/sefip/complementary_records.h"

#include "frame/data/connection.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

QString brancos(int n) {
    return QString(n, u' ');
}
QString zeros(int n) {
    return QString(n, u'0');
}

// The same month is written as '2024-01-01' in the inserted rows; if one of the two changes, the
// other must follow or the bases are not found.
const QDate janeiro(2024, 1, 1);

// Gives a process that passes the six checks, so a test can spoil one field and know which check
// answers. The CNPJ is that of the fixture's establishment, and the two months are typed as
// MMAAAA.
ProcessoDo650 processo() {
    ProcessoDo650 p;
    p.empcgc = "11222333000181";
    p.processo = "12345";
    p.ano = 2022;
    p.vara = 3;
    p.inicio = "112022";
    p.final = "052023";
    p.codigogps = "2950";
    p.modalidade = 1;
    p.fpa = "515";
    return p;
}

TEST(ProcessoDo650Test, TheSixChecksInOrder) {
    struct Caso {
        std::function<void(ProcessoDo650&)> mudar;
        QString mensagem, campo;
    };
    // The second row blanks both the CNPJ and the process number and still expects the CNPJ
    // message, which pins the order of the checks. A process number of one space counts as not
    // informed. The months have two messages each: one for an empty field and one, ending in
    // [MMAAAA], for a text that is too short, such as 11202.
    const Caso casos[] = {
        {[](ProcessoDo650& p) { p.empcgc = "1122233300018"; }, "Informe o Nº do Cnpj ou Cei", "empcgc"},
        {[](ProcessoDo650& p) { p.empcgc = "", p.processo = ""; }, "Informe o Nº do Cnpj ou Cei", "empcgc"},
        {[](ProcessoDo650& p) { p.processo = " "; }, "Informe o Nº do Processo", "processo"},
        {[](ProcessoDo650& p) { p.ano = 0; }, "Informe o Ano do Processo", "anoprocesso"},
        {[](ProcessoDo650& p) { p.vara = 0; }, "Informe a Vara/Jcj do Processo", "varajcj"},
        {[](ProcessoDo650& p) { p.inicio = ""; }, "Informe o Inicio do Processo", "inicioprocesso"},
        {[](ProcessoDo650& p) { p.inicio = "11202"; }, "Informe o Inicio do Processo [MMAAAA]",
         "inicioprocesso"},
        {[](ProcessoDo650& p) { p.final = ""; }, "Informe o Final do Processo", "finalprocesso"},
        {[](ProcessoDo650& p) { p.final = "0520"; }, "Informe o Final do Processo [MMAAAA]", "finalprocesso"},
    };
    // An empty result means the process is accepted; this also proves that the refusals below come
    // from the changed field alone.
    EXPECT_FALSE(verificarprocesso(processo()));
    for (const Caso& c : casos) {
        ProcessoDo650 p = processo();
        c.mudar(p);
        const auto r = verificarprocesso(p);
        // Has to stop the test, since the next lines read through r.
        ASSERT_TRUE(r) << c.mensagem.toStdString();
        EXPECT_EQ(r->message, c.mensagem);
        EXPECT_EQ(r->field, c.campo);
    }
}

TEST(MovimentoDo650Test, TheCodeByCauseCategoryAndMonth) {
    // Current competence 01/2024: a termination of 12/2023 takes its cause's code, any other month V3.
    struct Caso {
        int causa, categoria, fpd;
        QDate saida;
        std::optional<QString> codigo;
        QString indicador;
    };
    const QDate dezembro(2023, 12, 10), novembro(2023, 11, 10);
    // The category matters for cause 1: category 1 gives I1 and category 6 gives I4. With fpd 1
    // the code is L, even for cause 11, which otherwise has none. The month goes before both:
    // cause 3 with fpd 1 is L in December but V3 in November.
    const Caso casos[] = {
        {0, 1, 0, dezembro, "H ", " "},   {1, 1, 0, dezembro, "I1", "S"},
        {1, 6, 0, dezembro, "I4", "S"},   {8, 1, 0, dezembro, "I1", "S"},
        {10, 13, 0, dezembro, "I2", "N"}, {6, 1, 0, dezembro, "I3", "S"},
        {7, 1, 0, dezembro, "I3", "S"},   {3, 1, 0, dezembro, "J ", " "},
        {9, 1, 0, dezembro, "J ", " "},   {2, 1, 0, dezembro, "K ", " "},
        {4, 1, 0, dezembro, "U1", " "},   {5, 1, 0, dezembro, "S2", " "},
        {3, 1, 1, dezembro, "L ", "S"},   {3, 1, 1, novembro, "V3", " "},
        {3, 1, 0, novembro, "V3", " "},   {11, 1, 0, dezembro, std::nullopt, ""},
        {11, 1, 1, dezembro, "L ", "S"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("causa %1 categoria %2 fpd %3 %4")
                         .arg(c.causa)
                         .arg(c.categoria)
                         .arg(c.fpd)
                         .arg(c.saida.toString("MM/yyyy"))
                         .toStdString());
        TrabalhadorDo650 t;
        t.rescau = c.causa;
        t.funcat = c.categoria;
        t.resfpd = c.fpd;
        t.resafa = c.saida;
        const auto m = movimentodo650(t, janeiro);
        // Both sides must agree on whether there is a code before either is read; cause 11 with
        // fpd 0 has none and leaves the loop turn here.
        ASSERT_EQ(m.has_value(), c.codigo.has_value());
        if (!m) continue;
        EXPECT_EQ(m->codigo, *c.codigo);
        EXPECT_EQ(m->indicador, c.indicador);
        EXPECT_EQ(m->data, c.saida.toString("ddMMyyyy"));
    }
}

TEST(ValoresDaBaseTest, TheOneCentRuleAndTheCausesWithoutFgts) {
    // The worker and the base are changed in place, so each expectation rests on the assignments
    // above it. The leaving date of 20/01 set for cause 0, for instance, still holds for causes 1
    // and 3.
    TrabalhadorDo650 t;
    t.funcat = 1;
    t.rescau = 3;
    t.funadm = QDate(2015, 3, 2);
    BaseDo650 b;
    b.binss = Money::fromInt(2500);
    b.bfgts = Money::fromInt(2500);
    b.bfgts13 = Money::fromInt(100);
    // Left on 15/01/2024: 15 days of the month worked, a 13th base of 0 becomes one cent (cause 3).
    t.resafa = QDate(2024, 1, 15);
    EXPECT_EQ(valoresdabase(b, t, janeiro).c, Money::fromCents(1));
    t.resafa = QDate(2024, 1, 14); // 14 days: not over 14
    EXPECT_EQ(valoresdabase(b, t, janeiro).c, Money());
    // Day 20 is well over 14, so the zero expected next can only come from the cause and not from
    // the days worked.
    t.resafa = QDate(2024, 1, 20);
    t.rescau = 0; // dismissed for just cause: no 13th
    EXPECT_EQ(valoresdabase(b, t, janeiro).c, Money());
    t.rescau = 1; // the causes 1, 6 and 8 take no FGTS base here
    EXPECT_EQ(valoresdabase(b, t, janeiro).b, Money());
    EXPECT_EQ(valoresdabase(b, t, janeiro).d, Money());
    // Back to cause 3 with the same base: 2.500,00 returns, so the zero just above was due to
    // cause 1.
    t.rescau = 3;
    EXPECT_EQ(valoresdabase(b, t, janeiro).b, Money::fromInt(2500));
    // A negative INSS base counts as zero. The 700,00 in binssout is set at the same time to show
    // that category 1 does not fall back on it.
    b.binss = Money::fromInt(-10);
    b.binssout = Money::fromInt(700);
    EXPECT_EQ(valoresdabase(b, t, janeiro).a, Money());
    t.funcat = 13; // other categories' INSS base is binssout
    EXPECT_EQ(valoresdabase(b, t, janeiro).a, Money::fromInt(700));
}

// Establishment 1, "11222333000181", FPAS 515, in Rio de Janeiro. MARIA DA SILVA (7): category 1,
// cause 3, admitted 02/03/2015, born 10/05/1990, PIS 12071234567, work card 12345 series 123, CBO 411005,
// terminated 10/12/2023, in complementary termination in 01/2024 with the kind-7 base binss = bfgts =
// 2.500,00 and vinss 230,45, nothing else.
class Codigo650Test : public ::testing::Test {
protected:
    // The rows go in through db, while the code under test works through conexao, opened on the
    // same settings.
    void SetUp() override {
        Employer(1).insert(db);
        Establishment(1, 1)
            .name("ALFA COMERCIO LTDA")
            .cnpj("11222333000181")
            .kind(0)
            .set("empcfp", "515")
            .set("empcte", "0115")
            .set("empend", "RUA DIREITA")
            .set("empnum", "10")
            .set("empbai", "CENTRO")
            .set("empcep", "20040020")
            .set("empcid", "RIO DE JANEIRO")
            .set("empnuf", "RJ")
            .set("empddd", "21")
            .set("empfon", "25551234")
            .set("empcnf", "4711302")
            .literal("emppat", "2.5")
            .insert(db);
        trabalhador(7, "MARIA DA SILVA", "12071234567");
        base(7, "2500", "2500", "230.45");
        conexao.open(db.settings());
    }
    // Rolls back first, because a test that stopped halfway may have left a transaction open on
    // conexao.
    void TearDown() override {
        conexao.rollback();
        conexao.close();
    }
    // Stores a worker twice, in the registry and in the dme row of 01/2024. The PIS and the
    // leaving date are only in the registry row, the category only in the dme row, and the cause
    // in both, so a new parameter must reach the right one.
    void trabalhador(int cod, const QString& nome, const QString& pis, int causa = 3, int categoria = 1) {
        Worker(1, cod)
            .employer(1)
            .name(nome)
            .pis(pis)
            .admitted(QDate(2015, 3, 2))
            .set("resafa", QDate(2023, 12, 10))
            .set("rescau", causa)
            .set("funcon", 95)
            .insert(db);
        db.exec(
            QString(
                "insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, functp, funser, "
                "funnct, rescau, resfpd, funtfu, funafp, funrpp, resrcc, funcon) values (1, %1, "
                "'2024-01-01', "
                "'%2', %3, '2015-03-02', '411005', '12345', '123', '1990-05-10', %4, 0, 0, 1, 0, 1, 95)")
                .arg(cod)
                .arg(nome)
                .arg(categoria)
                .arg(causa));
    }
    // Adds one kind-7 base row. The last parameter goes to funpcc, which lets a worker have a
    // second row in the same month.
    void base(int cod, const QString& binss, const QString& bfgts, const QString& vinss, int centro = 0) {
        db.exec(
            QString(
                "insert into basefgts (funemp, funcod, funmac, funesp, funpcc, binss, bfgts, vinss) values "
                "(1, %1, '2024-01-01', 7, %2, %3, %4, %5)")
                .arg(cod)
                .arg(centro)
                .arg(binss, bfgts, vinss));
    }
    void montar(const ProcessoDo650& p = processo()) { montarcodigo650(conexao, 1, p, janeiro, janeiro); }
    // Builds the lines in memory and writes no file. When the establishment yields nothing it is
    // left out, and the list then holds record 90 alone.
    QStringList arquivo() {
        ArquivoSefip a;
        DadosResponsavel d;
        a.cabecalho = cabecalhodosefip(false, std::nullopt, d, 0, "RJ", "11222333000181");
        a.cabecalho.competencia = janeiro;
        a.cabecalho.fornecedor = zeros(14);
        if (auto e = lerestabelecimentosefip(conexao, 1, janeiro, 7, "515", 650)) a.estabelecimentos << *e;
        conexao.endRead();
        return registrosdosefip(a);
    }
    // Returns text, so adding two counts joins them: one row in each of two tables gives "11", not
    // 2. The expectations below read digit by digit, one digit for each table.
    QString contar(const QString& tabela) { return db.scalar("select count(*) from " + tabela); }
    // Declared before conexao, so it is destroyed after it: the connection is gone before the
    // database it uses.
    TempDatabase db;
    Connection conexao{"codigo650"};
};

TEST_F(Codigo650Test, TheWorkerAndMovementRecordsByteByByte) {
    montar();
    const QStringList linhas = arquivo();
    ASSERT_EQ(linhas.size(), 6) << linhas.join("\n").toStdString();
    // The pieces add up to 360 characters, the last one an asterisk. Amounts take 15 digits in
    // cents, so 2.500,00 is 000000000250000. The work card and its series are filled with zeros to
    // seven and five places, and CBO 411005 becomes 04110, a zero and its first four digits.
    const QString r30 = "30" + QString("1") + "11222333000181" + brancos(15) + "12071234567" + "02032015" +
                        "01" + "MARIA DA SILVA" + brancos(56) + brancos(11) + "0012345" + "00123" +
                        "02032015" + "10051990" + "04110" + "000000000250000" + zeros(15) + brancos(4) +
                        "000000000023045" + zeros(45) + brancos(98) + "*";
    // Also 360 characters. It repeats the worker's key and name from record 30, then gives the
    // code J with its second place blank, the leaving date and a blank indicator.
    const QString r32 = "32" + QString("1") + "11222333000181" + brancos(15) + "12071234567" + "02032015" +
                        "01" + QString("MARIA DA SILVA").leftJustified(70) + "J " + "10122023" + " " +
                        brancos(225) + "*";
    EXPECT_EQ(linhas[3], r30);
    EXPECT_EQ(linhas[4], r32);
    EXPECT_EQ(linhas[0].left(2), "00");
    EXPECT_EQ(linhas[5].left(2), "90");
}

TEST_F(Codigo650Test, TheEstablishmentRecordsFromTheRegistryAndTheProcess) {
    montar();
    const QStringList linhas = arquivo();
    ASSERT_GE(linhas.size(), 3);
    // The offsets used below count from zero: the first 17 characters are the record type, a 1 and
    // the 14 digits of the CNPJ.
    const QString r10 = linhas[1], r12 = linhas[2];
    EXPECT_EQ(r10.left(17), "10111222333000181");
    EXPECT_EQ(r10.mid(17, 36), zeros(36));
    EXPECT_EQ(r10.mid(53, 40).trimmed(), "ALFA COMERCIO LTDA");
    EXPECT_EQ(r10.mid(93, 50).trimmed(), "RUA DIREITA 10");
    // Area code 21 and phone 25551234 make ten digits, filled with zeros on the left to twelve.
    EXPECT_EQ(r10.mid(193, 12), "002125551234");
    EXPECT_EQ(r10.mid(206, 7), "4711302");
    EXPECT_EQ(r10.mid(213, 1), "p");
    EXPECT_EQ(r10.mid(214, 2), "25") << "RAT 2,5 % in tenths";
    EXPECT_EQ(r10.mid(216, 2), "01") << "no centralisation, not under the simplified regime";
    EXPECT_EQ(r10.mid(218, 3), "515");
    EXPECT_EQ(r10.mid(221, 4), "0115");
    EXPECT_EQ(r10.mid(225, 4), "2950");
    EXPECT_EQ(r10.mid(229, 5), "00000");
    EXPECT_EQ(r12.mid(114, 11), QString("12345").leftJustified(11));
    EXPECT_EQ(r12.mid(125, 4), "2022");
    EXPECT_EQ(r12.mid(129, 5), "00003");
    // The month typed as 112022 comes out with the year first, 202211.
    EXPECT_EQ(r12.mid(134, 6), "202211");
    EXPECT_EQ(r12.mid(140, 6), "202305");
    // The stored rows already have the year first, so the turn is made when the tables are built
    // and not when the lines are written.
    EXPECT_EQ(db.scalar("select r12135 || '|' || r12141 from r12"), "202211|202305");
    EXPECT_EQ(db.scalar("select fgts650 from fgts where fgtsemp = 1 and fgtsesp = 7 and fgtsfpa = '515'"),
              "1");
    EXPECT_EQ(db.scalar("select list(codigo) from guiafgts"), "650");
}

TEST_F(Codigo650Test, TwoBaseRowsAccumulateAndAWorkerOfZerosGetsNoRow) {
    // The second row for worker 7 differs only in its centre, 2 instead of 0. The sums expected
    // are 2500 + 500 = 3000.00 and 230.45 + 45 = 275.45, in a single r30 row.
    base(7, "500", "500", "45", 2);
    trabalhador(8, "NILO ZERADO", "12071234568");
    base(8, "0", "0", "0");
    montar();
    EXPECT_EQ(db.scalar("select list(r30cod) from r30"), "7");
    EXPECT_EQ(db.scalar("select r30168 || '|' || r30202 from r30"), "3000.00|275.45");
    EXPECT_EQ(contar("r32"), "1");
}

TEST_F(Codigo650Test, ACauseOutsideTheTableTakesNoCodeFromAnEarlierWorker) {
    // Worker 8 comes after worker 7, whose code is J. A code carried over from one worker to the
    // next would show up here as a second entry, 8:J. Without a code he gets no r32 row but keeps
    // his r30 row.
    trabalhador(8, "OTAVIO AVULSO", "12071234568", 11);
    base(8, "1000", "1000", "80");
    montar();
    EXPECT_EQ(db.scalar("select list(r32cod || ':' || r32124, ',') from r32"), "7:J ");
    EXPECT_EQ(db.scalar("select count(*) from r30 where r30cod = 8"), "1");
}

TEST_F(Codigo650Test, AnEstablishmentOfCpfGetsNoRecords10And12) {
    // With this type the worker and the header are still stored, one row each, yet the file has
    // nothing to hang them on.
    db.exec("update emp set emptip = 2");
    montar();
    EXPECT_EQ(contar("r10") + contar("r12"), "00");
    EXPECT_EQ(contar("r00") + contar("r30"), "11");
    EXPECT_EQ(arquivo().size(), 1) << "only record 90";
}

TEST_F(Codigo650Test, APhoneOfNineDigitsIsRefusedBeforeAnythingIsWritten) {
    db.exec("update emp set empfon = '925551234'");
    try {
        montar();
        FAIL() << "a phone of nine digits went into the twelve places";
    } catch (const SefipError& e) {
        EXPECT_TRUE(e.message().contains("telefone")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("ALFA COMERCIO LTDA"));
    }
    // Ends what the refused run may have left open, so that the counts read a settled state.
    conexao.rollback();
    EXPECT_EQ(contar("fgts") + contar("r00") + contar("r30"), "000");
}

TEST_F(Codigo650Test, AFailureLeavesThePreviousRunWhole) {
    // The second run fails on the last worker's movement: nothing of it may stay.
    db.exec("alter table r32 add constraint ck_r32_teste check (r32cod <> 8)");
    // The first run passes under the constraint because it only has worker 7; worker 8, added
    // afterwards, breaks it at his movement row.
    montar();
    trabalhador(8, "PAULA SEGUNDA", "12071234568");
    base(8, "1000", "1000", "80");
    ProcessoDo650 p = processo();
    // Another process number makes a leftover visible: if anything of the second run stayed,
    // record 12 would show 99999.
    p.processo = "99999";
    EXPECT_THROW(montar(p), DatabaseError);
    // Asked before TearDown() rolls back, so the failing run must have closed its own transaction.
    EXPECT_FALSE(conexao.inTransaction());
    EXPECT_EQ(db.scalar("select list(r30cod) from r30"), "7");
    EXPECT_EQ(db.scalar("select trim(r12115) from r12"), "12345");
    EXPECT_EQ(contar("guiafgts"), "1");
}

TEST_F(Codigo650Test, ARunReplacesThePreviousRowsAndMarksNewRows) {
    montar();
    // Takes the mark off by hand, so the 1 found after the second run proves that the row was made
    // anew.
    db.exec("update r30 set r30son = 0");
    montar();
    EXPECT_EQ(db.scalar("select r30son || r20son from r30 join r20 on r20emp = r30emp"), "11");
    EXPECT_EQ(contar("r30") + contar("r32") + contar("guiafgts"), "111");
}

TEST_F(Codigo650Test, NegativeBasesAreZeroedOnlyForTheEstablishment) {
    Establishment(1, 2).name("BETA").insert(db);
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, binss, bfgts) values (1, 9, '2024-01-01', "
            "7, -5, -6)");
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, binss, bfgts) values (2, 9, '2024-01-01', "
            "7, -5, -6)");
    zerarbasesnegativas(conexao, 1, janeiro);
    // The inner select fixes the order of the joined text; without it the two establishments could
    // come out either way round.
    EXPECT_EQ(db.scalar("select list(funemp || ':' || binss || '/' || bfgts, ',') from "
                        "(select * from basefgts where funcod = 9 order by funemp)"),
              "1:0.0000/0.0000,2:-5.0000/-6.0000");
}

} // namespace
