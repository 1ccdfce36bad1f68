// The database procedures behind the statutory, benefit and accounting files and the vacation and
// termination reports, called with the statements the forms send; amounts worked out by hand.
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Row = QVariantMap;

qint64 cents(const QVariant& v) {
    return qRound64(v.toDouble() * 100);
}

// Common ground of the tests below. googletest builds a new fixture for each test, so each one
// starts from its own TempDatabase with two establishments and the same plan of cost centres. Rows
// are written through db and the procedures are called through c, two separate connections.
class FileAndReportProcedures : public ::testing::Test {
protected:
    // The second establishment exists so that rows keyed with 2 can be planted next to those of
    // establishment 1; the procedures are called for establishment 1 and must not pick them up.
    void SetUp() override {
        c.open(db.settings());
        Employer(1).name("ALFA").registration("11222333").costCentres(1).insert(db);
        Establishment(1, 1).name("ALFA MATRIZ").kind(0).cnpj("11222333000181").costCentres(1).insert(db);
        Establishment(1, 2).name("ALFA FILIAL").kind(0).cnpj("11222333000262").costCentres(1).insert(db);
        // Plan 1: centre 1 at level 1, 1.01 and 1.02 at level 2, 1.010 at level 2 as a trap for prefixes.
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 1, '1', 'GERAL', 1)");
        // The account text carries the hierarchy and pccniv the depth. The numeric code in pcccod
        // matters too: other tables refer to the centre by it, so 1.01 is code 2 and 1.02 is code
        // 3 in the rows further down.
        db.exec(
            "insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 2, '1.01', 'PRODUCAO', 2)");
        db.exec(
            "insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 3, '1.02', 'VENDAS', 2)");
        db.exec(
            "insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 4, '1.010', 'OUTRO', 2)");
    }

    // Runs a statement as a form does (parameters bound by name) and returns every row, columns in lower
    // case.
    QList<Row> select(const QString& sql, const QVariantMap& params) {
        // Each call runs in a transaction of its own, begun here and committed at the end, so it
        // sees whatever a test wrote through db since the previous call. Keeping one transaction
        // open across calls could hide those changes.
        c.ensureTransaction();
        QSqlQuery q(c.database());
        // EXPECT and not ASSERT, because the fatal macros of googletest return without a value and
        // cannot be used in a function that returns a list. After a failure the function goes on
        // and the caller's size check stops the test.
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        // The maps hold the names without the colon, which is added here. A key must match a
        // placeholder of the statement exactly; the order of the entries in the map has no
        // importance.
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QList<Row> out;
        // An executable procedure returns no rows (the driver would repeat its empty row forever).
        const bool linhas = !sql.trimmed().startsWith("execute procedure", Qt::CaseInsensitive);
        // The flag is tested first, so next() is not called at all for an executable procedure and
        // the caller receives an empty list.
        while (linhas && q.next()) {
            Row r;
            // Firebird reports unquoted column names in upper case; lower-casing them lets the
            // tests write the keys as the statements do. Two columns of the same name would
            // collapse into one entry, the later value winning.
            for (int i = 0; i < q.record().count(); ++i)
                r.insert(q.record().fieldName(i).toLower(), q.value(i));
            out << r;
        }
        // The result set is released before the transaction that produced it ends.
        q.finish();
        // Committing also matters after an executable procedure: what it stored has to outlive
        // this call, since the financial record is built by one call and read by the next.
        c.commit();
        return out;
    }

    // Adds a worker admitted on 1 January 2020, with the code padded to four digits as
    // registration (worker 1 is 0001). The two last arguments are raw SQL lists that must agree in
    // number and order, with text values already quoted. Tests that need another admission date
    // update funadm afterwards, because this helper already sets it.
    void worker(int emp, int cod, const QString& nome, const QString& colunas = {},
                const QString& valores = {}) {
        Worker(emp, cod)
            .employer(1)
            .name(nome)
            .set("funmat", QString::number(cod).rightJustified(4, '0'))
            .admitted(QDate(2020, 1, 1))
            .literals(colunas, valores)
            .insert(db);
    }

    // Adds one pay item row: worker, month, calculation kind, item and amount. The amount is
    // passed as text and written unquoted, so 59.82 reaches the database as that decimal and not
    // as a rounded double. colunas and valores must be both filled or both empty; to reach emp
    // without extra columns, pass {} for each.
    void item(int cod, const char* mac, int esp, int pro, const char* val, const QString& colunas = {},
              const QString& valores = {}, int emp = 1) {
        // Chained arg calls replace the lowest marker still present, including one brought in by
        // an earlier argument, so no value given here may contain a percent sign followed by a
        // digit.
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval%1) values (%2, %3, "
                        "'%4', %5, "
                        "%6, %7%8)")
                    .arg(colunas.isEmpty() ? "" : ", " + colunas)
                    .arg(emp)
                    .arg(cod)
                    .arg(mac)
                    .arg(esp)
                    .arg(pro)
                    .arg(val)
                    .arg(valores.isEmpty() ? "" : ", " + valores));
    }

    // Declared before the connection on purpose: members are destroyed in reverse order, so c goes
    // away before the database it is connected to.
    TempDatabase db;
    Connection c{"file_and_report_procedures"};
};

// A month is identified by its first day, as in calmac, dmemac, sprmac and vtrmac.
const QDate marco(2024, 3, 1);

// Checks the rule on its own, before the reports that group by centre. The result is 1 when the
// account is the centre itself or lies below it, and the relation is one-way: 1.01 belongs to the
// empty centre, but an empty account does not belong to 1.01.
TEST_F(FileAndReportProcedures, AnAccountBelongsToItsCentreAndTheCentresAboveOnly) {
    // In dotted accounts the match has to end at a dot: 1.01.003 is in 1.01, while 1.010 merely
    // begins with the same characters and is not. Accounts written without dots still nest, so
    // 0102 is in 01.
    const struct {
        const char* conta;
        const char* centro;
        int esperado;
    } casos[] = {
        {"1.01.003", "1.01", 1}, {"1.01", "1.01", 1}, {"1.010", "1.01", 0}, {"1.02", "1.01", 0},
        {"1.01", "", 1},         {"", "1.01", 0},     {"0102", "01", 1},    {"1.01.003", "1", 1},
    };
    // rdb$database is Firebird's one-row system table, used here to evaluate a function once. The
    // scalar comes back as text, hence the comparison with the number turned into a string.
    for (const auto& k : casos)
        EXPECT_EQ(
            db.scalar(
                QString("select fc_pertenceaocentro ('%1', '%2') from rdb$database").arg(k.conta, k.centro)),
            QString::number(k.esperado))
            << k.conta << " in " << k.centro;
}

// --- accounting entries ---------------------------------------------------------------------------

