// The database's storage of calculated items, totals and bases, the deletions of a calculation and the
// vacation, 13th-salary, averages and collective-agreement procedures, run with the statements the
// program sends.
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

// The month that item() writes to by default. total() and base() spell the same date out as
// '2024-03-01' in their SQL, so changing this constant means changing the text there too.
// Otherwise the helpers read a month in which nothing was written.
const QDate mar(2024, 3, 1);

// The statement of the item writer, as the program sends it (the fourteenth value 0: the calculation).
const QString gravarcalculos = "execute procedure sp_gravarcalculos (:cal_emp, :cal_cod, :cal_mac, :cal_pro, "
                               ":cal_esp, :cal_pcc, :cal_ref, :cal_sre, :cal_val, :cal_hrs, :cal_qtd, "
                               ":cal_pct, :cal_tip, 0, :pro_emp, :pro_nom, :fun_per, :fun_vat, :fun_pin, "
                               ":fun_mob, :fun_pen, :fun_pva, :fun_anu, :fun_bie, :fun_tri, :fun_qui, "
                               ":fun_tfu, :fun_dms, :fun_pcc, :fun_cat, :emp_sim, :fun_con, :emp_pcc, "
                               ":fun_sfa, :fun_irf, :res_cau, :res_fpd, :fun_apo, :fun_com, :fun_vem, "
                               ":tom_tip, :fun_tcp, :fun_cta, :cen_tro, :fer_per, :fer_ipa) ";

// The statement that records one total row. The two tests that send it build a map with one entry
// per placeholder and bind by name, so the order of the map does not matter. A placeholder added
// here also needs an entry in those maps.
const QString gravacaodasbases =
    "execute procedure sp_gravacaodasbases (:cal_emp, :cal_cod, :cal_mac, "
    ":cal_pro, :cal_esp, :cal_pcc, :cal_ref, :cal_sre, :cal_val, :cal_tip, "
    ":pro_ccc, :especie, :fun_pcc, :pro_dec, :cal_hrs, :cal_qtd, :cal_pct, "
    ":cal_exc, :pro_dsr, :pro_nom, 0, :pro_emp, :pro_fgt, :fun_cat, :fun_con, "
    ":fun_emp, :pro_iap, :pro_irf, :pro_fat, :fun_tfu, :fun_irf, :fun_com, "
    ":fun_vem, :tom_tip, :res_cau, :res_fpd, :fun_cta, :cen_tro, :fer_per, :fer_ipa) ";

// Works over two paths to one database. The seed and the hand-made rows go in through db.exec,
// while the procedures under test run through the connection c, whose transaction stays open from
// one run() to the next and is rolled back at the end. Members are public because the free
// function calc further down takes a pointer to the fixture and writes through its db.
class CalculationStorage : public ::testing::Test {
public:
    // Seeds employer 1, its two establishments, the pay items and three workers, and opens c last,
    // over the finished seed. The switches on the items decide the results below. An amount
    // reaches the INSS or FGTS base through proiap and profgt, and the 13th salary's bases through
    // proidt and profdt. An item without them, such as 99, moves the totals but neither base.
    void SetUp() override {
        Employer(1).name("ACME").registration("11222333").insert(db);
        Establishment(1, 1).name("ACME MATRIZ").insert(db);
        Establishment(1, 2).name("ACME FILIAL").insert(db);
        // salary (INSS, FGTS), overtime (INSS, FGTS, averages in value), 13th salary (13th INSS and FGTS),
        // an illustrative item, INSS and income tax deductions, family allowance.
        db.exec("insert into pro (empreg, procod, pronom, proiap, profgt, prosal, prodec) "
                "values (1, 1, 'SALARIO MENSAL', 1, 1, 1, 0)");
        // prodec is what brings an item into the averages. The 2 here averages it by value, and
        // the averages test adds items with 1 (hours) and 3 (last value). The raise test depends
        // on it as well, since this item's difference comes back in diferenca2 and not in
        // diferenca1.
        db.exec("insert into pro (empreg, procod, pronom, proiap, profgt, prosal, prodec) "
                "values (1, 3, 'HORAS EXTRAS 50%', 1, 1, 0, 2)");
        db.exec(
            "insert into pro (empreg, procod, pronom, proidt, profdt) values (1, 11, '13-SALARIO', 1, 1)");
        db.exec("insert into pro (empreg, procod, pronom, proesp) values (1, 70, 'INFORMATIVA', 1)");
        db.exec("insert into pro (empreg, procod, pronom) values (1, 99, 'SALARIO-FAMILIA')");
        db.exec("insert into pro (empreg, procod, pronom) values (1, 5001, 'INSS')");
        // Absences carry the same two switches as the salary but are a deduction, so they lower
        // the bases they enter: 3,000.00 + 409.09 - 100.00 gives the 3,309.09 of the first test.
        db.exec("insert into pro (empreg, procod, pronom, proiap, profgt) values (1, 5012, 'FALTAS', 1, 1)");
        // Workers 1 and 2 sit under account 1.001 and worker 3 under 2.001, all in cost centre 10.
        // The tests that filter by account (the clearing before a run, the collective vacation)
        // need this split to tell a match from a miss.
        for (int cod : {1, 2, 3})
            Worker(1, cod)
                .employer(1)
                .name(QString("TRABALHADOR %1").arg(cod))
                .admitted(QDate(2020, 2, 1))
                .set("functa", cod == 3 ? "2.001" : "1.001")
                .set("funpcc", 10)
                .set("funcat", 1)
                .insert(db);
        c.open(db.settings());
    }
    // Undoes what the test wrote through c, so no transaction is still open on the database when
    // the members are destroyed.
    void TearDown() override { c.rollback(); }

    // Prepares, binds and runs one statement in c's open transaction and hands back the query,
    // still before its first row. Failures are EXPECTs, so a refused statement is reported with
    // its SQL and the test goes on. A statement that has to fail therefore cannot go through here,
    // and the financial record's test prepares its own query for that.
    QSqlQuery run(const QString& sql, const QVariantMap& params) {
        c.ensureTransaction();
        QSqlQuery q(c.database());
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        // The maps hold the names without the colon, which is added here. A key written as ":emp"
        // would become "::emp" and match no placeholder.
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        EXPECT_TRUE(q.exec()) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        c.markWritten();
        return q;
    }
    // Gives the first column of the first row as text. No row and a null both come back as an
    // empty string, so comparing with "" cannot tell them apart. Amounts are mostly cast to
    // varchar in the SQL, which keeps their four decimals, and that is why the expected values
    // read "3471.1300".
    QString value(const QString& sql, const QVariantMap& params = {}) {
        QSqlQuery q = run(sql, params);
        return q.next() ? q.value(0).toString() : QString();
    }
    // One item as gravarcalculo hands it over; amounts as floating-point numbers like the program.
    void item(int cod, int pro, double val, int esp = 1, int con = 0, const QDate& month = mar, int per = 0,
              const QDate& ipa = QDate(), int pcc = 10, const QString& nome = "") {
        // The worker's data handed over here is fixed: centre 10, category 1, kind 0, account
        // 1.001, whatever the registry says about the worker. The pcc argument changes just the
        // item's own centre (cal_pcc). A test that updates fun therefore sees the difference
        // between the procedures that read the registry and those that trust the values handed in.
        // Without a valid ipa the month itself goes in as fer_ipa.
        QVariantMap p{{"cal_emp", 1},
                      {"cal_cod", cod},
                      {"cal_mac", month},
                      {"cal_pro", pro},
                      {"cal_esp", esp},
                      {"cal_pcc", pcc},
                      {"cal_ref", "30,00"},
                      {"cal_sre", "D"},
                      {"cal_val", val},
                      {"cal_hrs", 0.0},
                      {"cal_qtd", 30.0},
                      {"cal_pct", 0.0},
                      {"cal_tip", 0},
                      {"pro_emp", 1},
                      {"pro_nom", nome},
                      {"fer_per", per},
                      {"fer_ipa", ipa.isValid() ? ipa : month},
                      {"fun_con", con},
                      {"fun_pcc", 10},
                      {"fun_cat", 1},
                      {"fun_tfu", 0},
                      {"fun_cta", "1.001"},
                      {"cen_tro", "PRODUCAO"},
                      {"emp_pcc", 1},
                      {"tom_tip", 0}};
        // The rates are bound as floating-point numbers and the switches below as integers, the
        // two groups being kept in separate loops so that each placeholder gets a value of its own
        // type.
        for (const char* n : {"fun_per", "fun_pin", "fun_pen", "fun_pva"})
            p[n] = 0.0;
        for (const char* n :
             {"fun_vat", "fun_mob", "fun_anu", "fun_bie", "fun_tri", "fun_qui", "fun_dms", "emp_sim",
              "fun_sfa", "fun_irf", "res_cau", "res_fpd", "fun_apo", "fun_com", "fun_vem", "fun_tcp"})
            p[n] = 0;
        run(gravarcalculos, p);
    }
    // Sums the item over its rows, so one item written in two cost centres comes back as a single
    // amount. Month and enjoyment period are part of the filter: an item written with per = 1 is
    // not found with the default per = 0. With no row the sum is null and the result is "", which
    // differs from "0.0000", a row that exists with nothing in it. Pass "rco" to read the
    // complementary termination's table.
    QString total(int cod, int pro, int esp = 1, const QString& tabela = "cal", int per = 0) {
        return value(
            QString("select cast (sum (calval) as varchar (20)) from %1 where calemp=1 and calcod=%2 and "
                    "calmac='2024-03-01' and calesp=%3 and calpro=%4 and ferper=%5")
                .arg(tabela)
                .arg(cod)
                .arg(esp)
                .arg(pro)
                .arg(per));
    }
    // Reads one column of the worker's basefgts row for March 2024 and the kind. The column name
    // is pasted into the SQL, so text columns such as functa work as well as amounts.
    QString base(int cod, const QString& coluna, int esp = 1) {
        return value(
            QString("select cast (%1 as varchar (20)) from basefgts where funemp=1 and funcod=%2 and "
                    "funmac='2024-03-01' and funesp=%3")
                .arg(coluna)
                .arg(cod)
                .arg(esp));
    }

    // Declared before c on purpose or not, the order counts: members are destroyed in reverse, so
    // the connection goes first and the temporary database after it.
    TempDatabase db;
    Connection c{"calculos"};
};