class Accounting : public FileAndReportProcedures {
protected:
    // Three workers in three centres earn 3000.00, 2000.00 and 700.00, 5700.00 in all. Item 9003
    // repeats these amounts, so a rate of 1% on the month gives 57.00. No worker rows are needed:
    // the centre is on the pay item itself, in calccc.
    void SetUp() override {
        // Must run first: it opens the connection and creates the establishments and centres that
        // the rows below refer to.
        FileAndReportProcedures::SetUp();
        db.exec("insert into pro (empreg, procod, pronom) values (1, 1, 'SALARIO MENSAL')");
        db.exec("insert into pro (empreg, procod, pronom) values (1, 5001, 'INSS')");
        item(1, "2024-03-01", 1, 1, "3000", "calccc", "'1.01'");
        item(2, "2024-03-01", 1, 1, "2000", "calccc", "'1.02'");
        item(3, "2024-03-01", 1, 1, "700", "calccc", "'1.010'");
        item(1, "2024-03-01", 1, 5001, "330", "calccc", "'1.01'");
        item(1, "2024-03-01", 1, 9003, "3000", "calccc", "'1.01'");
        item(2, "2024-03-01", 1, 9003, "2000", "calccc", "'1.02'");
        item(3, "2024-03-01", 1, 9003, "700", "calccc", "'1.010'");
        item(1, "2024-03-01", 2, 1, "1000", "calccc", "'1.01'");  // the advance is another calculation
        item(1, "2024-02-01", 1, 1, "2900", "calccc", "'1.01'");  // and February another month
        item(1, "2024-03-01", 1, 1, "50", "calccc", "'1.01'", 2); // another establishment
    }
    // Adds an accounting rule for an item. The tests use lcptip 0 and 2 for entries per
    // establishment and 1 and 3 for entries per cost centre; 2 and 3 go with the computed items
    // from 10001 up. The name is stored empty, and the history and centre texts are filled for
    // both sides even when an account is empty, so that a text leaking into a one-sided entry
    // shows.
    void conta(int tip, int pcc, const char* cta, int pro, const char* deb, const char* cre, int emp = 1) {
        db.exec(
            QString(
                "insert into lcp (lcpemp, lcptip, lcppcc, lcpcta, procod, pronom, procde, proccr, prohpd, "
                "prodhd, prohpc, prodhc, proccd, proccc) values (%1, %2, %3, '%4', %5, '', '%6', '%7', 10, "
                "'DEB HIST', 20, 'CRE HIST', 'CCD', 'CCC')")
                .arg(emp)
                .arg(tip)
                .arg(pcc)
                .arg(cta)
                .arg(pro)
                .arg(deb, cre));
    }
    // tip 0 asks for entries per establishment and 1 per cost centre of level niv. esp picks the
    // calculation, lct 1 keeps debit and credit together while 2 splits them, and pis is a
    // percentage, so 0.65 means 0.65%. The accounts are those of establishment 1, given in lcp.
    QList<Row> lancamentos(int tip, int niv, int esp, int lct, double pis = 0) {
        return select("select * from sp_contabilizacao (:emp, :mac, :tip, :niv, :esp, :lct, :lcp, :pis) ",
                      {{"emp", 1},
                       {"mac", marco},
                       {"tip", tip},
                       {"niv", niv},
                       {"esp", esp},
                       {"lct", lct},
                       {"lcp", 1},
                       {"pis", pis}});
    }
};

// Item 1 must come to 5700.00, which is right only if the advance of 1000.00, the February salary
// and the 50.00 of establishment 2 all stay out.
TEST_F(Accounting, PerEstablishmentEachItemIsOneEntryOfItsSides) {
    conta(0, 0, "", 1, "3.1.1", "2.1.1");
    conta(0, 0, "", 5001, "", "2.1.3");
    conta(0, 0, "", 9006, "3.1.2", "2.1.4"); // no FGTS item this month: no entry
    conta(2, 0, "", 10011, "3.1.9", "2.1.9");
    const auto r = lancamentos(0, 1, 1, 1, 1.0);
    // The size is asserted before the rows are indexed, since reading past the end of a QList
    // would be undefined; the same guard stands before the indexed checks in other tests.
    ASSERT_EQ(r.size(), 3);
    // tipolcto tells which sides an entry has: 2 for debit and credit, 1 for credit alone and 0
    // for debit alone. 10011 is 1% of 5700.00, that is 57.00.
    const struct {
        int tipo, pro;
        qint64 valor;
        const char *deb, *cre;
    } esperado[] = {
        {2, 1, 570000, "3.1.1", "2.1.1"}, {1, 5001, 33000, "", "2.1.3"}, {2, 10011, 5700, "3.1.9", "2.1.9"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i]["tipolcto"].toInt(), esperado[i].tipo);
        EXPECT_EQ(r[i]["pro_cod"].toInt(), esperado[i].pro);
        EXPECT_EQ(cents(r[i]["cal_val"]), esperado[i].valor);
        EXPECT_EQ(r[i]["pro_cde"].toString(), esperado[i].deb);
        EXPECT_EQ(r[i]["pro_ccr"].toString(), esperado[i].cre);
        EXPECT_EQ(r[i]["lcp_pcc"].toInt(), 0);
    }
    // The rule was stored with an empty name, so this text has to come from the pay item table.
    EXPECT_EQ(r[0]["pro_nom"].toString(), "SALARIO MENSAL");
    EXPECT_EQ(r[0]["pro_hpd"].toInt(), 10);
    EXPECT_EQ(r[0]["pro_dhc"].toString(), "CRE HIST");
    // A credit-only entry carries nothing of the debit side.
    EXPECT_EQ(r[1]["pro_hpd"].toInt(), 0);
    EXPECT_EQ(r[1]["pro_ccd"].toString(), "");
    EXPECT_EQ(r[1]["pro_ccc"].toString(), "CCC");
}

// The two rules give three rows. Item 1 has both accounts and becomes a debit and a credit, each
// with the full 5700.00 and the other side empty; 5001 has a credit account alone and stays a
// single row.
TEST_F(Accounting, WithOneSidePerLineASingleEntryBecomesADebitAndACredit) {
    conta(0, 0, "", 1, "3.1.1", "2.1.1");
    conta(0, 0, "", 5001, "", "2.1.3");
    const auto r = lancamentos(0, 1, 1, 2);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["tipolcto"].toInt(), 0);
    EXPECT_EQ(r[0]["pro_cde"].toString(), "3.1.1");
    EXPECT_EQ(r[0]["pro_ccr"].toString(), "");
    EXPECT_EQ(r[1]["tipolcto"].toInt(), 1);
    EXPECT_EQ(r[1]["pro_cde"].toString(), "");
    EXPECT_EQ(r[1]["pro_ccr"].toString(), "2.1.1");
    EXPECT_EQ(cents(r[0]["cal_val"]), 570000);
    EXPECT_EQ(cents(r[1]["cal_val"]), 570000);
    EXPECT_EQ(r[2]["tipolcto"].toInt(), 1);
}

TEST_F(Accounting, PerCostCentreEachCentreOfTheLevelTakesItsOwnItems) {
    conta(1, 2, "1.01", 1, "3.1.1.01", "2.1.1");
    conta(1, 3, "1.02", 1, "3.1.1.02", "2.1.1");
    conta(1, 1, "1", 1, "3.1", "2.1"); // a level-1 account is not used at level 2
    conta(3, 2, "1.01", 10011, "3.9", "2.9");
    conta(1, 3, "1.02", 1, "9.9", "9.9", 2); // accounts of another establishment's layout
    const auto r = lancamentos(1, 2, 1, 1, 0.65);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["lcp_cta"].toString(), "1.01");
    EXPECT_EQ(r[0]["lcp_pcc"].toInt(), 2);
    EXPECT_EQ(cents(r[0]["cal_val"]), 300000) << "1.010 is not part of 1.01";
    EXPECT_EQ(r[1]["lcp_cta"].toString(), "1.01");
    EXPECT_EQ(r[1]["pro_cod"].toInt(), 10011);
    EXPECT_EQ(cents(r[1]["cal_val"]), 1950) << "0.65% of 3000.00";
    EXPECT_EQ(r[2]["lcp_cta"].toString(), "1.02");
    EXPECT_EQ(cents(r[2]["cal_val"]), 200000);
    EXPECT_EQ(r[2]["pro_cde"].toString(), "3.1.1.02");
}

// Only rules of type 2 are set up, so the salaries of the fixture make no entries here and the
// three rows are the computed items alone.
TEST_F(Accounting, ProvisionsComeFromTheMonthsBalancesOfTheMonthlyCalculationOnly) {
    conta(2, 0, "", 10001, "3.5.1", "2.5.1");
    conta(2, 0, "", 10007, "2.5.3", "1.1.9");
    conta(2, 0, "", 10010, "3.5.9", "2.5.9");
    db.exec("update emp set emppfp=20, emppat=2, empfap=1.5, emppte=5.8 where empcod=1");
    // The provision of the month is the sum over workers and centres: 250.00 + 166.67 = 416.67.
    // The two rows that follow the second one must stay out, 999 for its sprsit of 0 and 77 for
    // its month; the counted rows leave sprsit at the column's default.
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sfeprv, ffeatu, ffesal) "
            "values (1, 1, '2024-03-01', 2, '1.01', 250, 80, 60)");
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sfeprv) values (1, 2, '2024-03-01', 3, "
            "'1.02', 166.67)");
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sprsit, sfeprv) "
            "values (1, 2, '2024-03-01', 2, '1.01', 0, 999)"); // deactivated row
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprcta, sfeprv) values (1, 1, '2024-02-01', 2, "
            "'1.01', 77)");
    // The cents of this base make the product fall on a third decimal, 864.072, so rounding to
    // 864.07 is covered. Taking the 5700.00 of item 9003 as base would give 1641.60 instead.
    item(1, "2024-03-01", 1, 9009, "3000.25");
    auto r = lancamentos(0, 1, 1, 1);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["pro_cod"].toInt(), 10001);
    EXPECT_EQ(cents(r[0]["cal_val"]), 41667);
    EXPECT_EQ(r[1]["pro_cod"].toInt(), 10007);
    EXPECT_EQ(cents(r[1]["cal_val"]), 2000) << "FGTS paid out of the vacation provision: 80 - 60";
    EXPECT_EQ(r[2]["pro_cod"].toInt(), 10010);
    EXPECT_EQ(cents(r[2]["cal_val"]), 86407) << "3000.25 x (20 + 2 x 1.5 + 5.8)% = 864.072";
    // Same month and same rules, but calculation 2. The spr rows are still there, so an empty
    // result shows that the kind of calculation is checked and not just the presence of balances.
    r = lancamentos(0, 1, 2, 1);
    EXPECT_TRUE(r.isEmpty()) << "the advance has no provisions and no contribution base";
}