// Six items go in one by one and the three total rows are read afterwards, without any closing
// call: the item writer itself keeps 9003 (earnings), 9004 (deductions) and 9005 (net) up to date
// as it stores each item.
TEST_F(CalculationStorage, ItemsKeepTheirTotalsAndBasesToTheCent) {
    item(1, 1, 3000.00);
    item(1, 3, 409.09);
    item(1, 70, 150.00); // illustrative: shown, never paid
    item(1, 99, 62.04);
    item(1, 5012, 100.00);
    item(1, 5001, 303.10);
    // Earnings are 3,000.00 + 409.09 + 62.04 = 3,471.13, with the illustrative 150.00 left out.
    // Deductions are 100.00 + 303.10 = 403.10, and the net is 3,471.13 - 403.10 = 3,068.03.
    EXPECT_EQ(total(1, 9003), "3471.1300");
    EXPECT_EQ(total(1, 9004), "403.1000");
    EXPECT_EQ(total(1, 9005), "3068.0300");
    EXPECT_EQ(value("select calnom from cal where calcod=1 and calpro=9005"), "LIQUIDO A RECEBER");
    // Total rows live in the same table as the items and are told apart by caltip 2, where the
    // items written here carry 0.
    EXPECT_EQ(value("select caltip from cal where calcod=1 and calpro=9003"), "2");
    // INSS and FGTS bases: salary + overtime - absences; FGTS 8 % rounded to the cent.
    EXPECT_EQ(base(1, "binss"), "3309.0900");
    EXPECT_EQ(base(1, "bfgts"), "3309.0900");
    // 8 % of 3,309.09 is 264.7272, stored as 264.73. The zeros in the last two places show that
    // the rounding happens before the value is stored and not when it is read.
    EXPECT_EQ(base(1, "vfgts"), "264.7300");
    EXPECT_EQ(base(1, "vinss"), "303.1000");
    // The family allowance has no incidence, yet its amount is kept in a column of its own, just
    // as the INSS deduction is kept in vinss.
    EXPECT_EQ(base(1, "sfamilia"), "62.0400");
    EXPECT_EQ(base(1, "functa"), "1.001");
    // The stored row carries the item's name, incidences and the worker's data.
    QSqlQuery q =
        run("select calnom, calref, calsre, calqtd, caliap, calfgt, calmed, calccc, calncc, empreg, "
            "feripa from cal where calcod=1 and calpro=3",
            {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("calnom").toString(), "HORAS EXTRAS 50%");
    EXPECT_EQ(q.value("calref").toString() + q.value("calsre").toString(), "30,00D");
    EXPECT_EQ(q.value("calqtd").toString(), "30");
    // The two switches are added so that one comparison covers both: with values of 0 or 1 the sum
    // is 2 only when the item was stored with both incidences set.
    EXPECT_EQ(q.value("caliap").toInt() + q.value("calfgt").toInt(), 2);
    EXPECT_EQ(q.value("calmed").toInt(), 2);
    EXPECT_EQ(q.value("calccc").toString(), "1.001");
    EXPECT_EQ(q.value("calncc").toString(), "PRODUCAO");
    EXPECT_EQ(q.value("empreg").toInt(), 1);
    // item() was called without an acquisition period, so the month went in as fer_ipa and is what
    // the row keeps.
    EXPECT_EQ(q.value("feripa").toDate(), mar);
}

// Kind 6 with item 11, whose switches are the 13th salary's, fills binss13 and bfgts13 and leaves
// binss at zero. The salary written afterwards has the ordinary switches but an amount of 0.00, so
// it adds a row to cal without disturbing either group of bases.
TEST_F(CalculationStorage, ApprenticeFgtsAndThirteenthBasesApart) {
    db.exec("update fun set funcat=7 where funcod=2");
    item(2, 11, 1500.00, 6);
    item(2, 1, 0.0, 6); // a zero item is stored but moves nothing
    EXPECT_EQ(base(2, "binss13", 6), "1500.0000");
    EXPECT_EQ(base(2, "binss", 6), "0.0000");
    EXPECT_EQ(base(2, "bfgts13", 6), "1500.0000");
    EXPECT_EQ(value("select count(*) from cal where calcod=2 and calpro=1"), "1");
}

// Follows one item through a correction: 3,000.00 and then 250.50 make 3,250.50 on a single row,
// and -3,250.50 brings the item, the earnings and the FGTS base back to zero. The writer adds to
// what is stored, so a caller that means to replace an amount must send the difference.
TEST_F(CalculationStorage, SecondWriteAddsAndAReversalCancels) {
    item(1, 1, 3000.00);
    item(1, 1, 250.50); // the financial record writes the difference
    EXPECT_EQ(value("select count(*) from cal where calcod=1 and calpro=1"), "1");
    EXPECT_EQ(total(1, 1), "3250.5000");
    EXPECT_EQ(total(1, 9005), "3250.5000");
    item(1, 1, -3250.50);
    EXPECT_EQ(total(1, 1), "0.0000");
    EXPECT_EQ(total(1, 9003), "0.0000");
    EXPECT_EQ(base(1, "bfgts"), "0.0000");
    // Another cost centre is another row.
    item(1, 1, 100.00, 1, 0, mar, 0, QDate(), 20);
    // The row of centre 10 stays in the table with a value of zero after the reversal, and the
    // 100.00 of centre 20 opens a second one. The count is therefore 2 although one of them is
    // empty.
    EXPECT_EQ(value("select count(*) from cal where calcod=1 and calpro=1"), "2");
    // A typed name wins over the item's own.
    item(1, 3, 10.00, 1, 0, mar, 0, QDate(), 10, "HE DIGITADA");
    // The pay item is called HORAS EXTRAS 50% in the catalogue. That name is used when pro_nom
    // arrives empty, as in the other calls of item().
    EXPECT_EQ(value("select calnom from cal where calcod=1 and calpro=3"), "HE DIGITADA");
}

// Condition 95 sends the item to rco with its totals, 500.00 - 40.00 = 460.00. The count on cal
// has no filter by item, so it also proves that no total row was left there.
TEST_F(CalculationStorage, ComplementaryTerminationGoesToItsOwnTable) {
    item(1, 1, 500.00, 1, 95);
    item(1, 5001, 40.00, 1, 95);
    EXPECT_EQ(value("select count(*) from cal where calcod=1"), "0");
    EXPECT_EQ(total(1, 1, 1, "rco"), "500.0000");
    EXPECT_EQ(total(1, 9005, 1, "rco"), "460.0000");
    EXPECT_EQ(value("select funcon from rco where calcod=1 and calpro=1"), "95");
}

// An item illustrative for the worker's kind (proesp for employees, procsp for the self-employed, kind 8,
// profav for kind 3) moves neither the totals nor the bases, whether they follow each write or wait for the
// period's last (the vacation's writes), and a flush again updates the total rows it wrote. Salary 3,000.00
// and INSS 300.00 with items 71, 72 and 73 of 100.00, 20.00 and 4.00, each illustrative for one kind:
// earnings 3,024.00 for kind 0 (71 out), 3,104.00 for kind 8 (72 out), 3,120.00 for kind 3 (73 out).
TEST_F(CalculationStorage, AnItemIllustrativeForTheWorkersKindMovesNoTotalNorBase) {
    // All three items have the INSS switch on, so without the illustrative switch each would enter
    // the base. What keeps one of them out is the match between its switch and the worker's kind,
    // which makes the same five amounts give a different result for each worker.
    db.exec("insert into pro (empreg, procod, pronom, proiap, proesp) values (1, 71, 'INF EMPREGADO', 1, 1)");
    db.exec("insert into pro (empreg, procod, pronom, proiap, procsp) values (1, 72, 'INF AUTONOMO', 1, 1)");
    db.exec("insert into pro (empreg, procod, pronom, proiap, profav) values (1, 73, 'INF TIPO 3', 1, 1)");
    const struct {
        int cod, tfu;
        const char *proventos, *liquido;
    } casos[] = {{1, 0, "3024.0000", "2724.0000"}, {2, 8, "3104.0000", "2804.0000"}, {3, 3, "3120.0000", "2820.0000"}};
    for (const auto& k : casos)
        db.exec(QString("update fun set funtfu=%1 where funcod=%2").arg(k.tfu).arg(k.cod));
    // For each worker the same amounts are stored twice over: first as kind 1 with totals that
    // follow each write, then as kind 3 with totals held back until the flush. Both ways must end
    // in the same earnings and net.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tfu);
        // Each write brings the totals up to date (the registry's kind); the bases take the kind handed in.
        for (auto [pro, val] : {std::pair{1, 3000.00}, {71, 100.00}, {72, 20.00}, {73, 4.00}, {5001, 300.00}})
            item(k.cod, pro, val);
        EXPECT_EQ(total(k.cod, 9003), k.proventos);
        EXPECT_EQ(total(k.cod, 9004), "300.0000");
        EXPECT_EQ(total(k.cod, 9005), k.liquido);
        // 3,000.00 + 20.00 + 4.00, with item 71 left out, for all three workers: item() hands in
        // fun_tfu 0 and these bases take it, while the totals just above followed the kind in the
        // registry.
        EXPECT_EQ(base(k.cod, "binss"), "3024.0000"); // handed in as kind 0
        // The vacation's writes wait for the period's last, then once more after a second salary write.
        value("select rdb$set_context('USER_TRANSACTION', 'TOTAIS_ADIADOS', '1') from rdb$database");
        // The first round writes the salary as 2,900.00 and flushes, the second adds the missing
        // 100.00 and flushes again. The final amounts are those of a salary of 3,000.00, and they
        // come out right just if the second flush rewrites the rows of the first and does not add
        // to them.
        for (int vez = 0; vez < 2; ++vez) {
            for (auto [pro, val] : vez == 0 ? std::vector<std::pair<int, double>>{{1, 2900.00}, {71, 100.00},
                                                                                  {72, 20.00}, {73, 4.00},
                                                                                  {5001, 300.00}}
                                            : std::vector<std::pair<int, double>>{{1, 100.00}})
                run(QString("execute procedure calc_gravaritem (1, %1, '2024-03-01', 3, %2, 10, 0, '', %3, 0, 0, "
                            "0, 0, '', 1, '2023-05-10', 0)")
                        .arg(k.cod)
                        .arg(pro)
                        .arg(val, 0, 'f', 2),
                    {});
            // Until this call the writes above leave the totals waiting. It has to come after the
            // last item of the period, or the rows would miss what is written later.
            run("execute procedure sp_totaisadiados", {});
        }
        // The flag belongs to the transaction, and the whole test runs in one. Setting it to null
        // switches the deferral off before the next worker, whose first writes expect their totals
        // at once.
        value("select rdb$set_context('USER_TRANSACTION', 'TOTAIS_ADIADOS', null) from rdb$database");
        EXPECT_EQ(total(k.cod, 9003, 3, "cal", 1), k.proventos);
        EXPECT_EQ(total(k.cod, 9005, 3, "cal", 1), k.liquido);
        // Two flushes and still three rows, one for each total. A flush that inserted again would
        // leave six.
        EXPECT_EQ(value(QString("select count(*) from cal where calcod=%1 and calesp=3 and calpro between 9003 "
                                "and 9005")
                            .arg(k.cod)),
                  "3");
        // Unlike the base of kind 1 above, this one differs from worker to worker. For kind 8, for
        // example, item 72 is out: 3,000.00 + 100.00 + 4.00 = 3,104.00.
        EXPECT_EQ(base(k.cod, "binss", 3), k.proventos); // the registry's kind, as calc_gravaritem reads it
    }
}

// The bases read the catalogue of the establishment's employer, kept in the transaction: an establishment
// moved to another employer in the same transaction takes that employer's catalogue. Salary 3,000.00 is in
// the INSS base (9011) of employer 1 and only in the FGTS base (9014) of employer 2.
TEST_F(CalculationStorage, TheBasesFollowTheEstablishmentsEmployerWithinTheTransaction) {
    // The second employer has its own item 1 with the INSS switch off and the FGTS switch on. The
    // same stored salary can then be read under two catalogues, and the INSS base alone tells
    // which one was used.
    Employer(2).name("OUTRA").registration("44555666").insert(db);
    db.exec("insert into pro (empreg, procod, pronom, proiap, profgt) values (2, 1, 'SALARIO MENSAL', 0, 1)");
    item(1, 1, 3000.00);
    // Asks for both bases in one statement, as one text, so that the two are read under the same
    // state of the establishment.
    const QString bases = "select cast (a.valor as varchar (20)) || ' ' || cast (b.valor as varchar (20)) "
                          "from calc_base (1, 1, '2024-03-01', 1, 9011) a, calc_base (1, 1, '2024-03-01', 1, 9014) b";
    EXPECT_EQ(value(bases), "3000.0000 3000.0000");
    // Sent through run() and not through db.exec, because the point is a change inside the
    // transaction that has already read employer 1's catalogue. A catalogue kept without regard to
    // the employer would still answer 3,000.00 for the INSS base.
    run("update emp set empreg = 2 where empcod = 1", {});
    EXPECT_EQ(value(bases), "0.0000 3000.0000");
    // Moving back shows that returning to an employer already read gives that employer's catalogue
    // again and not the last one used.
    run("update emp set empreg = 1 where empcod = 1", {});
    EXPECT_EQ(value(bases), "3000.0000 3000.0000");
}

// Two enjoyment periods fall in the same month and kind, and are told apart by ferper and feripa.
// Each gets its own net: 3,000.00 - 280.00 = 2,720.00 for the first and 1,500.00 for the second.
// Totals kept by month and kind alone would mix them into 4,220.00.
TEST_F(CalculationStorage, EachVacationPeriodHasItsOwnTotals) {
    const QDate ipa1(2022, 5, 10), ipa2(2023, 5, 10);
    item(1, 9, 3000.00, 3, 0, mar, 1, ipa1);
    item(1, 5001, 280.00, 3, 0, mar, 1, ipa1);
    item(1, 9, 1500.00, 3, 0, mar, 2, ipa2);
    EXPECT_EQ(
        value("select cast (calval as varchar(20)) from cal where calcod=1 and calesp=3 and calpro=9005 "
              "and ferper=1 and feripa='2022-05-10'"),
        "2720.0000");
    EXPECT_EQ(
        value("select cast (calval as varchar(20)) from cal where calcod=1 and calesp=3 and calpro=9005 "
              "and ferper=2 and feripa='2023-05-10'"),
        "1500.0000");
    // The month's bases of the kind gather both periods.
    EXPECT_EQ(base(1, "binss", 3), "0.0000"); // item 9 has no incidences in this employer
}

// The callers send the total rows with a value of zero and a name. The procedure has to take the
// name from them and work the value out from the stored items, so 1,200.00 - 90.00 = 1,110.00 must
// survive three writes of 0.00.
TEST_F(CalculationStorage, TotalRowsOfTheWritersNamedAndValuedFromTheItems) {
    item(1, 1, 1200.00);
    item(1, 5001, 90.00);
    for (int pro : {9003, 9004, 9005}) {
        QVariantMap p{{"cal_emp", 1},       {"cal_cod", 1},
                      {"cal_mac", mar},     {"cal_pro", pro},
                      {"cal_esp", 1},       {"cal_pcc", 0},
                      {"cal_ref", " "},     {"cal_sre", " "},
                      {"cal_val", 0.0},     {"cal_tip", 2},
                      {"pro_ccc", " "},     {"especie", 1},
                      {"fun_pcc", 10},      {"pro_nom", pro == 9003 ? "TOTAL DE PROVENTOS" : "X"},
                      {"cal_exc", 0},       {"pro_emp", 1},
                      {"fun_con", 0},       {"fun_emp", 1},
                      {"fun_tfu", 0},       {"tom_tip", 0},
                      {"fun_cta", "1.001"}, {"cen_tro", "PRODUCAO"},
                      {"fer_per", 0},       {"fer_ipa", mar}};
        for (const char* n : {"pro_dec", "pro_dsr", "pro_fgt", "fun_cat", "pro_iap", "pro_irf", "pro_fat",
                              "fun_irf", "fun_com", "fun_vem", "res_cau", "res_fpd"})
            p[n] = 0;
        for (const char* n : {"cal_hrs", "cal_qtd", "cal_pct"})
            p[n] = 0.0;
        run(gravacaodasbases, p);
    }
    // The two items had already created the three total rows. The explicit writes find them and
    // rename them, so the count stays at three.
    EXPECT_EQ(value("select count(*) from cal where calcod=1 and calpro between 9003 and 9005"), "3");
    EXPECT_EQ(total(1, 9005), "1110.0000");
    // The name given by the caller replaces the one the row already had, even for a total row.
    EXPECT_EQ(value("select calnom from cal where calcod=1 and calpro=9004"), "X");
    // A calculation opened by its total rows alone (the vacation writes them first) shows zeros.
    QVariantMap vazio{{"cal_emp", 1},
                      {"cal_cod", 2},
                      {"cal_mac", mar},
                      {"cal_pro", 9005},
                      {"cal_esp", 3},
                      {"fer_per", 1},
                      {"fer_ipa", QDate(2022, 5, 10)},
                      {"fun_con", 0},
                      {"pro_nom", "LIQUIDO A RECEBER"}};
    for (const char* n : {"cal_pcc", "cal_tip", "especie", "fun_pcc", "pro_dec", "cal_exc", "pro_dsr",
                          "pro_emp", "pro_fgt", "fun_cat", "fun_emp", "pro_iap", "pro_irf", "pro_fat",
                          "fun_tfu", "fun_irf", "fun_com", "fun_vem", "tom_tip", "res_cau", "res_fpd"})
        vazio[n] = 0;
    for (const char* n : {"cal_val", "cal_hrs", "cal_qtd", "cal_pct"})
        vazio[n] = 0.0;
    for (const char* n : {"cal_ref", "cal_sre", "pro_ccc", "fun_cta", "cen_tro"})
        vazio[n] = "";
    // A single call, for 9005 alone, with no item stored for worker 2. The next check finds three
    // rows of value zero, so one total row written opens the other two as well.
    run(gravacaodasbases, vazio);
    EXPECT_EQ(value("select count(*) from cal where calcod=2 and calesp=3 and ferper=1 and calval=0"), "3");
}

// sp_gravartotais records the three total rows at once: the rows of cal (or rco) and the bases of
// basefgts are those the three calls of sp_gravacaodasbases, one per total, leave. Worker 1 takes the
// three calls, worker 2 the one, over the same items; the rows are compared column by column.
TEST_F(CalculationStorage, TheThreeTotalRowsAtOnceAreThoseOfThreeWrites) {
    // One calculation to compare: its kind, the worker's condition (95 goes to rco), the enjoyment
    // period with its start, and the value sent as cal_exc, which is 1 just in the termination
    // case.
    struct Case {
        int esp;
        int con;
        int per;
        QDate ipa;
        int exc;
    };
    const QDate ipa(2022, 5, 10);
    // The four cases are a monthly calculation, a vacation with its period, a termination and a
    // complementary termination. They cover both tables and both ways of identifying a period.
    for (const Case& k : {Case{1, 0, 0, mar, 0}, Case{3, 0, 1, ipa, 0}, Case{4, 0, 0, mar, 1}, Case{1, 95, 0, mar, 0}}) {
        SCOPED_TRACE(testing::Message() << "kind " << k.esp << ", condition " << k.con);
        // Clears what the previous case wrote through c. The seed is not affected, and without
        // this the next case would add to the items and bases already there.
        c.rollback();
        // Both workers receive identical items, so that any difference found later comes from the
        // way the totals were written and not from what they add up.
        for (int cod : {1, 2}) {
            item(cod, 1, 1200.00, k.esp, k.con, mar, k.per, k.ipa);
            item(cod, 3, 210.55, k.esp, k.con, mar, k.per, k.ipa);
            item(cod, 5001, 90.00, k.esp, k.con, mar, k.per, k.ipa);
        }
        // The writers' own values: kind, centre, condition, worker's kind, service taker, account, centre name.
        QVariantMap p{{"cal_emp", 1}, {"cal_mac", mar},      {"cal_esp", k.esp},  {"fun_pcc", 10},
                      {"cal_exc", k.exc}, {"fun_cat", 0},     {"fun_con", k.con},  {"fun_tfu", 2},
                      {"tom_tip", 1},  {"fun_cta", "1.001"}, {"cen_tro", "PRODUCAO"}, {"fer_per", k.per},
                      {"fer_ipa", k.ipa}};
        for (int pro : {9003, 9004, 9005}) {
            // A copy for each call, so that what the nine thousand rows need (code, name, zeros)
            // does not leak into p, which is sent afterwards to sp_gravartotais for worker 2.
            QVariantMap t = p;
            t["cal_cod"] = 1;
            t["cal_pro"] = pro;
            t["pro_nom"] = pro == 9003 ? "TOTAL DE PROVENTOS" : pro == 9004 ? "TOTAL DE DESCONTOS" : "LIQUIDO A RECEBER";
            for (const char* n : {"cal_pcc", "pro_dec", "pro_dsr", "pro_emp", "pro_fgt", "fun_emp", "pro_iap",
                                  "pro_irf", "pro_fat", "fun_irf", "fun_com", "fun_vem", "res_cau", "res_fpd"})
                t[n] = 0;
            t["cal_tip"] = 2;
            t["especie"] = 1;
            for (const char* n : {"cal_val", "cal_hrs", "cal_qtd", "cal_pct"})
                t[n] = 0.0;
            for (const char* n : {"cal_ref", "cal_sre", "pro_ccc"})
                t[n] = " ";
            run(gravacaodasbases, t);
        }
        p["cal_cod"] = 2;
        run("execute procedure sp_gravartotais (:cal_emp, :cal_cod, :cal_mac, :cal_esp, :fun_pcc, :cal_exc, "
            ":fun_cat, :fun_con, :fun_tfu, :tom_tip, :fun_cta, :cen_tro, :fer_per, :fer_ipa) ",
            p);
        const QString tabela = k.con == 95 ? "rco" : "cal";
        // Every column but the worker's code and name.
        auto linhas = [&](const QString& sql, const QStringList& dotrabalhador) {
            // Turns the rows into text, column by column, from whatever columns the table has. A
            // column added to cal, rco or basefgts enters the comparison by itself. One that
            // identifies the worker has to be added to the list of names left out, or the two
            // workers will never match.
            QStringList r;
            QSqlQuery q = run(sql, {});
            while (q.next()) {
                QStringList v;
                for (int i = 0; i < q.record().count(); ++i)
                    if (!dotrabalhador.contains(q.record().fieldName(i).toLower())) v << q.value(i).toString();
                r << v.join('|');
            }
            return r;
        };
        auto totais = [&](int cod) {
            return linhas(QString("select * from %1 where calcod=%2 and calpro between 9003 and 9005 order by calpro")
                              .arg(tabela)
                              .arg(cod),
                          {"calcod"});
        };
        auto bases = [&](int cod) {
            return linhas(QString("select * from basefgts where funcod=%1").arg(cod), {"funcod", "funnom"});
        };
        // Stops the case if worker 1 does not have the three rows. Two empty lists are equal, so
        // without this check the comparison below could pass with nothing stored at all.
        ASSERT_EQ(totais(1).size(), 3);
        EXPECT_EQ(totais(2), totais(1));
        EXPECT_EQ(bases(2), bases(1));
        // A complementary termination leaves no row in basefgts, while the other cases leave
        // exactly one. The count also keeps the comparison of bases from passing by accident on
        // two empty lists.
        EXPECT_EQ(bases(1).size(), k.con == 95 ? 0 : 1);
    }
}

// calc_bases sums up to five bases over one pass of the items: each is the base calc_base sums alone,
// in a month's calculation, in one enjoyment period of a vacation (kind 3, the vacation's income-tax base
// 9023 losing its own social security) and in a complementary termination's items in rco. The items:
// salary 2,000.00, overtime 310.55 and its weekly rest 1003 (no pay item of its own: the overtime's
// switches), the 13th salary 500.00, absences 100.00, INSS 180.00 and the dependants' deduction 189.59
// (9048, which the income-tax bases lose). A base not asked sums to 0. By hand, in the order asked:
//   9011 INSS and 9014 FGTS: 2,000.00 + 310.55 + 62.11 - 100.00 = 2,272.66;
//   9020 income tax: 2,000.00 + 310.55 + 62.11 + 500.00 - 180.00 = 2,692.66, less 189.59 = 2,503.07;
//   9023 the vacation's income tax: 2,692.66, and in the vacation (kind 3) 2,503.07;
//   9012 the 13th salary's INSS: 500.00.
TEST_F(CalculationStorage, SeveralBasesInOnePassAreEachBaseAlone) {
    // proirf and proife bring the items into the income-tax bases 9020 and 9023. They are set here
    // and not in the seed, whose items have no income-tax switches, so the other tests are
    // unaffected.
    db.exec("update pro set proirf = 1, proife = 1 where empreg = 1 and procod in (1, 3, 11)");
    // With both switches on, INSS lowers 9020 and also 9023 outside a vacation: 2,872.66 - 180.00
    // = 2,692.66. The next test turns proife off for this item and gets a different 9023 for that
    // reason.
    db.exec("update pro set proirf = 1, proife = 1 where empreg = 1 and procod = 5001");
    // The expected bases are one text with five amounts in the order of the call: 9011, 9020,
    // 9023, 9012 and 9014. The same text is compared with the joint sum and with the five separate
    // ones.
    struct Case {
        int esp, con, per;
        QDate ipa;
        const char* bases;
    };
    const QDate ipa(2023, 2, 1);
    int cod = 0;
    for (const Case& k : {Case{1, 0, 0, QDate(), "2272.6600 2503.0700 2692.6600 500.0000 2272.6600"},
                          Case{3, 0, 1, ipa, "2272.6600 2503.0700 2503.0700 500.0000 2272.6600"},
                          Case{4, 95, 0, QDate(), "2272.6600 2503.0700 2692.6600 500.0000 2272.6600"}}) {
        SCOPED_TRACE(testing::Message() << "kind " << k.esp << ", condition " << k.con);
        // Each case uses the next worker, so the items of one never add to those of another and no
        // rollback is needed between them.
        ++cod;
        for (auto [pro, val] : {std::pair{1, 2000.00}, {3, 310.55}, {1003, 62.11}, {11, 500.00}, {5012, 100.00},
                                {5001, 180.00}, {9048, 189.59}})
            item(cod, pro, val, k.esp, k.con, mar, k.per, k.ipa);
        // The arguments after the base: the period, its start and the condition.
        const QString rota = QString("%1, %2, %3, null")
                                 .arg(k.per)
                                 .arg(k.ipa.isValid() ? "'" + k.ipa.toString(Qt::ISODate) + "'" : "null")
                                 .arg(k.con);
        // The order must follow the expected text and the arguments of calc_bases further down.
        // Changing it in one place alone compares one base with another.
        const int bases[] = {9011, 9020, 9023, 9012, 9014};
        QStringList sozinhas;
        for (int b : bases)
            sozinhas << QString("(select valor from calc_base (1, %1, '2024-03-01', %2, %3, %4))")
                            .arg(cod)
                            .arg(k.esp)
                            .arg(b)
                            .arg(rota);
        // Joins five scalar subqueries into a single row. rdb$database is the Firebird system
        // table with exactly one row, used when a select has no table of its own.
        const QString cadauma = value("select " + sozinhas.join(" || ' ' || ") + " from rdb$database");
        const QString juntas = value(QString("select valor1 || ' ' || valor2 || ' ' || valor3 || ' ' || valor4 || ' ' "
                                             "|| valor5 from calc_bases (1, %1, '2024-03-01', %2, 9011, 9020, 9023, "
                                             "9012, 9014, %3)")
                                         .arg(cod)
                                         .arg(k.esp)
                                         .arg(rota));
        // Both results are compared with the amounts worked out by hand, and not just with each
        // other, so an error common to the two procedures is also caught.
        EXPECT_EQ(juntas.toStdString(), k.bases);
        EXPECT_EQ(cadauma.toStdString(), k.bases);
        // Asks for one base and passes null for the other four. The fifth, which gave 2,272.66 a
        // moment ago as 9014, must now be zero, showing that a place left empty does not pick up
        // the items of the pass.
        EXPECT_EQ(value(QString("select valor1 || ' ' || valor5 from calc_bases (1, %1, '2024-03-01', %2, 9011, "
                                "null, null, null, null, %3)")
                            .arg(cod)
                            .arg(k.esp)
                            .arg(rota)),
                  "2272.6600 0.0000");
    }
}