// --- transport cards and benefit receipts --------------------------------------------------------

class Vouchers : public FileAndReportProcedures {
protected:
    // Each worker stands for one reason to be listed or left out. The value strings follow the
    // order of the columns in cols: kind, transport flag, vouchers a day, centre account, card
    // number, telephone, house number, occupation, meal flag and food basket flag.
    void SetUp() override {
        FileAndReportProcedures::SetUp();
        const QString cols = "funtfu, funvat, funqvt, functa, funsic, funfon, funnum, funcao, funalm, funceb";
        worker(1, 1, "ANA", cols, "0, 1, 2, '1.01', '123456', '41999887766', '12A', 'TORNEIRA', 1, 0");
        worker(1, 2, "BRUNO", cols, "0, 1, 2, '1.02', '', '', '150', 'VENDEDOR', 0, 1");
        worker(1, 3, "CARLA", cols, "0, 0, 2, '1.01', '', '', '', '', 1, 1");   // no transport vouchers
        worker(1, 4, "DIRETOR", cols, "1, 1, 2, '1.01', '', '', '', '', 0, 0"); // directors get none
        worker(1, 5, "EVA", cols, "7, 1, 4, '1.010', '', '', '', '', 0, 0");
        // The admission date can only be changed after the insert, because worker() has already
        // written 1 January 2020.
        db.exec("update fun set funadm='2024-03-10' where funcod=5");
        worker(1, 6, "FABIO", cols, "0, 1, 2, '1.01', '', '', '', '', 0, 0");
        db.exec("update fun set funadm='2024-04-02' where funcod=6"); // admitted after the month
        const char* vtr =
            "insert into vtr (vtremp, vtrcod, vtrmac, vtretr, vtrlin, vtrnet, vtriti, vtrqtd, vtruni, "
            "vtrtot, vtrcta) values ";
        db.exec(QString(vtr) + "(1, 1, '2024-03-01', 7, 2, 'VIACAO SUL', 'BAIRRO', 22, 5.00, 0, '1.01')");
        db.exec(QString(vtr) + "(1, 1, '2024-03-01', 7, 1, 'VIACAO SUL', 'CENTRO', 44, 4.50, 0, '1.01')");
        // Would raise ANA's 66 vouchers to 106 if the month were not checked.
        db.exec(QString(vtr) + "(1, 1, '2024-02-01', 7, 1, 'VIACAO SUL', 'CENTRO', 40, 4.50, 0, '1.01')");
        // vtrtot holds 100.00 while quantity times fare is 120.00, so the two ways to value the
        // row differ. The other rows have 0 there and are valued by multiplication.
        db.exec(QString(vtr) + "(1, 5, '2024-03-01', 8, 1, 'METRO', 'LINHA 1', 30, 4.00, 100.00, '1.010')");
    }
};

// CARLA, the director and FABIO must be missing. BRUNO of 1.02 and EVA of 1.010 come back although
// cta is 1.01: in this call the level decides under which centre a worker is shown, and cta does
// not narrow the list. The rows come ordered by name.
TEST_F(Vouchers, TransportCardWorkersComeUnderTheirCentreOfTheLevelWithTheMonthsQuantity) {
    const QString sql = "select * from sp_urbs (:emp, :mac, :cta, :niv, :opc) ";
    auto r = select(sql, {{"emp", 1}, {"mac", marco}, {"cta", "1.01"}, {"niv", 2}, {"opc", 0}});
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "ANA");
    EXPECT_EQ(r[0]["fun_cta"].toString(), "1.01");
    EXPECT_EQ(r[0]["quantidade"].toInt(), 66) << "44 + 22 of the month's rows";
    EXPECT_EQ(r[0]["fun_sic"].toString(), "123456");
    // The stored telephone is one number, 41999887766; the first two digits come out as area code
    // and the rest as the number.
    EXPECT_EQ(r[0]["fun_ddd"].toString(), "41");
    EXPECT_EQ(r[0]["fun_fon"].toString(), "999887766");
    EXPECT_EQ(r[0]["fun_num"].toInt(), 0) << "a house number with letters is no number";
    EXPECT_EQ(r[1]["fun_nom"].toString(), "BRUNO");
    EXPECT_EQ(r[1]["fun_cta"].toString(), "1.02");
    EXPECT_EQ(r[1]["quantidade"].toInt(), 42) << "no rows: 2 a day on the 21 weekdays of March 2024";
    EXPECT_EQ(r[1]["fun_num"].toInt(), 150);
    EXPECT_EQ(r[2]["fun_nom"].toString(), "EVA");
    EXPECT_EQ(r[2]["fun_cta"].toString(), "1.010");

    // Here opc 1 restricts the list to admissions of the month, which leaves EVA, admitted on 10
    // March; FABIO came in April. At level 1 her account 1.010 is shown under centre 1.
    r = select(sql, {{"emp", 1}, {"mac", marco}, {"cta", "1"}, {"niv", 1}, {"opc", 1}});
    ASSERT_EQ(r.size(), 1) << "only those admitted in the month";
    EXPECT_EQ(r[0]["fun_nom"].toString(), "EVA");
    EXPECT_EQ(r[0]["fun_cta"].toString(), "1");
}

// The form lists a centre of the level when a worker's account starts with the centre's account, and
// shows under it the rows whose fun_cta equals that account: each worker comes once, under the longest
// such centre, or the centre would be listed without him.
TEST_F(Vouchers, TransportCardWorkerComesUnderTheCentreTheFormListsForHisAccount) {
    const QString cols = "funtfu, funvat, funqvt, functa";
    // The plan has no centre 1.011, so he must fall under 1.01 by plain text prefix. This is
    // looser than fc_pertenceaocentro, where a dot has to follow, because it mirrors how the form
    // matches. EVA's 1.010 begins with both 1.01 and 1.010 and goes to the longer one.
    worker(1, 7, "GUSTAVO", cols, "0, 1, 2, '1.011'"); // starts with 1.01, not with 1.010
    // Both card procedures have to place workers alike, so the same expectation runs against each.
    for (const char* sql : {"select * from sp_urbs (:emp, :mac, :cta, :niv, :opc) ",
                            "select * from sp_metrocardvt (:emp, :mac, :cta, :niv, :opc) "}) {
        const auto r = select(sql, {{"emp", 1}, {"mac", marco}, {"cta", "1.01"}, {"niv", 2}, {"opc", 0}});
        QStringList linhas;
        for (const Row& l : r)
            linhas << l["fun_nom"].toString() + " " + l["fun_cta"].toString();
        // One comparison of the whole list catches a missing worker, a repeated one and a wrong
        // centre together. The extra parentheses keep the macro from splitting its arguments at
        // the commas inside the braces.
        EXPECT_EQ(linhas, (QStringList{"ANA 1.01", "BRUNO 1.02", "EVA 1.010", "GUSTAVO 1.01"})) << sql;
    }
}