// calc_baseededucoes gives an income-tax base and its legal deductions over one pass of the items: each is
// what calc_base and calc_deducoeslegais give alone, in a month's calculation, in one enjoyment period of a
// vacation (kind 3) and in a complementary termination's items in rco. The items: salary 2,000.00, INSS
// 180.00 (outside the vacation's base by its switch), alimony 300.00, a private pension 50.00 (income-tax
// code 46), absences 100.00 (lower the income, no deduction) and the dependants' deduction 189.59. By hand:
//   9020: 2,000.00 - 180.00 - 300.00 - 50.00 - 100.00 = 1,370.00, less 189.59 = 1,180.41; deductions
//         180.00 + 300.00 + 50.00 + 189.59 = 719.59;
//   9023 in the month: 2,000.00 - 300.00 - 50.00 - 100.00 = 1,550.00; deductions 300.00 + 50.00 = 350.00;
//   9023 in the vacation: its INSS and the dependants count, as in 9020: 1,180.41 and 719.59.
TEST_F(CalculationStorage, ABaseAndItsLegalDeductionsInOnePassAreEachAlone) {
    // Absences get the income-tax switches along with the salary, so they lower the base. Being a
    // loss of income and not a legal deduction, they must not appear in the second amount: the
    // 719.59 has no 100.00 in it.
    db.exec("update pro set proirf = 1, proife = 1 where empreg = 1 and procod in (1, 5012)");
    // proife 0 is what separates the two monthly results. In 9020 the 180.00 of INSS is subtracted
    // and counted as a deduction; in 9023 of the month it is neither, which gives 1,550.00 and
    // 350.00.
    db.exec("update pro set proirf = 1, proife = 0 where empreg = 1 and procod = 5001");
    db.exec("insert into pro (empreg, procod, pronom, proirf, proife) values (1, 5010, 'PENSAO ALIMENTICIA', 1, 1)");
    db.exec("insert into pro (empreg, procod, pronom, proirf, proife, codincirrf) "
            "values (1, 5030, 'PREVIDENCIA PRIVADA', 1, 1, 46)");
    // One base asked of one worker's calculation. The expected text holds the base and then its
    // legal deductions, both with four decimals.
    struct Case {
        int cod, esp, con, per;
        QDate ipa;
        int base;
        const char* expected;
    };
    const QDate ipa(2023, 2, 1);
    const Case cases[] = {{1, 1, 0, 0, QDate(), 9020, "1180.4100 719.5900"},
                          {1, 1, 0, 0, QDate(), 9023, "1550.0000 350.0000"},
                          {2, 3, 0, 1, ipa, 9023, "1180.4100 719.5900"},
                          {3, 4, 95, 0, QDate(), 9020, "1180.4100 719.5900"}};
    // Worker 1 appears in two cases, one for each base, and his items must be stored once. The
    // writer adds to what exists, so storing them again for 9023 would double the salary to
    // 4,000.00 and everything else with it.
    for (const Case& k : cases)
        if (k.cod != 1 || k.base == 9020)
            for (auto [pro, val] : {std::pair{1, 2000.00}, {5001, 180.00}, {5010, 300.00}, {5030, 50.00},
                                    {5012, 100.00}, {9048, 189.59}})
                item(k.cod, pro, val, k.esp, k.con, mar, k.per, k.ipa);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.esp << ", condition " << k.con << ", base " << k.base);
        // The same argument list serves calc_baseededucoes, calc_base and calc_deducoeslegais,
        // which take them in the same order. This is what makes the two checks below a comparison
        // of like with like.
        const QString argumentos = QString("1, %1, '2024-03-01', %2, %3, %4, %5, %6, null")
                                       .arg(k.cod)
                                       .arg(k.esp)
                                       .arg(k.base)
                                       .arg(k.per)
                                       .arg(k.ipa.isValid() ? "'" + k.ipa.toString(Qt::ISODate) + "'" : "null")
                                       .arg(k.con);
        EXPECT_EQ(value("select valor || ' ' || legais from calc_baseededucoes (" + argumentos + ")").toStdString(),
                  k.expected);
        // The separate procedures are joined into one row and held to the same text, so a change
        // in either of them that the single pass does not follow shows up here.
        EXPECT_EQ(value("select (select valor from calc_base (" + argumentos + ")) || ' ' || (select valor from "
                        "calc_deducoeslegais (" + argumentos + ")) from rdb$database")
                      .toStdString(),
                  k.expected);
    }
}

TEST_F(CalculationStorage, ReportRunRecomputesTotalsAfterAHandDeletion) {
    item(1, 1, 2000.00);
    item(1, 3, 300.00);
    run("delete from CAL where calemp=1 and calcod=1 and calmac='2024-03-01' and calpro=3", {});
    run("execute procedure sp_gravarrelatorio (:emp, :mac, :cod, :esp, :cnd) ",
        {{"emp", 1}, {"mac", mar}, {"cod", 1}, {"esp", 1}, {"cnd", 0}});
    EXPECT_EQ(total(1, 9003), "2000.0000");
    EXPECT_EQ(base(1, "bfgts"), "2000.0000");
}

// Surrounds the calculation to be deleted with three near misses that differ from it in one
// respect each: the kind (2), the month (February) and the worker (2). Each of them is checked
// after the deletion.
TEST_F(CalculationStorage, IndividualDeletionTouchesOnlyThatWorkerMonthAndKind) {
    item(1, 1, 1000.00, 1);
    item(1, 1, 500.00, 2);
    item(1, 1, 900.00, 1, 0, QDate(2024, 2, 1));
    item(2, 1, 1100.00, 1);
    // The composition of the averages belongs to the same worker, month and kind, and has to
    // disappear together with the items and the bases.
    db.exec("insert into med (funemp, funcod, iniper, funmac, calesp) values (1, 1, '2023-01-01', "
            "'2024-03-01', 1)");
    c.ensureTransaction();
    QSqlQuery q(c.database());
    // This statement uses positional marks, as the program sends it, while run() binds by name.
    // That is why it is prepared by hand, with the transaction opened before and marked as written
    // after, as run() does.
    ASSERT_TRUE(q.prepare("execute procedure SP_EXCLUSAOINDIVIDUAL (?, ?, ?, ?)"));
    q.addBindValue(1);
    q.addBindValue(1);
    q.addBindValue(mar);
    q.addBindValue(1);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    c.markWritten();
    EXPECT_EQ(value("select count(*) from cal where calcod=1 and calmac='2024-03-01' and calesp=1"), "0");
    EXPECT_EQ(value("select count(*) from basefgts where funcod=1 and funmac='2024-03-01' and funesp=1"),
              "0");
    EXPECT_EQ(value("select count(*) from med where funcod=1"), "0");
    // The advance of the same worker and month is untouched, with its amount intact.
    EXPECT_EQ(total(1, 1, 2), "500.0000");
    EXPECT_EQ(value("select count(*) from cal where calcod=1 and calmac='2024-02-01' and calpro=1"), "1");
    EXPECT_EQ(total(2, 1), "1100.0000");
}

// The account pattern decides who is cleared: "%" takes everybody, "1.001%" takes workers 1 and 2,
// "2%" takes worker 3. All the items here are in centre 10, and the 7 and 8 passed as pcc do not
// prevent the clearing.
TEST_F(CalculationStorage, ClearingBeforeARunKeepsOtherCostCentresAndKinds) {
    struct Case {
        int pcc;
        const char* cta;
        const char* restantes; // workers whose kind-1 items survive
    } cases[] = {{0, "%", ""}, {7, "1.001%", "3"}, {8, "2%", "1,2"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cta);
        // Removes the items left by the previous case. The writer would otherwise add to them, and
        // survivors of one pattern would be counted in the next.
        run("delete from cal", {});
        for (int cod : {1, 2, 3}) {
            // Kind 1 is the one to be cleared and kind 2 the one that has to stay, for each of the
            // three workers.
            item(cod, 1, 1000.00, 1);
            item(cod, 1, 400.00, 2);
        }
        run("execute procedure apagarcalculos (:emp, :mac, :esp, :pcc, :cta) ",
            {{"emp", 1}, {"mac", mar}, {"esp", 1}, {"pcc", k.pcc}, {"cta", k.cta}});
        // Lists the workers who still have any row of kind 1, total rows included. When nobody is
        // left the list is null, which value() turns into the empty text expected by the first
        // case.
        EXPECT_EQ(
            value("select list (distinct calcod) from (select calcod from cal where calesp=1 order by 1)"),
            k.restantes);
        EXPECT_EQ(value("select count(*) from cal where calesp=2 and calpro=1"), "3");
        // Counts the bases of the workers who should have been cleared. When no one survives, the
        // list becomes 0, a code no worker has, since "not in ()" with nothing inside is not valid
        // SQL.
        EXPECT_EQ(value(QString("select count(*) from basefgts where funesp=1 and funcod not in (%1)")
                            .arg(QString(k.restantes).isEmpty() ? "0" : k.restantes)),
                  "0");
    }
}

// Leaves that take away the vacation right of an acquisition period (10/01/2023 to 09/01/2024).
TEST_F(CalculationStorage, MonthsWithoutVacationRightAfterMoreThanSixMonthsOfBenefit) {
    // One row of faf: the worker, the cause (2 accident, 5 sickness, 1 leave with full pay), the
    // start, the return, which is null while he is still away, and ativo, where 9 stands for a
    // deleted leave.
    struct Leave {
        int cod, cau;
        const char *afa, *ret;
        int ativo;
    };
    // The cases are set around the limit of six months. A leave of 150 days costs nothing, while
    // two of 89 and 106 days, neither enough alone, add up to 195 and cost the right. The last
    // case began long before the period, and from 10/01/2023 to 01/08/2023 there are still 203
    // days.
    const struct Case {
        const char* name;
        QList<Leave> leaves;
        int months;
    } cases[] = {
        {"no leave", {}, 0},
        {"sickness of 150 days", {{1, 5, "2023-02-01", "2023-07-01", 1}}, 0},
        {"accident of 212 days: lost up to 31/08", {{1, 2, "2023-02-01", "2023-09-01", 1}}, 8},
        {"two sickness leaves of 195 days",
         {{1, 5, "2023-02-01", "2023-05-01", 1}, {1, 5, "2023-06-01", "2023-09-15", 1}},
         8},
        {"still on leave", {{1, 5, "2023-03-01", nullptr, 1}}, 12},
        {"leave with full pay", {{1, 1, "2023-02-01", nullptr, 1}}, 0},
        {"deleted leave", {{1, 5, "2023-02-01", nullptr, 9}}, 0},
        {"another worker", {{2, 5, "2023-02-01", nullptr, 1}}, 0},
        {"started before the period", {{1, 5, "2022-06-01", "2023-08-01", 1}}, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The leaves are added up per worker, so those of the previous case have to go first.
        run("delete from faf", {});
        int seq = 0;
        // The sequence number grows with each leave, which keeps the two leaves of the same worker
        // apart.
        for (const Leave& l : k.leaves)
            run(QString(
                    "insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, funret, ativo) values "
                    "(1, 1, %1, %2, '%3', %4, %5, %6)")
                    .arg(l.cod)
                    .arg(++seq)
                    .arg(l.afa)
                    .arg(l.cau)
                    .arg(l.ret ? QString("'%1'").arg(l.ret) : "null")
                    .arg(l.ativo),
                {});
        // The procedure returns its result as a row, so the query must be advanced before the
        // months can be read.
        QSqlQuery q = run("execute procedure mesesdeafastamento (:emp, :cod, :ini, :fin)",
                          {{"emp", 1}, {"cod", 1}, {"ini", QDate(2023, 1, 10)}, {"fin", QDate(2024, 1, 9)}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value("mesessemdireito").toInt(), k.months);
    }
}

TEST_F(CalculationStorage, ThirteenthSalaryRowOfTheYearFromTheCalculations) {
    // Inserts straight into cal, without the writer, so no totals or bases are made. The total row
    // 9003 that sp_atualizardecimo reads has to be inserted by hand, which also lets a test give
    // it any amount.
    auto calc = [&](int cod, const char* mac, int esp, int pro, const char* val) {
        run(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, '%2', "
                    "%3, %4, %5)")
                .arg(cod)
                .arg(mac)
                .arg(esp)
                .arg(pro)
                .arg(val),
            {});
    };
    // Item 20 paid in the vacation of March is the 13th salary's advance, and becomes dtevan with
    // March as its month in dteman.
    calc(1, "2024-03-01", 3, 20, "1500.25");
    calc(1, "2023-12-01", 1, 20, "999"); // another year
    calc(1, "2024-11-01", 5, 9003, "1600.10");
    calc(1, "2024-11-01", 5, 10, "1600.10"); // the item itself is not counted twice
    calc(1, "2024-12-01", 6, 9003, "3200.40");
    calc(1, "2024-12-01", 2, 9003, "800"); // an advance of the month is not the 13th salary
    // Worker 2 has an advance typed into dte and no calculation behind it. The procedure runs for
    // him too, and must not overwrite the 700.00 with zero.
    run("insert into dte (dteemp, dtecod, dteano, dtevan) values (1, 2, 2024, 700)", {});
    const QString sql = "execute procedure sp_atualizardecimo (:emp, :cod, :ano, :ftr, :mac) ";
    for (int cod : {1, 2})
        run(sql, {{"emp", 1}, {"cod", cod}, {"ano", 2024}, {"ftr", 0}, {"mac", QDate(2024, 12, 1)}});
    QSqlQuery q = run("select * from DTE where dteemp=:emp and dtecod=:cod and dteano=:ano ",
                      {{"emp", 1}, {"cod", 1}, {"ano", 2024}});
    ASSERT_TRUE(q.next());
    // Formats through a floating-point number with two decimals, so that the comparison does not
    // depend on how the driver presents the column.
    auto cents = [&](const char* col) { return QString::number(q.value(col).toDouble(), 'f', 2); };
    // Each source lands in its own pair of amount and month: the advance from March, the first
    // instalment from the total of kind 5 in November, and the second from the total of kind 6 in
    // December. The rows added as decoys, the one from 2023 and the advance of kind 2, would
    // change these amounts if they were taken in.
    EXPECT_EQ(cents("dtevan"), "1500.25");
    EXPECT_EQ(q.value("dteman").toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(cents("dtevpr"), "1600.10");
    EXPECT_EQ(q.value("dtempr").toDate(), QDate(2024, 11, 1));
    EXPECT_EQ(cents("dtevse"), "3200.40");
    EXPECT_EQ(q.value("dtemse").toDate(), QDate(2024, 12, 1));
    // There is no termination yet, so the amount is zero. It changes after the next run, when the
    // two termination items are added.
    EXPECT_EQ(cents("dtevco"), "0.00");
    EXPECT_EQ(q.value("dtemfi").toDate(), QDate(2024, 12, 31));
    // A typed advance without calculations stays.
    EXPECT_EQ(value("select cast (dtevan as varchar(20)) from dte where dtecod=2"), "700.0000");
    // A termination later in the year brings its 13th salary.
    calc(1, "2024-12-01", 4, 4001, "250.75");
    calc(1, "2024-12-01", 4, 4006, "250.00");
    run(sql, {{"emp", 1}, {"cod", 1}, {"ano", 2024}, {"ftr", 0}, {"mac", QDate(2024, 12, 1)}});
    // 250.75 + 250.00 = 500.75, the two 13th-salary items of the termination added together.
    EXPECT_EQ(value("select cast (dtevco as varchar(20)) from dte where dtecod=1"), "500.7500");
    // The procedure has by now run twice for this worker and year, and the second run updated the
    // row of the first.
    EXPECT_EQ(value("select count(*) from dte where dtecod=1"), "1");
}

// A raise of 6 % from January to February 2024, proportional 0,5 % a month.
TEST_F(CalculationStorage, RaiseDifferencesPerItemAndMonth) {
    // Every row gets the name X on purpose. The detailed procedure returns SALARIO MENSAL and
    // HORAS EXTRAS 50%, which shows that it takes the names from the catalogue and not from the
    // stored rows.
    auto calc = [&](int cod, const char* mac, int esp, int pro, const char* val) {
        run(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calnom) "
                    "values (1, %1, '%2', %3, %4, %5, 'X')")
                .arg(cod)
                .arg(mac)
                .arg(esp)
                .arg(pro)
                .arg(val),
            {});
    };
    // Four months of salary, of which January and February are inside the period asked for.
    // December and March are there to be left out: 2 x 2,000.00 x 6 % = 240.00, where four months
    // would give 480.00.
    for (const char* mac : {"2023-12-01", "2024-01-01", "2024-02-01", "2024-03-01"})
        calc(1, mac, 1, 1, "2000");
    calc(1, "2024-02-01", 1, 3, "333.33"); // enters the averages
    calc(1, "2024-02-01", 1, 99, "62.04"); // not remuneration
    calc(1, "2024-02-01", 1, 5012, "100"); // a deduction
    calc(1, "2024-02-01", 2, 1, "800");    // the advance is not another payment
    calc(2, "2024-01-01", 1, 1, "1500");
    calc(3, "2024-01-01", 1, 1, "1000");
    // Both procedures take the same arguments, so the name is the one part filled in later. The
    // result has to be read as rows, which is why this is a select and not an execute procedure.
    const QString sel =
        "select * from %1 (:emp, :cod, :ini, :fin, :adm, :pct, :p01, :p02, :p03, :p04, :p05, :p06, "
        ":p07, :p08, :p09, :p10, :p11) ";
    // The eleven values p01 to p11 are the raise for someone with that many months of service.
    // Proportional means 0.5 for each month, so p04 is 2 and p05 is 2.5. All zeros mean that no
    // proportional raise was agreed, and the full 6 % applies whatever the admission date.
    auto params = [](int cod, const char* adm, bool proporcional) {
        QVariantMap p{{"emp", 1},
                      {"cod", cod},
                      {"ini", QDate(2024, 1, 1)},
                      {"fin", QDate(2024, 2, 1)},
                      {"adm", QDate::fromString(adm, Qt::ISODate)},
                      {"pct", 6.0}};
        // Pads the number to two digits to match the placeholders: 1 gives p01, not p1.
        for (int n = 1; n <= 11; ++n)
            p[QString("p%1").arg(n, 2, 10, QChar('0'))] = proporcional ? 0.5 * n : 0.0;
        return p;
    };
    // The amounts follow from the rate found: worker 2 has 1,500.00 in January, which gives 30.00
    // at 2 % and 37.50 at 2.5 %. The two admission dates differ by ten days and fall on either
    // side of the point where the fraction of a month counts as a whole one. For worker 1,
    // diferenca2 is the overtime's part, 333.33 x 6 % = 20.00.
    const struct Case {
        int cod;
        const char* adm;
        bool proporcional;
        const char *reajuste, *dif1, *dif2, *total;
    } cases[] = {
        {1, "2020-02-01", true, "6", "240", "20", "260"},    // 12 months or more: the whole raise
        {2, "2023-08-20", true, "2", "30", "0", "30"},       // 4 months and 12 days
        {2, "2023-08-10", true, "2.5", "37.5", "0", "37.5"}, // 4 months and 22 days count 5
        {3, "2024-01-05", true, "0", "0", "0", "0"},         // admitted after the raise's start
        {3, "2024-01-05", false, "6", "60", "0", "60"},      // no proportional raises: everybody
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.adm);
        QSqlQuery q = run(sel.arg("sp_reajustecct"), params(k.cod, k.adm, k.proporcional));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value("reajuste").toString(), k.reajuste);
        EXPECT_EQ(q.value("diferenca1").toString(), k.dif1);
        EXPECT_EQ(q.value("diferenca2").toString(), k.dif2);
        EXPECT_EQ(q.value("total").toString(), k.total);
        // The summary gives one row per worker, however many items and months stand behind it.
        EXPECT_FALSE(q.next());
    }
    QSqlQuery a = run(sel.arg("sp_reajustecctanalitico"), params(1, "2020-02-01", true));
    QStringList linhas;
    while (a.next())
        linhas << QString("%1 %2 %3 %4 %5 %6 %7")
                      .arg(a.value("cal_pro").toString(), a.value("cal_nom").toString(),
                           QString::number(a.value("cal_val").toDouble(), 'f', 2),
                           QString::number(a.value("diferenca1").toDouble(), 'f', 2),
                           QString::number(a.value("diferenca2").toDouble(), 'f', 2),
                           QString::number(a.value("total").toDouble(), 'f', 2),
                           a.value("admissao").toDate().toString(Qt::ISODate));
    // One row for each item and month. The rows add up to the summary's 240.00 and 20.00, and the
    // family allowance, the absences and the advance do not appear.
    EXPECT_EQ(linhas, QStringList({"1 SALARIO MENSAL 2000.00 120.00 0.00 120.00 2020-02-01",
                                   "1 SALARIO MENSAL 2000.00 120.00 0.00 120.00 2020-02-01",
                                   "3 HORAS EXTRAS 50% 333.33 0.00 20.00 20.00 2020-02-01"}));
    // No remuneration in the period: nothing owed, a row all the same.
    QVariantMap vazio = params(1, "2020-02-01", false);
    // A year in which nothing was calculated. The caller still gets a row to read, with a total of
    // zero and the raise that would have applied.
    vazio["ini"] = QDate(2025, 1, 1);
    vazio["fin"] = QDate(2025, 2, 1);
    QSqlQuery z = run(sel.arg("sp_reajustecct"), vazio);
    ASSERT_TRUE(z.next());
    EXPECT_EQ(z.value("total").toString(), "0");
    EXPECT_EQ(z.value("reajuste").toString(), "6");
}

// Inserts a row into cal straight through the fixture's db, with hours but no totals or bases. It
// is called as calc(this, ...) by the tests that need a payroll history spread over several
// months. Amounts and hours are given as text and pasted into the SQL, so they arrive exactly as
// written.
void calc(CalculationStorage* t, int cod, const char* mac, int esp, int pro, const char* val,
          const char* hrs = "0") {
    t->db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calhrs) "
                       "values (1, %1, '%2', %3, %4, %5, %6)")
                   .arg(cod)
                   .arg(mac)
                   .arg(esp)
                   .arg(pro)
                   .arg(val)
                   .arg(hrs));
}