// The value comes from the month's voucher rows alone. BRUNO has none and gets 0.00 with no
// company name, although sp_urbs estimates 42 vouchers for him from his daily number.
TEST_F(Vouchers, MetrocardValueIsTheMonthsVouchersAtTheirFareOrTheValueTyped) {
    const auto r = select("select * from sp_metrocardvt (:emp, :mac, :cta, :niv, :opc) ",
                          {{"emp", 1}, {"mac", marco}, {"cta", "1.01"}, {"niv", 2}, {"opc", 0}});
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(cents(r[0]["vtr_tot"]), 30800) << "44 x 4.50 + 22 x 5.00";
    EXPECT_EQ(r[0]["vtr_net"].toString(), "VIACAO SUL");
    EXPECT_EQ(r[0]["vtr_sub"].toInt(), 1);
    EXPECT_EQ(r[0]["fun_cao"].toString(), "TORNEIRA");
    EXPECT_EQ(cents(r[1]["vtr_tot"]), 0);
    EXPECT_EQ(r[1]["vtr_net"].toString(), "");
    EXPECT_EQ(cents(r[2]["vtr_tot"]), 10000) << "the typed value wins over 30 x 4.00";
}

TEST_F(Vouchers, ReceiptsCarryTheChosenBenefitsOfTheCentresWorkers) {
    // A quantity of 20 in item 5027 replaces the weekdays of the month as ANA's number of days:
    // 15.50 x 20 = 310.00, against 15.50 x 21 = 325.50 for those without the item.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2024-03-01', 1, 5027, 20, 30)");
    const QString sql =
        "select * from sp_recibovt (:emp, :pcc, :tfu, :mac, :cen, :fin, :tre, :alm, :dal, :ceb, "
        ":dcb, :ant, :dmt, :opc) ";
    // tre 3 asks for the benefits together, alm is the meal value per day and ceb a fixed 120.00.
    // tfu is the kind of worker, opc 1 lists everyone and not just admissions, and ant and dmt
    // start switched off.
    QVariantMap p{
        {"emp", 1}, {"pcc", 1},    {"tfu", 0}, {"mac", marco}, {"cen", "1"}, {"fin", QDate(2024, 3, 31)},
        {"tre", 3}, {"alm", 15.5}, {"dal", 2}, {"ceb", 120},   {"dcb", 1},   {"ant", 0},
        {"dmt", 0}, {"opc", 1}};
    auto r = select(sql, p);
    // EVA is a teacher (not of kind 0), FABIO was admitted in April, the director gets no benefit.
    const struct {
        // Amounts and flags are separate results: BRUNO has meal flag 0 and still carries 325.50,
        // and ANA has basket flag 0 with 120.00. An amount above zero therefore does not tell that
        // the worker takes the benefit.
        const char* nome;
        qint64 vtr, ref, ceb;
        int vat, alm, fceb;
    } esperado[] = {{"ANA", 30800, 31000, 12000, 1, 1, 0}, // 15.50 a day on the 20 days of item 5027
                    {"BRUNO", 0, 32550, 12000, 1, 0, 1},   // no item 5027: the 21 weekdays of March
                    {"CARLA", 0, 32550, 12000, 0, 1, 1}};
    ASSERT_EQ(r.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(esperado[i].nome);
        EXPECT_EQ(r[i]["fun_nom"].toString(), esperado[i].nome);
        EXPECT_EQ(cents(r[i]["vlr_vtr"]), esperado[i].vtr);
        EXPECT_EQ(cents(r[i]["vlr_ref"]), esperado[i].ref);
        EXPECT_EQ(cents(r[i]["vlr_ceb"]), esperado[i].ceb);
        EXPECT_EQ(r[i]["fun_vat"].toInt(), esperado[i].vat);
        EXPECT_EQ(r[i]["fun_alm"].toInt(), esperado[i].alm);
        EXPECT_EQ(r[i]["fun_ceb"].toInt(), esperado[i].fceb);
    }
    EXPECT_EQ(r[0]["fun_mat"].toString(), "0001");

    // The transport receipt sets only the transport flag and leaves out whoever has no vouchers.
    p["tre"] = 0;
    // CARLA shares centre 1.01 but has no transport flag, so ANA remains alone. Her meal flag must
    // now read 0 although it is 1 in her record.
    p["cen"] = "1.01";
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "ANA");
    EXPECT_EQ(r[0]["fun_alm"].toInt(), 0);

    // Only those admitted in the month; a dismissed worker only when asked for.
    p["tre"] = 3;
    p["cen"] = "1";
    // In this procedure 0 means admissions of the month only, the opposite of sp_urbs and
    // sp_metrocardvt, where 0 lists everyone.
    p["opc"] = 0;
    r = select(sql, p);
    ASSERT_EQ(r.size(), 0) << "EVA is a teacher, not of kind 0";
    // 99 stands for workers of whatever kind, which lets EVA, of kind 7, through.
    p["tfu"] = 99;
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "EVA");
    // The dismissal falls inside the month asked for, on 15 March, so dmt alone decides whether
    // BRUNO appears: two names without it, three with it.
    db.exec("update fun set funcon=99, resafa='2024-03-15' where funcod=2");
    p["opc"] = 1;
    p["tfu"] = 0;
    EXPECT_EQ(select(sql, p).size(), 2) << "BRUNO dismissed in the month is left out";
    p["dmt"] = 1;
    EXPECT_EQ(select(sql, p).size(), 3);

    // A past month takes the centre the worker had in that month.
    db.exec("insert into dme (dmeemp, dmecod, dmemac, functa) values (1, 1, '2024-03-01', '1.02')");
    // dmt is still 1 here, otherwise the dismissed BRUNO would not be in the list of 1.02 either.
    p["cen"] = "1.02";
    r = select(sql, p);
    EXPECT_EQ(r.size(), 1) << "only BRUNO: ANA is of 1.01 now";
    // With ant on, ANA is placed by her monthly snapshot in dme, which says 1.02. BRUNO has no
    // snapshot for the month and still counts under the centre of his own record.
    p["ant"] = 1;
    r = select(sql, p);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "ANA");
}

// especie tells the kinds of row apart: 1 for a worker, 2 for one of his companies and 3 for the
// total. Worker and total rows have unit value 0, since they may add up different fares; here 44 x
// 4.50 = 198.00 and 22 x 5.00 = 110.00 make 308.00.
TEST_F(Vouchers, AnalyticLinesListEachWorkersCompaniesAndTheCentresTotal) {
    const QString sql = "select * from sp_totalvt (:emp, :mac, :etr, :cta, :tfu) ";
    auto r = select(sql, {{"emp", 1}, {"mac", marco}, {"etr", marco}, {"cta", "1.01"}, {"tfu", 0}});
    ASSERT_EQ(r.size(), 4);
    const struct {
        const char* nome;
        int qtd;
        qint64 uni, tot;
        int especie;
    } esperado[] = {{"ANA", 66, 0, 30800, 1},
                    {"VIACAO SUL - CENTRO", 44, 450, 19800, 2},
                    {"VIACAO SUL - BAIRRO", 22, 500, 11000, 2},
                    {"TOTAL", 66, 0, 30800, 3}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i]["fun_nom"].toString(), esperado[i].nome);
        EXPECT_EQ(r[i]["vtr_qtd"].toInt(), esperado[i].qtd);
        EXPECT_EQ(cents(r[i]["vtr_uni"]), esperado[i].uni);
        EXPECT_EQ(cents(r[i]["vtr_tot"]), esperado[i].tot);
        EXPECT_EQ(r[i]["especie"].toInt(), esperado[i].especie);
    }
    EXPECT_EQ(r[0]["fun_mat"].toString(), "0001");
    // A later month reads the competence's rows; a month without rows lists nothing.
    r = select(sql, {{"emp", 1}, {"mac", QDate(2024, 5, 1)}, {"etr", marco}, {"cta", "1"}, {"tfu", 99}});
    // ANA with her two companies, EVA with one, and the total make six. BRUNO uses vouchers but
    // has no rows for the month, so he gets no row here.
    EXPECT_EQ(r.size(), 6);
    // Not even a total row may come out when nothing was found.
    r = select(
        sql, {{"emp", 1}, {"mac", QDate(2024, 1, 1)}, {"etr", QDate(2024, 1, 1)}, {"cta", "1"}, {"tfu", 99}});
    EXPECT_TRUE(r.isEmpty());
}

// --- SEFIP -----------------------------------------------------------------------------------------

class Sefip : public FileAndReportProcedures {
protected:
    // The situation of each worker in the month is put in the dme snapshot, not in the worker's
    // record. Conditions 83 and 95 are the terminated ones and receive a leaving date; the cause
    // and the category together yield the movement code checked later.
    void SetUp() override {
        FileAndReportProcedures::SetUp();
        // worker: name, PIS, snapshot condition, category, termination cause, centre account
        const struct {
            int cod;
            const char* nome;
            int con, cat, cau;
            const char* cta;
            const char* extra;
        } trabalhadores[] = {
            {1, "ANA", 0, 1, 0, "1.01", ""},
            {2, "BRUNO", 83, 1, 1, "1.01", ""},
            {3, "CARLA", 83, 1, 10, "1.01", ""},
            {4, "DIEGO", 95, 1, 1, "1.01", ", resmrc='2024-02-01'"}, // complementary of another month
            {5, "EDU", 0, 1, 0, "1.02", ""},
            {6, "FABI", 0, 17, 0, "1.01", ""},
            {7, "GIL", 83, 6, 1, "1.010", ""},
            {8, "HELO", 95, 1, 6, "1.01", ", resmrc='2024-03-01'"},
        };
        for (const auto& t : trabalhadores) {
            worker(1, t.cod, t.nome, "funpis", "'12345678901'");
            db.exec(
                QString("insert into dme (dmeemp, dmecod, dmemac, funcon, funcat, rescau, functa, resafa) "
                        "values (1, %1, '2024-03-01', %2, %3, %4, '%5', %6)")
                    .arg(t.cod)
                    .arg(t.con)
                    .arg(t.cat)
                    .arg(t.cau)
                    .arg(t.cta)
                    .arg(t.con >= 83 ? "'2024-03-20'" : "null"));
            // The extra text starts with a comma and a blank, which mid(2) strips to make it a
            // valid set clause. Filtering by worker code is enough because each worker has a
            // single snapshot at this point.
            if (*t.extra)
                db.exec(QString("update dme set %1 where dmecod=%2").arg(QString(t.extra).mid(2)).arg(t.cod));
        }
        // BRUNO gets a monthly base besides his termination base, which puts him in both lists;
        // CARLA, with the termination base alone, belongs only to the termination one.
        item(2, "2024-03-01", 1, 9014, "1500");
        item(2, "2024-03-01", 1, 9991, "3000");
        item(3, "2024-03-01", 1, 9991, "2000"); // only termination bases
        // DIEGO has a termination base in March, yet his resmrc points to February, and he is
        // expected in neither list.
        item(4, "2024-03-01", 1, 9991, "800");
        item(7, "2024-03-01", 1, 9991, "900");
        item(8, "2024-03-01", 7, 9997, "250");
    }
    // Returns the names in the order of the procedure and, when asked, the full rows. The
    // procedure name is put into the text because a name cannot be a bound parameter. Each call
    // that passes linhas replaces its content, so checks on the rows refer to the latest list.
    QStringList lista(const char* proc, int cal, const char* cta, QList<Row>* linhas = nullptr) {
        const auto r =
            select(QString("select * from %1 (:emp, :mac, :cal, :fme, :cta) ").arg(proc),
                   {{"emp", 1}, {"mac", marco}, {"cal", cal}, {"fme", QDate(2024, 3, 31)}, {"cta", cta}});
        QStringList nomes;
        for (const auto& row : r)
            nomes << row["fun_nom"].toString();
        if (linhas) *linhas = r;
        return nomes;
    }
};

// The movement codes follow from the snapshot: cause 1 gives I1 for BRUNO, cause 10 gives I2 for
// CARLA, cause 6 gives I3 for HELO, and GIL with cause 1 but category 6 gives I4. FABI, of
// category 17, is in none of the lists.
TEST_F(Sefip, NormalAndTerminationListsOfACentre) {
    QList<Row> r;
    EXPECT_EQ(lista("sp_selecaosefipnormal", 0, "1.01", &r), QStringList({"ANA", "BRUNO"}));
    EXPECT_EQ(r[0]["fun_cat"].toString(), "01");
    EXPECT_EQ(r[0]["mot_res"].toString(), "");
    // The expected text is asked from the masking procedure itself, so the test checks that the
    // mask is applied and does not fix its format.
    EXPECT_EQ(r[0]["fun_pis"].toString(), db.scalar("select numero from sp_mascaras (4, '12345678901') "));
    EXPECT_EQ(r[1]["mot_res"].toString(), "I1");
    EXPECT_EQ(r[1]["res_afa"].toDate(), QDate(2024, 3, 20));
    EXPECT_EQ(lista("sp_selecaosefipgrrf", 0, "1.01", &r), QStringList({"BRUNO", "CARLA", "HELO"}));
    EXPECT_EQ(r[1]["mot_res"].toString(), "I2");
    EXPECT_EQ(r[2]["mot_res"].toString(), "I3");
    // The whole establishment: GIL is category 6 (I4); EDU of 1.02 is normal.
    EXPECT_EQ(lista("sp_selecaosefipgrrf", 0, "1", &r), QStringList({"BRUNO", "CARLA", "GIL", "HELO"}));
    EXPECT_EQ(r[2]["mot_res"].toString(), "I4");
    EXPECT_EQ(r[2]["fun_cat"].toString(), "06");
    EXPECT_EQ(lista("sp_selecaosefipnormal", 0, "1", &r), QStringList({"ANA", "BRUNO", "EDU"}));
    // The first 13th instalment alone has no termination bases of the monthly calculation.
    EXPECT_TRUE(lista("sp_selecaosefipgrrf", 3, "1.01").isEmpty());
    // BRUNO drops out of the normal list too with this choice, and ANA stays even though she has
    // no pay items at all.
    EXPECT_EQ(lista("sp_selecaosefipnormal", 3, "1.01"), QStringList({"ANA"}));
    // The complementary termination's items (kind 7) count with choice 0 only.
    EXPECT_EQ(lista("sp_selecaosefipgrrf", 1, "1.01"), QStringList({"BRUNO", "CARLA"}));
}