// The averages procedure is read with a select, and its last argument, gravar, decides whether the
// composition is also stored in med. With 0 it just answers.
const QString medias =
    "select * from calcularmedias (:emp_cod, :fun_cod, :meseano, :esp_cal, :mediaferias, "
    ":mediadecimo, :mediaaviso, :fer_ipa, :fer_fpa, :fun_adm, :dme_mme, :provisao, :fun_ftr, "
    ":dme_sph, :dme_spm, :fer_per, :gravar) ";

// Overtime hours (valued at today's hourly salary, 150 %), a value item and a last-value item over the
// monthly payrolls; hand-computed for a vacation in May 2024 of the period 10/03/2023 to 09/03/2024.
TEST_F(CalculationStorage, AveragesOfVariablePayPerReferenceWindow) {
    // prodec 1 averages the hours and values them at today's hourly salary with the item's
    // percentage: 15.00 x 150 % = 22.50 an hour. The amounts paid at the time, 150, 210 and 180,
    // do not enter the average.
    db.exec("insert into pro (empreg, procod, pronom, prodec, propct) values (1, 500, 'HORAS EXTRAS COM "
            "50%', 1, 150)");
    // prodec 3 takes the last value in the window and does not divide it. For item 18 that is the
    // 250.00 of September and not the mean of 100.00 and 250.00.
    db.exec("insert into pro (empreg, procod, pronom, prodec) values (1, 18, 'COMISSOES', 3)");
    // March 2023 is left out even though the acquisition period starts on the 10th of that month:
    // the vacation's window opens in April. The twenty hours here would raise the average from 3
    // to 4.67 if they were counted.
    calc(this, 1, "2023-03-01", 1, 500, "300", "20"); // before the window
    calc(this, 1, "2023-05-01", 1, 500, "150", "10");
    calc(this, 1, "2023-08-01", 1, 500, "210", "14");
    calc(this, 1, "2024-03-01", 1, 500, "180", "12");
    calc(this, 1, "2023-04-01", 1, 3, "300");
    calc(this, 1, "2023-12-01", 1, 3, "400");
    // April 2024 comes after the vacation's window but inside those of the 13th salary and of the
    // notice. This is what makes the three averages of the first case differ.
    calc(this, 1, "2024-04-01", 1, 3, "999");
    calc(this, 1, "2023-06-01", 1, 18, "100");
    calc(this, 1, "2023-09-01", 1, 18, "250");
    calc(this, 1, "2023-10-01", 2, 3, "500");  // an advance is no payroll month
    calc(this, 1, "2023-10-01", 1, 1, "3000"); // salary does not enter the averages
    auto params = [](int ferias, int decimo, int aviso, int gravar, const QDate& adm) {
        return QVariantMap{{"emp_cod", 1},
                           {"fun_cod", 1},
                           {"meseano", QDate(2024, 5, 1)},
                           {"esp_cal", 3},
                           {"mediaferias", ferias},
                           {"mediadecimo", decimo},
                           {"mediaaviso", aviso},
                           {"fer_ipa", QDate(2023, 3, 10)},
                           {"fer_fpa", QDate(2024, 3, 9)},
                           {"fun_adm", adm},
                           {"dme_mme", 12},
                           {"provisao", 0},
                           {"fun_ftr", 0},
                           {"dme_sph", 15.0},
                           {"dme_spm", 3300.0},
                           {"fer_per", 1},
                           {"gravar", gravar}};
    };
    auto cents = [](const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); };
    // The notice looks at the twelve months before the calculation, May 2023 to April 2024: 36 h /
    // 12 x 22.50 = 67.50, (400.00 + 999.00) / 12 = 116.58 and 250.00, which make 434.08. The
    // 300.00 of April 2023 has dropped out. The 13th salary has no item 18, whose last value is
    // from 2023.
    const struct Case {
        const char* name;
        int ferias, decimo, aviso;
        QDate adm;
        const char *vferias, *vdecimo, *vaviso;
    } cases[] = {
        // vacation: Apr/23..Mar/24, 12 months: 36 h / 12 x 15 x 150 % + 700 / 12 + 250
        {"all three", 1, 1, 1, QDate(2020, 2, 1), "375.83", "317.25", "434.08"},
        // 13th salary: Jan..Apr/24, 4 months: 12 h / 4 x 15 x 150 % + 999 / 4
        {"13th only", 0, 1, 0, QDate(2020, 2, 1), "0.00", "317.25", "0.00"},
        // admitted in February: Feb..Apr/24, 3 months: 12 h / 3 x 22,50 + 999 / 3
        {"13th since the admission", 0, 1, 0, QDate(2024, 2, 15), "0.00", "423.00", "0.00"},
    };
    // Runs with gravar at 0. An average that was not asked for comes back as zero and not as null.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QSqlQuery q = run(medias, params(k.ferias, k.decimo, k.aviso, 0, k.adm));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(cents(q.value("valormediaferias")), k.vferias);
        EXPECT_EQ(cents(q.value("valormediadecimo")), k.vdecimo);
        EXPECT_EQ(cents(q.value("valormediaaviso")), k.vaviso);
    }
    EXPECT_EQ(value("select count(*) from med"), "0") << "nothing stored without gravar";

    // Stored twice: the composition of the period is replaced, not doubled.
    for (int vez = 0; vez < 2; ++vez) {
        // Runs twice with gravar at 1, asking for the vacation's average alone, so the rows read
        // below are those of one average.
        QSqlQuery q = run(medias, params(1, 0, 0, 1, QDate(2020, 2, 1)));
        ASSERT_TRUE(q.next()); // the procedure runs as its row is read
        EXPECT_EQ(cents(q.value("valormediaferias")), "375.83");
    }
    QSqlQuery m =
        run("select * from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp=1 "
            "and iniper=:ini and (finper is null or finper is not null and finper=:fin) and calesp=3 "
            "order by funemp, funcod, funmac, funesp, funseq ",
            {{"emp", 1},
             {"cod", 1},
             {"mac", QDate(2024, 5, 1)},
             {"ini", QDate(2023, 3, 10)},
             {"fin", QDate(2024, 3, 9)}});
    // A row without a month or without the MEDIA mark leaves its place empty, which is why the
    // expected lines have two blanks in a row.
    QStringList linhas;
    while (m.next())
        linhas << QString("%1 %2 %3 %4 %5")
                      .arg(m.value("calpro").toString(), m.value("calmac").toDate().toString("MM/yy"),
                           m.value("calmed").toString(), cents(m.value("calhrs")), cents(m.value("caltot")));
    // Each item has its months and then a closing row marked MEDIA: 700.00 / 12 = 58.33 for item
    // 3, the last value for item 18, and 36 / 12 = 3.00 hours at 22.50 = 67.50 for item 500. The
    // month rows keep the amounts paid. Had the second run added to the first, each line would
    // appear twice.
    EXPECT_EQ(linhas, QStringList({"3 04/23  0.00 300.00", "3 12/23  0.00 400.00", "3  MEDIA 0.00 58.33",
                                   "18 06/23  0.00 100.00", "18 09/23  0.00 250.00", "18  MEDIA 0.00 250.00",
                                   "500 05/23  10.00 150.00", "500 08/23  14.00 210.00",
                                   "500 03/24  12.00 180.00", "500  MEDIA 3.00 67.50"}));
}

// The FGTS that goes on being due during a leave, kept apart from that of the items. The test runs
// the procedure again, lets the items recompute their bases, and then changes the cause of the
// leave, checking each time that the leave's part is neither doubled nor lost.
TEST_F(CalculationStorage, LeaveFgtsOfAComplementaryTermination) {
    const QString sql =
        "execute procedure concluirafastamento (:emp_cod, :fun_cod, :meseano, :esp_cal, :diasafastado, "
        ":emp_sim, "
        ":emp_pcc, :fun_pag, :fun_con, :fun_cat, :fun_pcc, :fun_per, :fun_vat, "
        ":fun_pin, :fun_mob, :fun_pen, :fun_pva, :fun_anu, :fun_bie, :fun_tri, :fun_qui, :fun_tfu, :fun_dms, "
        ":fun_apo, :fun_com, :fun_vem, :fun_tcp, :fun_cta, :tom_tip, :res_cau, "
        ":res_fpd, :dme_sca, :dme_cme, :dme_spm, :dme_sfa, :dme_irf, :dme_udi, :ins_per, :fracaodecimo, "
        ":mesesacidente, :mesesmilitar, :fun_rpp); ";
    // The amounts that matter for the result are the salary of 3,000.00, the 30 days of the month,
    // the 26 days away and the two months of accident leave for the 13th salary. The remaining
    // values are zeros that complete the statement.
    QVariantMap p{{"emp_cod", 1},         {"fun_cod", 1},       {"meseano", mar},    {"esp_cal", 1},
                  {"diasafastado", 26.0}, {"fun_con", 95},      {"fun_cat", 1},      {"fun_pcc", 10},
                  {"fun_cta", "1.001"},   {"dme_sca", 3000.0},  {"dme_udi", 30},     {"ins_per", 0.0},
                  {"fracaodecimo", 3},    {"mesesacidente", 2}, {"mesesmilitar", 0}, {"fun_rpp", 0},
                  {"dme_cme", 220.0},     {"dme_spm", 3000.0}};
    for (const char* n : {"fun_per", "fun_pin", "fun_pen", "fun_pva"})
        p[n] = 0.0;
    for (const char* n : {"emp_sim", "emp_pcc", "fun_pag", "fun_vat", "fun_mob", "fun_anu", "fun_bie",
                          "fun_tri", "fun_qui", "fun_tfu", "fun_dms", "fun_apo", "fun_com", "fun_vem",
                          "fun_tcp", "tom_tip", "res_cau", "res_fpd", "dme_sfa", "dme_irf"})
        p[n] = 0;
    // accident leave since 20/02: social security pays from 06/03, 26 days of March
    run("insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, ativo) values (1, 1, 1, 1, "
        "'2024-02-20', 2, 1)",
        {});
    // A sickness leave beside the accident one. It adds nothing to the base, which stays at
    // 1,000.00 plus the 2,600.00 of the accident.
    run("insert into faf (empreg, funemp, funcod, afaseq, funafa, funcau, ativo) values (1, 1, 1, 2, "
        "'2024-03-01', 5, 1)",
        {});
    // A base of 1,000.00 is already in place, so that the result shows the leave being added to it
    // and not written over it.
    run("insert into basefgts (funemp, funcod, funmac, funesp, bfgts) values (1, 1, '2024-03-01', 1, 1000)",
        {});
    // The second run must replace the leave's part of the first. If it were added again, the base
    // would be 6,200.00 and not 3,600.00.
    for (int vez = 0; vez < 2; ++vez)
        run(sql, p);
    EXPECT_EQ(base(1, "bfgts"), "3600.0000");  // 1000 + 3000 / 30 x 26
    EXPECT_EQ(base(1, "bfgts13"), "500.0000"); // 3000 x 2 / 12
    EXPECT_EQ(base(1, "vfgts"), "288.0000");
    EXPECT_EQ(base(1, "vfgts13"), "40.0000");
    // Recomputing the items' bases keeps the leave's, and the deposits on them: 400 + 2600 at 8 %, the
    // 13th's 500 of the leave alone.
    item(1, 1, 400.00);
    // The 1,000.00 put in by hand had no item behind it and disappears, because the writer
    // rebuilds the items' part from the rows of cal. The 2,600.00 of the leave stays.
    EXPECT_EQ(base(1, "bfgts"), "3000.0000");
    EXPECT_EQ(base(1, "vfgts"), "240.0000");
    EXPECT_EQ(base(1, "bfgts13"), "500.0000");
    EXPECT_EQ(base(1, "vfgts13"), "40.0000");
    // Under an own pension regime nothing is due; military service counts from its first day.
    run("update faf set funcau=3 where afaseq=1", {});
    // With fun_rpp at 1 the leave's part is withdrawn from a base that already had it, and just
    // the 400.00 of the salary is left.
    p["fun_rpp"] = 1;
    run(sql, p);
    EXPECT_EQ(base(1, "bfgts"), "400.0000");
    p["fun_rpp"] = 0;
    p["mesesacidente"] = 0;
    run(sql, p);
    // The leave began in February, so the whole of March counts: 400.00 + 3,000.00. The map still
    // says 26 days away, which would have given 3,000.00 in all, so the days are worked out from
    // the leave and its cause.
    EXPECT_EQ(base(1, "bfgts"), "3400.0000");
    // With no months of accident or military leave handed over, the 500.00 stored earlier for the
    // 13th salary is taken out again.
    EXPECT_EQ(base(1, "bfgts13"), "0.0000");
}