TEST_F(Sefip, InssSummaryOfACentre) {
    // ANA: INSS base 3000.00 (9011) of which 1000.00 vacation, 13th base 500.00 (9012), INSS 300.00,
    // family allowance 59.82; EDU (director, kind 1) 5000.00; a worker of another centre and of an own
    // pension regime are not counted. The bases are those the calculation writes (9011, 9012); the
    // contribution salary 9009, written only above the ceiling, is no base of the employer's share.
    const QString ana = "calccc, funtfu";
    // Centre and kind are taken from the pay item: EDU's snapshot says 1.02, but his item carries
    // 1.01 and counts there, and the reverse holds for FABI. The 2500.00 in 9009 differs from the
    // 3000.00 in 9011 so that reading the wrong base would show in the figures.
    item(1, "2024-03-01", 1, 9011, "3000", ana, "'1.01', 0");
    item(1, "2024-03-01", 1, 9009, "2500", ana, "'1.01', 0");
    item(1, "2024-03-01", 1, 9, "1000", ana, "'1.01', 0");
    item(1, "2024-03-01", 1, 9012, "500", ana, "'1.01', 0");
    item(1, "2024-03-01", 1, 5001, "300", ana, "'1.01', 0");
    item(1, "2024-03-01", 1, 99, "59.82", ana, "'1.01', 0");
    item(5, "2024-03-01", 1, 9011, "5000", ana, "'1.01', 1");
    item(6, "2024-03-01", 1, 9011, "9999", ana, "'1.02', 0");
    item(7, "2024-03-01", 1, 9011, "8888", "calccc, funtfu, funrpp", "'1.01', 0, 1");
    item(1, "2024-03-01", 5, 9012, "777", ana, "'1.01', 0"); // 13th instalment: not in choice 0
    // nftpcc holds the centre's code, not its account: 2 is 1.01 and 3 is 1.02. The summary of
    // 1.01 must take the retention of 100.00 and leave the 50.00 alone.
    db.exec("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftvre) values (1, '2024-03-01', 2, "
            "'1', 909.09, 100)");
    db.exec("insert into nft (nftemp, nftmac, nftpcc, nftnum, nftval, nftvre) values (1, '2024-03-01', 3, "
            "'2', 909.09, 50)");
    const QString sql =
        "select * from sp_resumosefip (:emp_cod, :meseano, :cal_esp, :pcc_cta, :regime, :pcc_emp, "
        ":pct_pat, :pct_pte, :emp_sim, :emp_pfp, :emp_prp, :emp_pea, :tomtip, :geral, :nivel, :ultimo, "
        ":emp_dom) ";
    QVariantMap p{{"emp_cod", 1}, {"meseano", marco}, {"cal_esp", 0},   {"pcc_cta", "1.01"}, {"regime", 0},
                  {"pcc_emp", 1}, {"pct_pat", 2.5},   {"pct_pte", 5.8}, {"emp_sim", 0},      {"emp_pfp", 20},
                  {"emp_prp", 0}, {"emp_pea", 20},    {"tomtip", 0},    {"geral", "N"},      {"nivel", 1},
                  {"ultimo", 2},  {"emp_dom", 0}};
    auto r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    // Salary: ANA's 2000.00 (3000.00 less the vacation) and EDU's 5000.00: employer 20 % of both (400.00 +
    // 1000.00), third parties 5.8 % and RAT 2.5 % of ANA's only (116.00, 50.00). Vacation 1000.00: 200.00,
    // 58.00, 25.00; 13th 500.00: 100.00, 29.00, 12.50. Employer 1400 + 200 + 100 + 50 + 25 + 12.50 =
    // 1787.50; third parties 203.00. Due 300.00 + 1787.50 + 203.00 = 2290.50, less the family allowance
    // 59.82 and the retention 100.00 = 2130.68.
    const struct {
        const char* coluna;
        qint64 valor;
    } esperado[] = {
        {"binsssal", 700000}, {"insssalemp", 140000}, {"insssaltc", 11600},   {"insssalrat", 5000},
        {"binssfer", 100000}, {"inssferemp", 20000},  {"inssfertc", 5800},    {"inssferrat", 2500},
        {"binss13", 50000},   {"inss13emp", 10000},   {"inss13tc", 2900},     {"inss13rat", 1250},
        {"empresa", 178750},  {"segurados", 30000},   {"terceiros", 20300},   {"descontos", 5982},
        {"retencoes", 10000}, {"reembolso", 0},       {"reembolsofamilia", 0}, {"totalinss", 213068},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(cents(r[0][e.coluna]), e.valor) << e.coluna;

    // The same figures as the payroll sheet's summary of the monthly payroll with the complementary
    // terminations (its index 7): one rule.
    QVariantMap folha = p;
    // The two procedures number their choices differently: 7 in the payroll summary covers what 0
    // covers here. A copy of the parameters is changed, so p keeps its values for the checks that
    // follow.
    folha["cal_esp"] = 7;
    const auto s = select("select * from sp_resumodoinss (:emp_cod, :meseano, :cal_esp, :pcc_cta, :regime, "
                          ":pcc_emp, :pct_pat, :pct_pte, :emp_sim, :emp_pfp, :emp_prp, :emp_pea, :tomtip, "
                          ":geral, :nivel, :ultimo, :emp_dom) ",
                          folha);
    for (const char* coluna : {"binsssal", "empresa", "terceiros", "totalinss"})
        EXPECT_EQ(cents(s[0][coluna]), cents(r[0][coluna])) << coluna;

    // With the first 13th instalment (choice 1) its 13th base joins: 777.00 more at 20 + 5.8 + 2.5 %.
    p["cal_esp"] = 1;
    // The 13th base becomes 500.00 + 777.00 = 1277.00, of which the employer's 20% is 255.40.
    r = select(sql, p);
    EXPECT_EQ(cents(r[0]["binss13"]), 127700);
    EXPECT_EQ(cents(r[0]["inss13emp"]), 25540);
    // Only the 777.00 of calculation 5 remains; ANA's 500.00 belongs to the monthly calculation
    // and goes away together with the salary base.
    p["cal_esp"] = 3; // the instalment alone
    r = select(sql, p);
    EXPECT_EQ(cents(r[0]["binss13"]), 77700);
    EXPECT_EQ(cents(r[0]["binsssal"]), 0);
    p["cal_esp"] = 0;

    // Only the domestic workers: none here.
    p["emp_dom"] = 1;
    r = select(sql, p);
    EXPECT_EQ(cents(r[0]["binsssal"]), 0);
    EXPECT_EQ(cents(r[0]["segurados"]), 0);
    p["emp_dom"] = 0;

    // The simplified tax regime owes only the insured's share, less the family allowance and the retention:
    // 300.00 - 59.82 - 100.00.
    p["emp_sim"] = 1;
    // The insured's share is not reduced by the regime. The family allowance and the retention are
    // still subtracted in full: 300.00 - 59.82 - 100.00 = 140.18.
    r = select(sql, p);
    EXPECT_EQ(cents(r[0]["empresa"]), 0);
    EXPECT_EQ(cents(r[0]["terceiros"]), 0);
    EXPECT_EQ(cents(r[0]["totalinss"]), 14018);

    // A retention above what is due never eats the third parties' share: FABI's 9999.00 gives the employer
    // 1999.80 + RAT 249.98 = 2249.78, which the retention of 5000.00 absorbs; the 2750.22 left over is a
    // balance.
    p["emp_sim"] = 0;
    p["pcc_cta"] = "1.02";
    // Note 2 is that of centre code 3, which is the 1.02 now asked for.
    db.exec("update nft set nftvre=5000 where nftnum='2'");
    r = select(sql, p);
    EXPECT_EQ(cents(r[0]["terceiros"]), 57994) << "9999.00 x 5.8%";
    // The retention is reported whole, not just the part used: 5000.00 = 2249.78 absorbed +
    // 2750.22 carried as balance. The total due is then exactly the third parties' 579.94.
    EXPECT_EQ(cents(r[0]["retencoes"]), 500000);
    EXPECT_EQ(cents(r[0]["reembolso"]), 275022);
    EXPECT_EQ(cents(r[0]["totalinss"]), 57994);
}

// --- selected pay items ----------------------------------------------------------------------------

TEST_F(FileAndReportProcedures, SelectedPayItemsPerWorkerUnderTheCentreOfTheLevel) {
    worker(1, 1, "ANA", "funtfu, funcpf", "0, '11122233344'");
    worker(1, 2, "BRUNO", "funtfu", "0");
    worker(1, 3, "CARLA", "funtfu", "1");
    const QString cc = "calccc, calhrs";
    // The plan has no centre 1.01.005. At level 2 the worker must be shown under 1.01, the centre
    // above it, and at the deepest level under the account as stored.
    item(1, "2024-03-01", 1, 1, "3000", cc, "'1.01.005', 220");
    item(1, "2024-03-01", 1, 30, "450.50", cc, "'1.01.005', 20");
    item(1, "2024-03-01", 1, 5001, "330", cc, "'1.01.005', 0");
    item(2, "2024-03-01", 1, 1, "2000", cc, "'1.02', 220");
    item(3, "2024-03-01", 1, 1, "5000", cc, "'1.01', 0");
    item(2, "2024-03-01", 2, 1, "800", cc, "'1.02', 0"); // another calculation
    const QString sql =
        "select * from sp_verbasescolhidas (:emp, :esp, :mac, :cod1, :cod2, :cod3, :cod4, :cod5, :tfu, "
        ":vlr, :pco, :niv, :cpcc, :univ) order by fun_esp, fun_nom ";
    // Results come back by position: cal_val1 and cal_hrs1 belong to cod1 and so on, and a code of
    // 0 leaves its column at zero. vlr 0 and an empty pco switch those filters off, and univ tells
    // the procedure which level is the deepest.
    QVariantMap p{{"emp", 1},     {"esp", 1},  {"mac", marco}, {"cod1", 1}, {"cod2", 30},
                  {"cod3", 5001}, {"cod4", 0}, {"cod5", 0},    {"tfu", 0},  {"vlr", 0},
                  {"pco", ""},    {"niv", 2},  {"cpcc", 1},    {"univ", 3}};
    auto r = select(sql, p);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "ANA");
    EXPECT_EQ(r[0]["pcc_cta"].toString(), "1.01");
    EXPECT_EQ(r[0]["fun_cpf"].toString(), "11122233344");
    EXPECT_EQ(cents(r[0]["cal_val1"]), 300000);
    EXPECT_EQ(cents(r[0]["cal_val2"]), 45050);
    EXPECT_EQ(cents(r[0]["cal_val3"]), 33000);
    EXPECT_EQ(cents(r[0]["cal_val4"]), 0);
    EXPECT_EQ(cents(r[0]["cal_hrs1"]), 22000);
    EXPECT_EQ(cents(r[0]["cal_hrs2"]), 2000);
    EXPECT_EQ(r[1]["fun_nom"].toString(), "BRUNO");
    EXPECT_EQ(r[1]["pcc_cta"].toString(), "1.02");
    EXPECT_EQ(cents(r[1]["cal_val1"]), 200000);

    // The deepest level keeps each worker's own account; a typed centre and a single value narrow the list.
    p["niv"] = 3;
    // niv now equals univ, the case in which accounts are no longer rolled up.
    r = select(sql, p);
    EXPECT_EQ(r[0]["pcc_cta"].toString(), "1.01.005");
    p["pco"] = "1.02";
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "BRUNO");
    p["pco"] = "";
    // ANA qualifies through her second item, 450.50, though the other two amounts differ from it.
    // The filter is put back to 0 before the next case.
    p["vlr"] = 450.5;
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "ANA");
    p["vlr"] = 0;
    // In this procedure 9 means every kind, where sp_recibovt and sp_totalvt use 99. CARLA, of
    // kind 1, joins the other two.
    p["tfu"] = 9;
    EXPECT_EQ(select(sql, p).size(), 3) << "every kind of worker";
}

// --- termination statistics ------------------------------------------------------------------------

TEST_F(FileAndReportProcedures, SimulatedTerminationOfTheCentresEmployees) {
    // The rates add up to 20 + 2 x 1.5 + 5.8 = 28.8%, used for the INSS on the termination
    // amounts.
    db.exec("update emp set emppfp=20, emppat=2, empfap=1.5, emppte=5.8 where empcod=1");
    const QString cols = "funtfu, funsal, functa, funcar";
    worker(1, 1, "ANA", cols, "0, 3000, '1.01', 5");
    db.exec("update fun set funadm='2023-05-10' where funcod=1");
    worker(1, 2, "BRUNO", cols + ", funcon", "0, 2000, '1.01', 6, 83"); // already in termination
    worker(1, 3, "CARLA", cols, "1, 9000, '1.01', 5");                  // director
    worker(1, 4, "DIEGO", cols, "0, 1500, '1.02', 5");                  // other centre
    worker(1, 5, "EVA", cols, "0, 1500, '1.01', 5");
    db.exec("update fun set funadm='2024-03-25' where funcod=5"); // admitted after the date
    // Amounts already known to the payroll: a premium, the advance of March, the first 13th
    // instalment of the year and the FGTS of January and February, 480.00 in all. The rows of
    // November 2023 and April 2024 must not enter.
    item(1, "2024-03-01", 1, 7, "282.40");
    item(1, "2024-03-01", 2, 9005, "1200");
    item(1, "2024-02-01", 5, 9005, "500");
    item(1, "2023-11-01", 5, 9005, "999"); // last year's 13th advance
    item(1, "2024-01-01", 1, 9006, "240");
    item(1, "2024-02-01", 1, 9006, "240");
    item(1, "2024-04-01", 1, 9006, "100"); // after the date
    const QString sql =
        "select * from sp_rescisaoprovisoria (:emp, :mac, :dia, :fun, :car, :cta, :apr, :spe, :opci, "
        ":opcd) ";
    // opcd is a null that still has the type date, so the parameter is bound as an absent date and
    // not as some default day. It is given a value only together with opci 1.
    QVariantMap p{{"emp", 1},
                  {"mac", marco},
                  {"dia", QDate(2024, 3, 20)},
                  {"fun", 0},
                  {"car", 0},
                  {"cta", "1.01"},
                  {"apr", 30},
                  {"spe", 0},
                  {"opci", 0},
                  {"opcd", QVariant(QMetaType(QMetaType::QDate))}};
    auto r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "ANA");
    // 20 days of 3000.00; 30 days of notice; 13th up to 19 April: 4/12; vacation from 10 May 2023 to 19
    // April 2024: 11/12 and one third; premium 282.40 x 20/30; INSS 28.8% of 3188.27; FGTS 8% of
    // 6188.27; fine 40% of 480.00 + 495.06.
    const struct {
        // The net is 2000.00 + 3000.00 + 1000.00 + 3666.67 + 188.27 less the advance 1200.00 and
        // the instalment 500.00 = 8154.94. Charges are 918.22 + 495.06 + 390.02 = 1803.30, and
        // both together 9958.24. INSS leaves out the notice and the vacation; FGTS takes in the
        // notice.
        const char* coluna;
        qint64 valor;
    } esperado[] = {
        {"vlr_sal", 200000},  {"vlr_avp", 300000}, {"vlr_dec", 100000}, {"vlr_fer", 366667},
        {"vlr_pin", 18827},   {"vlr_qui", 120000}, {"vlr_13a", 50000},  {"vlr_liq", 815494},
        {"vlr_inss", 91822},  {"vlr_fgts", 49506}, {"vlr_mfgt", 39002}, {"tencargo", 180330},
        {"totgeral", 995824},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(cents(r[0][e.coluna]), e.valor) << e.coluna;

    // Counting from an informed date with the salaries of the whole period: 66 commercial days from
    // 15 January; the acquisition period then starts on 15 January: 3/12 of vacation.
    p["spe"] = 1;
    // Commercial months have 30 days: 16 days of January, 30 of February and 20 of March make 66,
    // at 100.00 a day. The vacation is 3/12 of 3000.00 plus a third, 1000.00.
    p["opci"] = 1;
    p["opcd"] = QDate(2024, 1, 15);
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(cents(r[0]["vlr_sal"]), 660000);
    EXPECT_EQ(cents(r[0]["vlr_fer"]), 100000);

    // An earlier acquisition period still open adds a whole month's salary and its third.
    p["spe"] = 0;
    p["opci"] = 0;
    // With admission moved back a year there are two acquisition periods: the first is complete
    // and owes 3000.00, the second has 11/12, or 2750.00. fersta 0 marks them as still open.
    db.exec("update fun set funadm='2022-05-10' where funcod=1");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, fersta) values (1, 1, '2022-05-10', "
            "'2023-05-09', 0)");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, fersta) values (1, 1, '2023-05-10', "
            "'2024-05-09', 0)");
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(cents(r[0]["vlr_fer"]), 766667) << "(3000.00 + 2750.00) x 4/3";
    // Only the complete period is closed, so the value returns to the 2750.00 x 4/3 of the first
    // case.
    db.exec("update fer set fersta=1 where feripa='2022-05-10'");
    r = select(sql, p);
    EXPECT_EQ(cents(r[0]["vlr_fer"]), 366667) << "a period already enjoyed";

    // A notice that crosses into the next year: ANA (3,000.00, admitted in 2022) dismissed on 10 December
    // 2024 with 30 days (to 9 January 2025) is owed the whole 13th of 2024, 12/12 = 3,000.00, and nothing
    // of the 9 days of January; counting the next year alone gave 0.00.
    p["dia"] = QDate(2024, 12, 10);
    // EVA, admitted on 25 March, is an employee by December and would be listed as well; choosing
    // worker 1 keeps the single row that the next checks index.
    p["fun"] = 1;
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(cents(r[0]["vlr_dec"]), 300000);
    // To 24 January 2025 (45 days) January has 24 days: one twelfth more, 3,250.00.
    p["apr"] = 45;
    // A month counts as a twelfth from 15 days worked: the 9 days of January did not reach it, the
    // 24 days do, adding 250.00.
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(cents(r[0]["vlr_dec"]), 325000);
    p["apr"] = 30;
    p["dia"] = QDate(2024, 3, 20);
    p["fun"] = 0;

    // One position, one worker.
    p["car"] = 6;
    // Position 6 is held by BRUNO alone, who is already in termination, so nobody is left.
    EXPECT_TRUE(select(sql, p).isEmpty());
    p["car"] = 0;
    // With the establishment's top centre as cta, DIEGO of 1.02 is within reach and only the
    // worker filter narrows the list.
    p["fun"] = 4;
    p["cta"] = "1";
    r = select(sql, p);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["fun_nom"].toString(), "DIEGO");
}