TEST_F(CalculationStorage, CollectiveVacationCandidates) {
    // Adds an acquisition period for a worker: its first and last day, its status and, when given,
    // the start of a first enjoyment period. Without ig1 the date is null.
    auto fer = [&](int cod, const char* ipa, const char* fpa, int sta, const char* ig1 = nullptr) {
        db.exec(QString("insert into fer (feremp, fercod, feripa, ferfpa, fersta, ferig1, ferhfa, ferdfa) "
                        "values (1, %1, '%2', '%3', %4, %5, 8, 1)")
                    .arg(cod)
                    .arg(ipa)
                    .arg(fpa)
                    .arg(sta)
                    .arg(ig1 ? QString("'%1'").arg(ig1) : "null"));
    };
    db.exec("update fun set funmat='000' || funcod, funsin=3");
    db.exec("insert into sin (sinemp, sincod, sinnom, sinsmc) values (1, 3, 'SINDICATO', 1800)");
    // A dismissed worker and a director have the same open period as worker 3, and must not be
    // offered. Their absence from the expected lists is the check.
    Worker(1, 4).employer(1).name("DEMITIDO").set("funcon", 99).set("functa", "1.001").insert(db);
    Worker(1, 5).employer(1).name("DIRETOR").kind(1).set("functa", "1.001").insert(db);
    // Status 1 keeps this period out of the list, although its dates alone would have made it the
    // oldest one of worker 1.
    fer(1, "2022-02-01", "2023-01-31", 1);
    // 30/12/1899 is the zero of Delphi's date type, a date that was never filled in. The period
    // must be treated like one with a null date: periodof is 1 here and for worker 3, while worker
    // 2, with a real first start, gets 2.
    fer(1, "2023-02-01", "2024-01-31", 0, "1899-12-30");
    fer(1, "2024-02-01", "2025-01-31", 0);
    fer(1, "2025-02-01", "2026-01-31", 0); // not started yet
    // This period ended on 31/12/2022, so the year in which the vacation should have been granted
    // is over by June 2024, and the situation is VENCIDA EM DOBRO.
    fer(2, "2022-01-01", "2022-12-31", 0, "2023-12-01");
    fer(3, "2023-06-01", "2024-05-31", 0);
    fer(4, "2023-06-01", "2024-05-31", 0);
    fer(5, "2023-06-01", "2024-05-31", 0);
    const QString sql = "select * from sp_selecaoferias  (:emp, :mac, :adm, :cta) ";
    // The columns that are read from the result by name. The loop below checks just that they
    // exist, since a missing one would otherwise go unnoticed: most of them are not compared by
    // value.
    const QStringList lidas = {"empcod", "funcod",  "funmat",   "funnom",   "nomefu", "funcon", "feripa",
                               "ferfpa", "periodo", "situacao", "fer_sta",  "fersta", "ferdgo", "ferig1",
                               "ferig2", "cfrmac1", "cfrmac2",  "periodof", "ferhfa", "ferdfa", "funpcc",
                               "sinsmc", "sinsmc2", "sinsmc3",  "sinsmc4",  "funnps", "resrcc", "funcao",
                               "dmehpd", "funrfe",  "centro",   "ferigo",   "ferfgo", "ferfgi", "ferabo",
                               "cfrpag", "ferdte",  "ferfdo",   "medfer",   "meddec", "decimo"};
    // An empty account lists everybody, and "2." works as the beginning of an account, keeping
    // worker 3 with his 2.001. In the expected lines the number after the situation is fer_sta (1
    // double, 2 due, 3 still to fall due), followed by periodof and the union's minimum salary.
    const struct Case {
        const char* cta;
        QStringList linhas;
    } cases[] = {
        {"",
         {"1 01/02/2023 A 31/01/2024 VENCIDA 2 1 1800", "1 01/02/2024 A 31/01/2025 A VENCER 3 1 1800",
          "2 01/01/2022 A 31/12/2022 VENCIDA EM DOBRO 1 2 1800",
          "3 01/06/2023 A 31/05/2024 VENCIDA 2 1 1800"}},
        {"2.", {"3 01/06/2023 A 31/05/2024 VENCIDA 2 1 1800"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cta);
        QSqlQuery q =
            run(sql, {{"emp", 1}, {"mac", QDate(2024, 6, 1)}, {"adm", QDate(2024, 6, 30)}, {"cta", k.cta}});
        for (const QString& coluna : lidas)
            EXPECT_GE(q.record().indexOf(coluna), 0) << coluna.toStdString();
        QStringList linhas;
        while (q.next())
            linhas << QString("%1 %2 %3 %4 %5 %6")
                          .arg(q.value("funcod").toString(), q.value("periodo").toString(),
                               q.value("situacao").toString(), q.value("fer_sta").toString(),
                               q.value("periodof").toString(), QString::number(q.value("sinsmc").toInt()));
        EXPECT_EQ(linhas, k.linhas);
    }
}

// Provision of a worker admitted on 10/01/2024 with 3.000,00: INSS charges 20 + 5,8 + RAT 2 = 27,8 %, FGTS 8
// %.
TEST_F(CalculationStorage, ProvisionBalancesMonthByMonth) {
    // The rates are also handed over in the statement as pfp and pte, but the 2 % of RAT is not,
    // so it has to come from the establishment. Together they make the 27.8 % applied below.
    db.exec("update emp set emppfp=20, emppte=5.8, emppat=2 where empcod=1");
    // The three admissions and the one departure set up the edge cases. Worker 1 has 22 days in
    // January and counts the month, worker 2 has 12 and does not, and worker 3 leaves on 20/02.
    db.exec("update fun set funadm='2024-01-10', funsal=3000 where funcod=1");
    db.exec("update fun set funadm='2024-01-20', funsal=2000 where funcod=2");
    db.exec("update fun set funadm='2023-01-02', funsal=1800, resafa='2024-02-20' where funcod=3");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, provok) values (1, 1, '2024-01-01', 0)");
    // The vacation paid in March, 500.00 and 166.67 for its third, is taken out of the balance
    // provisioned up to then.
    calc(this, 1, "2024-03-01", 3, 9, "500");
    calc(this, 1, "2024-03-01", 3, 37, "166.67");
    const QString sql =
        "execute procedure sp_gerarprovisao (:emp, :cod, :mac, :pfp, :pte, :pvs, :ppe, :ant, :jan); ";
    // The months must run in order, because each starts from the closing balance of the one
    // before, whose date goes in as ant.
    for (int cod : {1, 2, 3})
        for (int mes = 1; mes <= 3; ++mes)
            run(sql, {{"emp", 1},
                      {"cod", cod},
                      {"mac", QDate(2024, mes, 1)},
                      {"pfp", 20.0},
                      {"pte", 5.8},
                      {"pvs", 0},
                      {"ppe", 0},
                      {"ant", QDate(2024, mes, 1).addMonths(-1)},
                      {"jan", QDate(2010, 1, 1)}});
    // Gives the row of one month as text: the opening balance, the month's provision with its INSS
    // and FGTS, the accumulated and the remaining balances of the vacation, then the 13th salary's
    // and its twelfths. A month without a row gives "none", which differs from a row of zeros.
    auto linha = [&](int cod, const char* mac) {
        QSqlQuery q =
            run("select * from SPR where spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ",
                {{"emp", 1}, {"cod", cod}, {"mac", QDate::fromString(mac, Qt::ISODate)}, {"pcc", 10}});
        if (!q.next()) return QString("none");
        QStringList v;
        for (const char* c : {"sfeant", "sfeprv", "ifeprv", "ffeprv", "sfeatu", "sfesal", "ifesal", "ffesal",
                              "sdeprv", "ideprv", "fdeprv", "sdesal"})
            v << QString::number(q.value(c).toDouble(), 'f', 2);
        return v.join(' ') + " " + q.value("decref").toString();
    };
    // The vacation's provision is a twelfth of the salary plus its third: 3,000.00 x 4/3 / 12 =
    // 333.33. The charges on it are 27.8 % = 92.67 and 8 % = 26.67. The 13th salary's is 3,000.00
    // / 12 = 250.00, with 69.50 and 20.00.
    EXPECT_EQ(linha(1, "2024-01-01"),
              "0.00 333.33 92.67 26.67 333.33 333.33 92.67 26.67 250.00 69.50 20.00 250.00 01/12");
    EXPECT_EQ(linha(1, "2024-02-01"),
              "333.33 333.33 92.67 26.67 666.66 666.66 185.34 53.34 250.00 69.50 20.00 500.00 02/12");
    // March pays the vacation (666,67, charges 185,33 and 53,33) out of 999,99 provisioned.
    EXPECT_EQ(linha(1, "2024-03-01"),
              "666.66 333.33 92.67 26.67 999.99 333.32 92.68 26.68 250.00 69.50 20.00 750.00 03/12");
    // Running the provision marks the month as done in dme, where the flag had been inserted as 0.
    EXPECT_EQ(value("select provok from dme where dmecod=1"), "1");
    // Fewer than 15 days in the month of admission: nothing provisioned there.
    EXPECT_EQ(linha(2, "2024-01-01"), "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 00/12");
    // February is the first month that counts for worker 2, so it opens at zero and its reference
    // is 01/12: 2,000.00 x 4/3 / 12 = 222.22 and 2,000.00 / 12 = 166.67.
    EXPECT_EQ(linha(2, "2024-02-01"),
              "0.00 222.22 61.78 17.78 222.22 222.22 61.78 17.78 166.67 46.33 13.33 166.67 01/12");
    // Leaving on 20/02: February provisioned and paid out, no March.
    EXPECT_EQ(linha(3, "2024-02-01"),
              "200.00 200.00 55.60 16.00 400.00 0.00 0.00 0.00 150.00 41.70 12.00 0.00 02/12");
    EXPECT_EQ(linha(3, "2024-03-01"), "none");
    // The reference kept in pfe is at 00/12 in the month the vacation was paid, although the 13th
    // salary's reference of the same month had reached 03/12. The two are counted separately.
    EXPECT_EQ(value("select pferef from pfe where pfecod=1 and pfemac='2024-03-01'"), "00/12");
}