// --- financial record and casual workers' vacation -------------------------------------------------

TEST_F(FileAndReportProcedures, FinancialRecordHoldsEachItemMonthByMonthForThisConnectionOnly) {
    db.exec("insert into pro (empreg, procod, pronom) values (1, 1, 'SALARIO MENSAL')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 5001, 'INSS')");
    worker(1, 1, "ANA");
    const QString ref = "calhrs"; // the reference line shows hours (or days and quantities)
    item(1, "2023-11-01", 1, 1, "3000", ref, "220");
    item(1, "2023-12-01", 1, 1, "3000", ref, "220");
    item(1, "2024-01-01", 1, 1, "3100", ref, "200");
    item(1, "2023-12-01", 1, 5001, "330");
    item(1, "2023-12-01", 1, 9006, "240");
    item(1, "2023-12-01", 2, 1, "1200");          // the advance
    item(1, "2024-03-01", 1, 1, "3100");          // after the period
    item(1, "2023-12-01", 1, 1, "50", {}, {}, 2); // another establishment's worker 1
    const QString call =
        "execute procedure sp_fichafinanceira (:emp, :cod, :tfu, :ini, :fin, :base, :prv, :adm, :dem, "
        ":pro, :con, :clc, :hrs, :tff, :opc)";
    // base, hrs and pro start at 0: no calculation bases, no reference lines and no list of chosen
    // items. adm carries the last day of the period and dem the first; clc 1 leaves out the
    // advance of 1200.00.
    QVariantMap p{{"emp", 1},
                  {"cod", 1},
                  {"tfu", 0},
                  {"ini", QDate(2023, 11, 1)},
                  {"fin", QDate(2024, 2, 1)},
                  {"base", 0},
                  {"prv", 1},
                  {"adm", QDate(2024, 2, 29)},
                  {"dem", QDate(2023, 11, 1)},
                  {"pro", 0},
                  {"con", 0},
                  {"clc", 1},
                  {"hrs", 0},
                  {"tff", 0},
                  {"opc", 1}};
    const QString ler = "select * from fichaf where emp_cod=:emp and fun_cod=:cod order by cal_pro";
    // The procedure returns nothing; its output is the rows left in fichaf, read by a separate
    // statement on the same connection.
    select(call, p);
    select(call, p); // building again replaces the rows
    auto r = select(ler, {{"emp", 1}, {"cod", 1}});
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["cal_pro"].toInt(), 1);
    EXPECT_EQ(r[0]["cal_nom"].toString(), "SALARIO MENSAL");
    EXPECT_EQ(cents(r[0]["cal_nov"]), 300000);
    EXPECT_EQ(cents(r[0]["cal_dez"]), 300000);
    EXPECT_EQ(cents(r[0]["cal_jan"]), 310000);
    EXPECT_EQ(cents(r[0]["cal_mar"]), 0);
    EXPECT_EQ(cents(r[0]["cal_tot"]), 910000);
    EXPECT_EQ(r[1]["cal_pro"].toInt(), 5001);
    EXPECT_EQ(cents(r[1]["cal_tot"]), 33000);

    // Another connection sees none of these rows.
    EXPECT_EQ(db.scalar("select count(*) from fichaf"), "0");

    // With the bases and the references; then only the user's chosen items.
    p["base"] = 1;
    // Reference lines hold the hours in the month columns, in a second row for the same item.
    p["hrs"] = 1;
    select(call, p);
    r = select(ler, {{"emp", 1}, {"cod", 1}});
    ASSERT_EQ(r.size(), 4) << "item 1 with its reference line, 5001 without one (its reference is 0), 9006";
    // The statement orders by item only, and the amount and reference rows of item 1 tie there, so
    // either may come first; the row is searched by cal_ref instead of by index. Item 9006 has the
    // highest code and is safely the last.
    const auto referencia =
        std::find_if(r.begin(), r.end(), [](const Row& x) { return x["cal_ref"].toInt() == 1; });
    ASSERT_NE(referencia, r.end());
    EXPECT_EQ((*referencia)["cal_pro"].toInt(), 1);
    EXPECT_EQ((*referencia)["cal_nom"].toString(), "REF. SALARIO MENSAL");
    EXPECT_EQ(cents((*referencia)["cal_nov"]), 22000);
    // 220 + 220 + 200 = 640 hours over the three months.
    EXPECT_EQ(cents((*referencia)["cal_tot"]), 64000);
    EXPECT_EQ(r[3]["cal_pro"].toInt(), 9006);
    EXPECT_EQ(cents(r[3]["cal_dez"]), 24000);
    // The chosen items are stored as a list under a number, 5 here, which tff names while pro
    // switches the choice on. base is still 1, yet 9006 is not expected: the list decides alone.
    db.exec("insert into pff (codigo, procod, empcod, pronom) values (5, 5001, 1, 'INSS')");
    p["pro"] = 1;
    p["tff"] = 5;
    p["hrs"] = 0;
    select(call, p);
    r = select(ler, {{"emp", 1}, {"cod", 1}});
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["cal_pro"].toInt(), 5001);
}

// Kind 3 marks the casual workers. BRUNO is left out by his kind despite earnings in January, and
// CARLA because her only earnings precede the period.
TEST_F(FileAndReportProcedures, CasualWorkersProportionalVacationWithItsThird) {
    worker(1, 1, "ANA", "funtfu, functp, funser, funrge", "3, '1234567', '001', '998877'");
    worker(1, 2, "BRUNO", "funtfu", "0"); // not a casual worker
    worker(1, 3, "CARLA", "funtfu", "3"); // nothing in the period
    item(1, "2024-01-01", 1, 9003, "1000");
    item(1, "2024-02-01", 1, 9003, "1250");
    item(1, "2024-02-01", 2, 9003, "400");  // the advance is not a month's earnings
    item(1, "2023-12-01", 1, 9003, "5000"); // before the period
    item(2, "2024-01-01", 1, 9003, "3000");
    item(3, "2023-12-01", 1, 9003, "3000");
    // Both limits are given as first days of months, so fin on 1 December takes in the whole of
    // December.
    const auto r = select("select * from sp_feriasavulso (:emp, :ini, :fin) ",
                          {{"emp", 1}, {"ini", QDate(2024, 1, 1)}, {"fin", QDate(2024, 12, 1)}});
    ASSERT_EQ(r.size(), 3);
    // 1000.00 / 12 = 83.33 and its third 27.78; 1250.00 / 12 = 104.17 and its third 34.72.
    const struct {
        // The names hold accented letters and are turned into QString as UTF-8, so this source has
        // to stay saved in that encoding. Each month is rounded to cents before adding: 83.33 +
        // 27.78 = 111.11 and 104.17 + 34.72 = 138.89, which give the 250.00 of the total.
        const char* nome;
        qint64 jan, fev, tot;
    } esperado[] = {{"FÉRIAS PROPORCIONAIS", 8333, 10417, 18750},
                    {"1/3 FÉRIAS PROPORCIONAIS", 2778, 3472, 6250},
                    {"TOTAL", 11111, 13889, 25000}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i]["fun_nom"].toString(), "ANA");
        EXPECT_EQ(r[i]["cal_nom"].toString(), esperado[i].nome);
        EXPECT_EQ(cents(r[i]["cal_jan"]), esperado[i].jan);
        EXPECT_EQ(cents(r[i]["cal_fev"]), esperado[i].fev);
        EXPECT_EQ(cents(r[i]["cal_dez"]), 0);
        EXPECT_EQ(cents(r[i]["cal_tot"]), esperado[i].tot);
    }
    EXPECT_EQ(r[0]["fun_ctp"].toString(), "1234567");
    EXPECT_EQ(r[0]["fun_ser"].toString(), "001");
    EXPECT_EQ(r[0]["fun_rge"].toString(), "998877");
}

} // namespace