// The statements the calculation forms send around these procedures run on our tables.
TEST_F(CalculationStorage, CallersStatementsRunOnTheTables) {
    // The starting point for the statements below: condition 95 puts the first item in rco, and
    // the second goes to cal as a termination of kind 4.
    item(1, 1, 1000.00, 1, 95);
    item(1, 1, 1000.00, 4);
    const QVariantMap chave{{"emp", 1}, {"cod", 1}, {"mac", mar}};
    // Adds a statement's own parameters to the key they share. On a repeated name the added one
    // wins.
    auto com = [&](QVariantMap extra) {
        QVariantMap p = chave;
        for (auto it = extra.begin(); it != extra.end(); ++it)
            p[it.key()] = it.value();
        return p;
    };
    // A statement, its parameters and the columns that are looked up by name in its result. An
    // empty list means that nothing is read back and the statement only has to run.
    const struct Statement {
        QString sql;
        QVariantMap params;
        QStringList columns;
    } statements[] = {
        {"insert into CAL (calemp, calcod, calmac, calpro, calpcc, calesp, calnom, calccc, calncc, "
         "                 calref, calsre, calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, "
         "                 calsal, calexc, caltip, calfgt, emppcc, caltrg, proemp, calirf, calcat, "
         "                 calfat, funtfu, funvem, espclc, tomtip, funcon, caliap, rescau, resfpd) "
         "select calemp, calcod, calmac, calpro, calpcc, 7, calnom, calccc, calncc, calref, calsre, "
         "       calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, calsal, calexc, caltip, "
         "       calfgt, emppcc, 0, proemp, calirf, calcat, calfat, funtfu, funvem, espclc, tomtip, "
         "       funcon, caliap, rescau, resfpd from rco "
         "where calemp=:emp and calcod=:cod and calmac=:mac and calpro>0 and calesp=:esp ",
         com({{"esp", 1}}),
         {}},
        {"execute procedure sp_gravarrelatorio (:emp, :mac, :cod, :esp, :cnd) ",
         com({{"esp", 7}, {"cnd", 95}}),
         {}},
        {"insert into cal (empreg, calemp, calcod, calmac, calpro, calpcc, calesp, calnom, calccc, calncc, "
         "                 calref, calsre, calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, calsal, "
         "                 calexc, caltip, caliap, calfgt, emppcc, caltrg, proemp, calirf, calcat, calfat, "
         "                 funtfu, funvem, espclc, tomtip, funcon, rescau, resfpd, ferper, feripa, calcpf) "
         "select empreg, calemp, calcod, calmac, calpro, calpcc, 1, calnom, calccc, calncc, calref, calsre, "
         "       calinc, calhrs, calqtd, calpct, calval, calmed, caldsr, calsal, calexc, caltip, caliap, "
         "       calfgt, emppcc, 0, proemp, calirf, calcat, calfat, funtfu, funvem, espclc, tomtip, funcon, "
         "       rescau, resfpd, ferper, feripa, calcpf from cal "
         "where calemp=:emp and calcod=:cod and calmac=:mac and calpro>0 and calesp=4 ",
         chave,
         {}},
        {"select calemp, calcod, calpro, vkt_copy (calncc, 1, 30) as calncc, calnom, "
         "       calref||calsre as calref, calval, "
         "       case caltip when 0 then 'A' "
         "                   when 1 then 'I' "
         "                   when 2 then '' "
         "                   when 3 then 'C' "
         "                   when 4 then 'M' end as caltip "
         "from cal "
         "where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp order by calpro ",
         com({{"esp", 7}}),
         {"calncc", "calnom", "calref", "calval", "caltip"}},
        {"select bfgts13 from basefgts where funemp=:emp and funcod=:cod and funmac=:mac and funesp=6 ",
         chave,
         {"bfgts13"}},
        {"select coalesce (sum (binss+binss13),0) as pis from basefgts "
         "where funemp=:emp and funmac=:mac and funtfu <> 2 and funesp = 1 "
         "and funrpp=:rpp ",
         {{"emp", 1}, {"mac", mar}, {"rpp", 0}},
         {"pis"}},
        {"delete from med where funemp=:emp and funcod=:cod and funmac=:mac and funesp<2 and iniper=:ini and "
         "finper=:fin ",
         com({{"ini", QDate(2023, 1, 1)}, {"fin", QDate(2023, 12, 31)}}),
         {}},
        {"delete from BASEFGTS where funemp=:emp and funcod=:cod and funmac=:mac and funesp in (5,6) ",
         chave,
         {}},
        {"update or insert into dte (dteemp, dtecod, dteano, dteman, dtevan) values "
         "(:emp, :cod, :aca, :man, :van) matching (dteemp, dtecod, dteano) ",
         {{"emp", 1}, {"cod", 1}, {"aca", 2024}, {"man", mar}, {"van", 1500.0}},
         {}},
        {"update dte set dtempr=:mpr, dtevpr=:vpr where dteemp=:emp and dtecod=:cod and dteano=:ano",
         {{"emp", 1}, {"cod", 1}, {"ano", 2024}, {"mpr", QDate(2024, 11, 1)}, {"vpr", 1600.0}},
         {}},
        {"select * from SPR where spremp=:emp and sprcod=:cod and sprmac=:mac and sprpcc=:pcc ",
         com({{"pcc", 10}}),
         {"sprsit", "sfeant", "ifeant", "ffeant", "sfeatu", "ifeatu", "ffeatu", "sdeant", "ideant", "fdeant",
          "sdeatu", "ideatu", "fdeatu", "decref", "decbas", "sdedte", "sdemdt", "sdeaba"}},
        {"delete from pfe where pfeemp=:emp and pfecod=:cod  ", {{"emp", 1}, {"cod", 1}}, {}},
    };
    // The order matters. The items of rco are first copied to cal as kind 7, then the report
    // procedure makes their totals, and a later select reads that kind. In the same way the row of
    // dte is created before the update that completes it.
    for (const Statement& s : statements) {
        SCOPED_TRACE(s.sql.toStdString());
        QSqlQuery q = run(s.sql, s.params);
        for (const QString& coluna : s.columns)
            EXPECT_GE(q.record().indexOf(coluna), 0) << coluna.toStdString();
    }
    // The published complement carries its totals, and the termination's copy its own.
    EXPECT_EQ(total(1, 9005, 7), "1000.0000");
    // The termination of kind 4 was copied to kind 1 in cal, which had no items before, because
    // the one written as kind 1 went to rco.
    EXPECT_EQ(total(1, 1, 1), "1000.0000");
    // Reference and sign went from rco to cal unchanged.
    EXPECT_EQ(value("select calref || calsre from cal where calcod=1 and calesp=7 and calpro=1"), "30,00D");
}

// The financial record's writer: its own statement (origin 4), the reference already joined to its sign.
TEST_F(CalculationStorage, FinancialRecordWriterKeepsTheReferenceAsGivenAndRefusesAnIncompleteItem) {
    // Derives the statement from the calculation's by replacing the fixed 0 with 4. The search
    // text has to match gravarcalculos exactly. If that statement is reworded, replace() finds
    // nothing and the test goes on with origin 0.
    QString verba = gravarcalculos;
    verba.replace(":cal_tip, 0, :pro_emp", ":cal_tip, 4, :pro_emp");
    QVariantMap p{{"cal_emp", 1},         {"cal_cod", 1},   {"cal_mac", mar},   {"cal_pro", 1},
                  {"cal_esp", 1},         {"cal_pcc", 10},  {"cal_ref", "30 "}, {"cal_sre", " "},
                  {"cal_val", 850.10},    {"cal_tip", 4},   {"pro_emp", 1},     {"pro_nom", ""},
                  {"fer_per", 0},         {"fer_ipa", mar}, {"fun_con", 0},     {"fun_cta", "1.001"},
                  {"cen_tro", "PRODUCAO"}};
    for (const char* n : {"cal_hrs", "cal_qtd", "cal_pct", "fun_per", "fun_pin", "fun_pen", "fun_pva"})
        p[n] = 0.0;
    for (const char* n : {"fun_vat", "fun_mob", "fun_anu", "fun_bie", "fun_tri", "fun_qui", "fun_tfu",
                          "fun_dms", "fun_pcc", "fun_cat", "emp_sim", "emp_pcc", "fun_sfa", "fun_irf",
                          "res_cau", "res_fpd", "fun_apo", "fun_com", "fun_vem", "tom_tip", "fun_tcp"})
        p[n] = 0;
    run(verba, p);
    // The reference arrives as "30 " and the sign as one blank. The brackets make the two blanks
    // at the end visible, and show that nothing was trimmed or reformatted.
    EXPECT_EQ(value("select '[' || calref || calsre || ']' from cal where calcod=1 and calpro=1"), "[30  ]");
    EXPECT_EQ(value("select caltip from cal where calcod=1 and calpro=1"), "4");
    // An item from the financial record enters the totals like one from the calculation.
    EXPECT_EQ(total(1, 9005), "850.1000");

    // A null that still has the type of a date, so what is refused is the absence of the month and
    // not a value of the wrong type.
    p["cal_mac"] = QVariant(QMetaType(QMetaType::QDate)); // no month: refused, nothing written
    c.ensureTransaction();
    QSqlQuery q(c.database());
    ASSERT_TRUE(q.prepare(verba));
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bindValue(":" + it.key(), it.value());
    // Here the failure is the expected result, and the query is run directly because run() would
    // report it as an error. The count that follows uses the same connection, which must still be
    // usable after the refusal.
    EXPECT_FALSE(q.exec());
    EXPECT_EQ(value("select count(*) from cal where calmac is null"), "0");
}

// Hazard premium (ppe) and averages of variable pay (pvs) in the provision base, and the 13th-salary balance
// starting again in January while the vacation balance carries on.
TEST_F(CalculationStorage, ProvisionSettingsAndTheTurnOfTheYear) {
    // 1,200.00 with 30 % of hazard premium. The admission on 02/01/2023 leaves the eleven months
    // from January to November as the window of the averages when December is provisioned.
    db.exec("update fun set funadm='2023-01-02', funsal=1200, funper=30 where funcod=1");
    calc(this, 1, "2023-06-01", 1, 3, "600"); // averages: 600 / 11 months = 54,55
    const QString sql =
        "execute procedure sp_gerarprovisao (:emp, :cod, :mac, :pfp, :pte, :pvs, :ppe, :ant, :jan); ";
    // Provisions one month with the two settings that change the base, pvs for the averages and
    // ppe for the premium. The previous month is worked out from the month itself, so the January
    // call looks for December of the year before.
    auto gerar = [&](const QDate& mac, int pvs, int ppe) {
        run(sql, {{"emp", 1},
                  {"cod", 1},
                  {"mac", mac},
                  {"pfp", 20.0},
                  {"pte", 0.0},
                  {"pvs", pvs},
                  {"ppe", ppe},
                  {"ant", mac.addMonths(-1)},
                  {"jan", QDate(2010, 1, 1)}});
    };
    auto campos = [&](const char* mac, const char* colunas) {
        return value(QString("select %1 from spr where sprcod=1 and sprmac='%2'").arg(colunas, mac));
    };
    // The provisions follow from the base: 1,200.00 x 4/3 / 12 = 133.33 and 1,200.00 / 12 =
    // 100.00. With the premium the base is 1,560.00, and with the averages 1,560.00 + 54.55 =
    // 1,614.55, which gives 179.39 and 134.55.
    const struct Case {
        int pvs, ppe;
        const char *ferias, *decimo, *base;
    } cases[] = {
        {0, 0, "133.3300", "100.0000", "1200.0000"},
        {0, 1, "173.3300", "130.0000", "1560.0000"}, // + 30 % hazard premium
        {1, 1, "179.3900", "134.5500", "1614.5500"}, // + averages
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.base);
        // Each case starts without provisions, so that no balance left by the previous settings is
        // carried into it.
        run("delete from spr", {});
        gerar(QDate(2023, 12, 1), k.pvs, k.ppe);
        EXPECT_EQ(campos("2023-12-01",
                         "cast (sfeprv as varchar(20)) || ' ' || cast (sdeprv as varchar(20)) || ' ' || "
                         "cast (decbas as varchar(20))"),
                  QString("%1 %2 %3").arg(k.ferias, k.decimo, k.base));
    }
    run("delete from spr", {});
    // December and January are provisioned one after the other to cross the year. The vacation
    // opens January with December's 133.33, the 13th salary opens at zero, and its reference is
    // back to 01/12.
    gerar(QDate(2023, 12, 1), 0, 0);
    gerar(QDate(2024, 1, 1), 0, 0);
    EXPECT_EQ(campos("2024-01-01",
                     "cast (sfeant as varchar(20)) || ' ' || cast (sdeant as varchar(20)) || ' ' || "
                     "cast (sdeatu as varchar(20)) || ' ' || decref"),
              "133.3300 0.0000 100.0000 01/12");
    // A balance typed for a month without a previous one is kept as the balance brought forward.
    run("update spr set sfeant=500 where sprmac='2023-12-01'", {});
    // There is no row for November, so the 500.00 typed as the opening balance is not replaced
    // when December is provisioned again: 500.00 + 133.33 = 633.33.
    gerar(QDate(2023, 12, 1), 0, 0);
    EXPECT_EQ(campos("2023-12-01", "cast (sfeatu as varchar(20))"), "633.3300");
    // Another cost centre in the month: the old row stays for consultation only.
    run("update fun set funpcc=20 where funcod=1", {});
    // January had already been provisioned in centre 10. After the move to centre 20 it gets a
    // second row, and sprsit tells them apart: 0 for the old one and 1 for the one in use.
    gerar(QDate(2024, 1, 1), 0, 0);
    EXPECT_EQ(value("select list (sprpcc || ':' || sprsit) from (select sprpcc, sprsit from spr where "
                    "sprmac='2024-01-01' order by sprpcc)"),
              "10:0,20:1");
}

} // namespace
