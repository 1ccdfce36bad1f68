// The worker's monthly data and the controls built on it, run on a real database with the statements
// the program sends; expected amounts are worked out by hand from the payroll rules.
#include "frame/data/connection.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

// Readable failures for lists of texts.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using Row = QVariantMap;

// Fixture of the tests on the monthly snapshot. Rows are prepared and single values read through
// db, while the statements under test go through c by way of run(), dadosdofuncionario() and the
// like. gtest constructs the fixture anew for each test, so each one begins with its own db and c
// and prepares the workers, shifts and unions it needs.
class WorkerMonthly : public ::testing::Test {
protected:
    // Declared before c on purpose: members are destroyed in reverse order, so the connection goes
    // first and the database it is opened on goes after it.
    TempDatabase db;
    Connection c{"monthly"};

    // Leaves establishments 1 and 2 under employer 1 and a session on March 2024. The tests lean
    // on that session: sp_dadosanteriores, for one, gets no month as a parameter and is expected
    // to stop at March 2024. A derived fixture that overrides this has to call it first, as
    // SalaryCorrection does.
    void SetUp() override {
        Employer(1).name("ACME").registration("11222333").costCentres(1).insert(db);
        Establishment(1, 1).name("ACME MATRIZ").insert(db);
        Establishment(1, 2).name("ACME FILIAL").insert(db);
        // c is opened with the settings of db, so both work on the same database, and it has to be
        // open before run() can set the session.
        c.open(db.settings());
        // The session of user ANA working on March 2024 in establishment 1.
        run("execute procedure set_contexto (1, 2, 'ANA', '2024-03-01', 'host', 'base')");
    }

    // Runs one statement with its values bound, in its own committed transaction; the rows come with
    // lower-case column names and amounts as text with four places.
    QList<Row> run(const QString& sql, const QVariantMap& params = {}) {
        // Each call makes sure a transaction is open here and commits it at the end, so a
        // statement never depends on uncommitted work of an earlier call.
        c.ensureTransaction();
        QList<Row> rows;
        {
            // The query lives in an inner block so that it is destroyed, and its statement
            // released, before the commit below ends the transaction it ran in.
            QSqlQuery q(c.database());
            // EXPECT rather than ASSERT, since gtest's fatal assertions return without a value and
            // cannot stand in a function that returns one. A statement that fails is reported with
            // its text and the function goes on.
            EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
            // The keys of params come without the colon, which is added here. One entry serves a
            // placeholder that appears more than once in the statement, such as :emp in a query
            // with a subquery or :sca in the update of two columns.
            for (auto it = params.begin(); it != params.end(); ++it)
                q.bindValue(":" + it.key(), it.value());
            // When this fails, q.next() gives false, so the caller receives an empty list beside
            // the reported failure. Tests that index the result check its size first for this
            // reason.
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
            // "execute procedure" gives no rows to walk
            while (sql.trimmed().startsWith("select", Qt::CaseInsensitive) && q.next()) {
                // The row is a map by column name. A statement that names a column twice, as some
                // of the forms' statements do with dmespd or funccc, leaves one entry for it.
                Row r;
                const QSqlRecord rec = q.record();
                for (int i = 0; i < rec.count(); ++i) {
                    // Read by position and not by name, so repeated column names cannot make the
                    // lookup ambiguous.
                    const QVariant v = q.value(i);
                    // Amounts come as doubles: four places give back the exact NUMERIC(18,4) value.
                    r[rec.fieldName(i).toLower()] =
                        v.typeId() == QMetaType::Double ? QVariant(QString::number(v.toDouble(), 'f', 4)) : v;
                }
                rows << r;
            }
        }
        // Reached after a failed statement too, so the next call does not inherit an open
        // transaction.
        c.commit();
        return rows;
    }

    // One value as text, read through db and not through c. Expected values are therefore written
    // as texts, "3" for a count included.
    QString val(const QString& sql) const { return db.scalar(sql); }

    // Inserts a worker of establishment emp with code cod, admitted on 1 February 2020. A pag of 0
    // means a monthly salary and 1 an hourly one. extra and extraValues are parallel lists, column
    // names in one and SQL literals in the other in the same order, so texts need their own
    // quotes: "functa, funcon" goes with "'1.001.001', 0".
    void worker(int emp, int cod, const QString& name, const QString& salary, int pag,
                const QString& extra = {}, const QString& extraValues = {}) const {
        Worker(emp, cod)
            .employer(1)
            .name(name)
            .salary(salary)
            .set("funpag", pag)
            .admitted(QDate(2020, 2, 1))
            .cpf("12345678909")
            .literals(extra, extraValues)
            .insert(db);
    }

    // Dependants of worker 1 of employer 1, each "number, birth, relationship, condition, income tax,
    // family allowance, active".
    void dependants(std::initializer_list<const char*> rows) const {
        // Each text fills the seven columns after the worker's key, in the order of the column
        // list below. The last one, ativo, tells whether the dependant is active.
        for (const char* d : rows)
            db.exec(QString("insert into fde (fdeemp, fdecod, fdenum, fdenct, fdepar, fdecon, fdeirf, fdeins, "
                            "ativo) values (1, 1, %1)")
                        .arg(d));
    }

    // Reads one column of a month's snapshot of establishment 1, with month written as the first
    // day, '2024-03-01'. The cast makes the text show the column's own scale: a NUMERIC(18,4) of
    // 2200 reads "2200.0000", an integer reads "5" and a date reads "2024-05-10".
    QString dme(int cod, const QString& month, const QString& column) const {
        return val(
            QString("select cast (%1 as varchar (40)) from dme where dmeemp=1 and dmecod=%2 and dmemac='%3'")
                .arg(column)
                .arg(cod)
                .arg(month));
    }

    // Builds or refreshes the snapshot of worker cod in establishment 1. What the figures depend
    // on (shift, union, contracts, dependants) must be in the database before the call, because
    // later changes show only after another call.
    void dadosdofuncionario(int cod, const QDate& mac) {
        run("execute procedure sp_dadosdofuncionario (:emp, :cod, :mac) ",
            {{"emp", 1}, {"cod", cod}, {"mac", mac}});
    }
};

// The month most tests work on, the same one SetUp gives the session. It is the first day of the
// month, the form under which dme keeps its months.
const QDate marco(2024, 3, 1);

// March 2024 has 31 days and five Sundays (3, 10, 17, 24, 31): 26 other days.
TEST_F(WorkerMonthly, SnapshotCopiesTheRegistryAndWorksOutTheMonthFigures) {
    // Monthly pay and no shift, so the month falls back to 220 hours.
    worker(1, 1, "JOSE DA SILVA", "2200", 0, "functa, funcon", "'1.001.001', 0");
    // Hourly pay on shift 7, so its figures start from 180 hours: 12.50 x 180 = 2,250.00 a month,
    // 180 / 30 = 6 hours a day and 12.50 x 6 = 75.00 a day.
    worker(1, 2, "MARIA HORISTA", "12.5", 1, "funtur", "7");
    // Shift 7 of 180 monthly hours since January; a later month's row does not apply to March.
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen) values (1, 7, '2024-01-01', 'A', 180)");
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen) values (1, 7, '2024-04-01', 'A', 200)");
    // The zero salary matters as much as funtfu 7: the month is taken from the contracts when the
    // registry has no salary of its own.
    worker(1, 3, "PAULO PROFESSOR", "0", 0, "funtfu", "7");
    // Contracts of 20 hours a week x 5 at 12.00 an hour (1,200.00 a month) and of 10 hours x 4.5 at 17.7889
    // (800.5005 -> 800.50): the teacher's month is 2,000.50, not the sum of the values per hour.
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdphse, cdpaul, cdpsal) values (1, 3, 1, 20, 5, 12)");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdphse, cdpaul, cdpsal) values (1, 3, 2, 10, 4.5, 17.7889)");
    // The calls come after the shifts and contracts are in place, since the figures are worked out
    // from them at this moment.
    dadosdofuncionario(1, marco);
    dadosdofuncionario(2, QDate(2024, 3, 15)); // any day of the month names the month
    dadosdofuncionario(3, marco);

    // The hours per day are rounded up at the fourth place: 220 / 30 = 7.33333 gives 7.3334, while
    // the pay per day, 2200 / 30, is rounded to the nearest and gives 73.3333. The week is a fifth
    // of the month's hours, 220 / 5 = 44. For the teacher the hour is 2,000.50 / 220 = 9.0932.
    const struct {
        int cod;
        const char* column;
        const char* expected;
    } cases[] = {
        {1, "funnom", "JOSE DA SILVA"},
        {1, "funcpf", "12345678909"},
        {1, "functa", "1.001.001"},
        {1, "empreg", "1"},
        {1, "dmeudi", "30.0000"},
        {1, "dmecme", "220.0000"},
        {1, "dmehpd", "7.3334"},
        {1, "dmehse", "44.0000"},
        {1, "dmesdm", "2200.0000"},
        {1, "dmespm", "2200.0000"},
        {1, "dmesca", "2200.0000"},
        {1, "dmesph", "10.0000"},
        {1, "dmespd", "73.3333"},
        {1, "dmedsr", "36.6700"},  // 5 x 7.3334
        {1, "dmehrs", "183.3300"}, // 220 - 36.67
        {1, "dmepds", "19.2308"},  // 5 / 26, kept to four places
        {1, "dmemed", "1"},        // no union: averages are calculated
        {2, "dmecme", "180.0000"},
        {2, "dmehpd", "6.0000"},
        {2, "dmesph", "12.5000"},
        {2, "dmesdm", "2250.0000"},
        {2, "dmespd", "75.0000"},
        {2, "dmesca", "12.5000"}, // an hourly amount for hourly workers
        {2, "dmedsr", "30.0000"},
        {3, "dmesdm", "2000.5000"}, // a teacher: the sum of his contracts
        {3, "dmesph", "9.0932"},
        {3, "dmesca", "2000.5000"},
    };
    // The message names worker and column, because the compared texts alone would not tell which
    // line of the table failed.
    for (const auto& k : cases)
        EXPECT_EQ(dme(k.cod, "2024-03-01", k.column), k.expected) << k.cod << " " << k.column;
    // One row for each worker: the 15 March given for worker 2 did not open a month of its own.
    EXPECT_EQ(val("select count(*) from dme"), "3");

    // The statement that opens the month's data for the calculation reads every column it names.
    const QList<Row> dados =
        run("select dmeudi, dmespd, dmesdm, funtfu, dmehpd, dmehrs, dmesph, funvco, dmedsr, dmesca, "
            "       dmespm, sinpms, sinvms, sinmms, sinmam, sindr1, sindr2, sindr3, sindr4, sinprs, "
            "       sinvrs, sinmrs, sintrs, dmecme, sinsmc, dmesph, dmepds, sincfd, sinvcc, sinmcc, "
            "       sintcc, dmesfa, dmeirf, sindis, funsin, fundap, funipq, funadm, fundem, funapo, "
            "       funanu, funbie, funtri, funqui, funcat, funcom, funpcc, functa, fundms, funmob, "
            "       funpag, funtcp, funvat, funvem, funcbc, funceb, funfgd, funpen, funper, funpin, "
            "       funpva, funvco, resapt, funcon, funcsi, funnot, funbno, funhat, funrcr, funalm, "
            "       funcmc, funcam, funtur, funvsv, funsvg, funame, funvam, funape, funbpe, tomtip, "
            "       resafa, resavp, resmcr, resmrc,rescau, resfpd, respag, funrpp, funaod, funvao, "
            "       dmemed, dmemme, resvrc, funrfe, sinsmc2, sinsmc3, sinsmc4, funnps, funcao, centro "
            "from dme "
            "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
            {{"emp", 1}, {"cod", 1}, {"mac", marco}});
    // Fatal, because the next line reads the first row.
    ASSERT_EQ(dados.size(), 1);
    // Dates come out of run() as dates, since it turns only doubles into text. The day is the
    // admission that worker() sets.
    EXPECT_EQ(dados[0]["funadm"].toDate(), QDate(2020, 2, 1));
}

// The statements other forms send on the snapshot run and give the columns they read.
TEST_F(WorkerMonthly, SnapshotServesTheStatementsOfTheFormsThatReadAndWriteIt) {
    // February is used here, a month before the session's, so the statements below have to find
    // the row by the key they are given and not by the session's month.
    worker(1, 1, "JOSE DA SILVA", "2200", 0);
    dadosdofuncionario(1, QDate(2024, 2, 1));
    // The same three values serve each of the statements below, which all ask by establishment,
    // worker and month.
    const QVariantMap chave{{"emp", 1}, {"cod", 1}, {"mac", QDate(2024, 2, 1)}};
    // Each statement goes with some of the columns its reader takes from it. The fourth one looks
    // for the latest month from :mac onwards; with February as the worker's only month, its
    // subquery gives February itself.
    const struct {
        QString sql;
        QStringList columns;
    } statements[] = {
        {"select funcon, resafa, funadm from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
         {"funcon", "resafa", "funadm"}},
        {"select funcon, resafa, funadm, dmepds, dmehpd, dmesph, dmespd, dmespm, "
         "       dmespd, dmespm, dmesca, dmesdm, dmecme, dmehse, empdpc "
         "from dme "
         "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
         {"dmepds", "dmehse", "empdpc"}},
        {"select dmecod, funnom, funmat, funadm, funpag, funcom, funniv, funtab, funsal, "
         "funpcc, funsin, funcbo, funtur, funper, funpin, funmob, funnot, funbno, fundms, "
         "funvat, funpen, funbpe, funape, funame, funvam, funsvg, funvsv, funpva, funadt, "
         "funpaq, funvaq, funalm, funceb, funcam, funrcr, funcbc, funcmc, funanu, funbie, "
         "funtri, funqui, funipq, funcpf, funcsi, funvem, functa, tomtip, funcar, funciv, "
         "funesc, funccc, funcco, funcef, funbco, funcag, funnbc, funtfu, funapo, funhat, "
         "nnivel, centro, funcao, nfaixa, nbanco, nagenc, funfgd, funpdc, funpfc, funvco, "
         "funcon, funccc, funbco, nbanco, funcag, nagenc, funnbc, funcco, funcef "
         "from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
         {"funipq", "funcef"}},
        {"select funsal, funafp from dme where dmeemp=:emp and dmecod=:cod and dmemac=(select max (dmemac) "
         "from dme where dmeemp=:emp and dmecod=:cod and dmemac>=:mac) ",
         {"funsal", "funafp"}},
        {"select funniv, funtab, nnivel, nfaixa from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
         {"nnivel", "nfaixa"}},
        {"select dmeemp, dmecod, dmemac, funmat, dmeudi, dmeirf, dmedir, indirf, dmesfa, dmemed, dmemme, "
         "dmepds, "
         "dmehpd, dmesph, dmespd, dmespm, dmesca, dmesdm, dmecme, dmehrs, dmehse, dmedsr, funnom, funtfu, "
         "tomtip, "
         "funcat, funapo, funcom, funvco, funpag, funcpf, funcbo, emppcc, empdpc, funpcc, funtur, funsin, "
         "funciv, "
         "funesc, funccc, funbco, funnbc, funcag, funcco, fundcc, funcef, funniv, funtab, funsal, funcon, "
         "funadm, "
         "functa, funsat, funpin, funmob, funcar, funsfe, funafp, funvem, funftr, funper, funpen, funvat, "
         "funpva, "
         "funanu, funbie, funtri, funqui, funipq, fundms, funtcp, fundte, funadt, funpaq, funvaq, funfgd, "
         "funcsi, "
         "fundem, fundap, funnot, funbno, funhat, funrcr, funcbc, funcmc, funceb, funcam, funalm, funsvg, "
         "funvsv, "
         "funame, funvam, funaod, funvao, funbpe, funape, funpfc, funpdc, funtes, funrpp, rescau, resfpd, "
         "resapt, "
         "resavp, respag, resmcr, resafa, resmrc, resbcr, resbcc, ncausa, centro, funcao, nnivel, nfaixa, "
         "nbanco, "
         "nagenc, sindis, sinprs, sinvrs, sincfd, sinvcc, sintrs, sintcc, sinpms, sinvms, sinmms, sinmam, "
         "sindr1, "
         "sindr2, sindr3, sindr4, sinmsi, sinmrs, sinmcc, sinsmc, fun13d, funsit, provok, resrcc "
         "from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ",
         {"fun13d", "resrcc", "resbcc"}},
        {"select dmesca, dmehpd, dmespm from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac",
         {"dmesca", "dmehpd", "dmespm"}},
    };
    for (const auto& s : statements) {
        const QList<Row> r = run(s.sql, chave);
        // Fatal, so that a statement that fails or finds nothing stops here and r[0] below is not
        // read from an empty list.
        ASSERT_EQ(r.size(), 1) << s.sql.toStdString();
        // Checks that the column is there, not what it holds: a null value passes. The names are
        // in lower case because run() lowers them.
        for (const QString& col : s.columns)
            EXPECT_TRUE(r[0].contains(col)) << col.toStdString();
    }
    // The correction of previous months writes these columns.
    run("update dme set dmesca=:sca, funsal=:sca, funcon=:cnd, ncausa=:nca , funafp=:afp "
        "where dmeemp=:emp and dmecod=:cod and dmemac>=:ini and dmemac<=:fin ",
        {{"sca", "2300"},
         {"cnd", 82},
         {"nca", "EM DESLIGAMENTO (A CALCULAR)"},
         {"afp", 0},
         {"emp", 1},
         {"cod", 1},
         {"ini", QDate(2024, 1, 1)},
         {"fin", QDate(2024, 2, 1)}});
    // The update runs over January to February and finds February's row alone. The 2300 was bound
    // as text and comes back with the column's four places.
    EXPECT_EQ(dme(1, "2024-02-01", "dmesca"), "2300.0000");
    EXPECT_EQ(dme(1, "2024-02-01", "funafp"), "0");

    // The worker registry saves a past month's snapshot with its first tab's columns.
    const QStringList primeiraAba =
        QString(
            "funnom funadm funnct funpag funpis funcpf funmat funciv funesc funcor funalv functp funser "
            "funufc fundms "
            "cateso funniv funtab nnivel nfaixa funsal funpcc functa centro tomtip funcbo funcar funcao "
            "funtur nturno "
            "funsin sindic funame funvam funaod funvao funsvg funvsv funpva funvat funqvt funper funpin "
            "funmob funnot "
            "funbno funnps funrel funcrt funcpo funadt funpaq funvaq funapq funalm funceb funcam funrcr "
            "funcbc funcmc "
            "funex1 funex2 funcsi funanu funbie funtri funqui funipq funccc funbco nbanco funcag nagenc "
            "funnbc funcco "
            "funcef funhat fundec funfgd funsic funhco infocota funsex funval funtfu fundef fundeff fundefv "
            "fundefa "
            "fundefm fundefi fundefr nmsoc funcad lotacao aprgravida trabparcial teletrabalho trabintermit "
            "nrrecinfprelim")
            .split(' ');
    // These are the key of the row and funtat, which the tab's list does not have; the loop below
    // adds a value for each name in that list.
    QVariantMap valores{
        {"empreg", 1}, {"dmeemp", 1}, {"dmecod", 1}, {"dmemac", QDate(2024, 2, 1)}, {"funtat", 1}};
    // Each column of the tab gets a null, so that no placeholder of the statement is left without
    // a value. The name is filled in after the loop, as the loop would overwrite it.
    for (const QString& col : primeiraAba)
        valores[col] = QVariant();
    valores["funnom"] = "JOSE MENSAL";
    // The column list and the placeholder list are both joined from primeiraAba, which keeps them
    // in the same order. The ":" that ends the fixed part before the join belongs to the first
    // name, and the separator ", :" supplies the others. The matching clause finds the February
    // row made above, so this updates it.
    run("update or insert into dme (empreg, dmeemp, dmecod, dmemac, " + primeiraAba.join(", ") +
            ", funtat) values (" + ":empreg, :dmeemp, :dmecod, :dmemac, :" + primeiraAba.join(", :") +
            ", :funtat) " + "matching (empreg, dmeemp, dmecod, dmemac) ",
        valores);
    // The name written through the tab replaces the one copied from the registry.
    EXPECT_EQ(dme(1, "2024-02-01", "funnom"), "JOSE MENSAL");
}

// The union's sinres and sincom arrive in the snapshot as dmemed and dmemme, and its other figures
// keep their names. The second half takes the worker out of the union and refreshes the same
// month, which must not keep anything of the union's.
TEST_F(WorkerMonthly, SnapshotTakesUnionSettingsAndDependantCounts) {
    // sinres 0 and sincom 6 both differ from the defaults of a worker without a union, 1 and 0, so
    // a default left in place would show.
    db.exec("insert into sin (sinemp, sincod, sinnom, sinres, sincom, sinpms, sindis) "
            "values (1, 3, 'SIND COMERCIO', 0, 6, 1.5, 5)");
    worker(1, 1, "JOSE DA SILVA", "2200", 0, "funsin", "3");
    // Written with matching on the month, so the value is set whether or not the database already
    // has a row for January 2024. March takes it because it is the latest table up to that month.
    db.exec("update or insert into ime (indmac, indirf) values ('2024-01-01', 189.59) matching (indmac)");
    dependants({
        "1, '2012-05-10', 1, 0, 1, 1, 1", // child of 11: both
        "2, '2010-03-02', 1, 0, 0, 1, 1", // turns 14 on 2 March: still counts in March
        "3, '2009-01-01', 1, 0, 1, 1, 1", // 15 years old: income tax only
        "4, '2000-01-01', 1, 2, 0, 1, 1", // disabled son: family allowance at any age
        "5, '1990-01-01', 0, 0, 1, 1, 1", // spouse: income tax only
        "6, '2015-01-01', 1, 0, 1, 1, 0", // inactive: neither
        "7, '2024-04-02', 1, 0, 1, 1, 1", // born after the month: income tax only
    });
    // Dependants and table value are in place, so the counts and the deduction are worked out from
    // them in this one call.
    dadosdofuncionario(1, marco);
    EXPECT_EQ(dme(1, "2024-03-01", "dmemed"), "0");
    EXPECT_EQ(dme(1, "2024-03-01", "dmemme"), "6");
    EXPECT_EQ(dme(1, "2024-03-01", "sinpms"), "1.5000");
    EXPECT_EQ(dme(1, "2024-03-01", "sindis"), "5");
    // Dependants 1, 2 and 4 of the list.
    EXPECT_EQ(dme(1, "2024-03-01", "dmesfa"), "3");
    // Dependants 1, 3, 5 and 7 of the list; neither age nor birth month plays a part here.
    EXPECT_EQ(dme(1, "2024-03-01", "dmeirf"), "4");
    EXPECT_EQ(dme(1, "2024-03-01", "indirf"), "189.5900");
    // The count for income tax times the value per dependant: 4 x 189.59 = 758.36.
    EXPECT_EQ(dme(1, "2024-03-01", "dmedir"), "758.3600");
    // Out of the union, the month's refresh leaves the union's figures at zero and its defaults.
    db.exec("update fun set funsin = 0 where funemp = 1 and funcod = 1");
    // March is the worker's latest month, so this call takes the union code from the registry
    // again.
    dadosdofuncionario(1, marco);
    // Back to 1, the value for a worker without a union, and not to zero like the figures below.
    EXPECT_EQ(dme(1, "2024-03-01", "dmemed"), "1");
    EXPECT_EQ(dme(1, "2024-03-01", "dmemme"), "0");
    EXPECT_EQ(dme(1, "2024-03-01", "sinpms"), "0.0000");
    EXPECT_EQ(dme(1, "2024-03-01", "sindis"), "0");
}

// The family-allowance quota ceases from the month after the child's 14th birthday: a child born on
// 1 March 2010 turns 14 on the month's first day and still has March's quota; one born on 28 February
// 2010 turned 14 in February and has February's quota but none in March; in April neither has one.
TEST_F(WorkerMonthly, FamilyAllowanceRunsToTheMonthOfTheFourteenthBirthday) {
    worker(1, 1, "JOSE DA SILVA", "2200", 0);
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdenct, fdepar, fdecon, fdeirf, fdeins, ativo) "
            "values (1, 1, 1, '2010-03-01', 1, 0, 0, 1, 1)");
    db.exec("insert into fde (fdeemp, fdecod, fdenum, fdenct, fdepar, fdecon, fdeirf, fdeins, ativo) "
            "values (1, 1, 2, '2010-02-28', 1, 0, 0, 1, 1)");
    // Fourteen years before 1 March 2024 is 1 March 2010: the first child, born on that very day,
    // still counts, and the second, born a day earlier, does not.
    dadosdofuncionario(1, marco);
    EXPECT_EQ(dme(1, "2024-03-01", "dmesfa"), "1");
    // February is built after March, so it is a past month when it is first written. Its limit is
    // 1 February 2010 and both children are on or after it.
    dadosdofuncionario(1, QDate(2024, 2, 1));
    EXPECT_EQ(dme(1, "2024-02-01", "dmesfa"), "2");
    // The limit moves to 1 April 2010, after both births.
    dadosdofuncionario(1, QDate(2024, 4, 1));
    EXPECT_EQ(dme(1, "2024-04-01", "dmesfa"), "0");
}

// A dependant without a birth date counts for the family allowance only where his age does not matter
// (a disabled child), and for the income tax as marked; the other dependants of the same worker are
// counted beside them in both. Family allowance: 1 and 4; income tax: 1, 2 and 4.
TEST_F(WorkerMonthly, DependantsWithoutABirthDateCountWhereTheirAgeDoesNotMatter) {
    worker(1, 1, "JOSE DA SILVA", "2200", 0);
    // A comparison with a null date is not true in SQL, so a rule that tested only the age would
    // drop row 1. The disabled child has to be accepted by its condition alone, while row 2, the
    // same but for the condition, has to fail. Row 6 repeats row 1 as inactive.
    dependants({
        "1, null, 1, 2, 1, 1, 1",         // disabled child without a birth date: both
        "2, null, 1, 0, 1, 1, 1",         // child without a birth date: income tax only
        "3, null, 0, 0, 0, 1, 1",         // spouse without a birth date and not for income tax: neither
        "4, '2015-06-01', 1, 0, 1, 1, 1", // child of 8: both
        "5, '2016-06-01', 1, 0, 0, 0, 1", // child of 7 marked for neither
        "6, null, 1, 2, 1, 1, 0",         // inactive: neither
    });
    // Rows with and without a birth date are counted in the same call, so a null in one of them
    // must not disturb the count of the others.
    dadosdofuncionario(1, marco);
    EXPECT_EQ(dme(1, "2024-03-01", "dmesfa"), "2");
    EXPECT_EQ(dme(1, "2024-03-01", "dmeirf"), "3");
}

// A past month followed by a later one keeps what it recorded (salary corrected for that month);
// the latest month follows the registry.
TEST_F(WorkerMonthly, ClosedMonthKeepsItsSalaryAndLatestMonthFollowsTheRegistry) {
    // The test marks both months with values the procedure would not write itself, changes the
    // registry, and then refreshes each month to see which marks survive.
    worker(1, 1, "JOSE DA SILVA", "2200", 0);
    // Both months are built first, because it is the existence of March that makes February a past
    // month.
    dadosdofuncionario(1, QDate(2024, 2, 1));
    dadosdofuncionario(1, marco);
    // No month in the condition, so February and March get the same marks: a salary unlike the
    // registry's, a figure set to zero and the provision flag.
    db.exec("update dme set funsal=2000, dmehpd=0, provok=1 where dmecod=1");
    // The registry moves away from both months: a new name and 2420 instead of 2200.
    db.exec("update fun set funnom='JOSE DA SILVA SANTOS', funsal=2420 where funcod=1");
    // From here to the next call the checks are on February, which must ignore the registry's new
    // name and salary.
    dadosdofuncionario(1, QDate(2024, 2, 1));
    EXPECT_EQ(dme(1, "2024-02-01", "funsal"), "2000.0000");
    EXPECT_EQ(dme(1, "2024-02-01", "funnom"), "JOSE DA SILVA");
    EXPECT_EQ(dme(1, "2024-02-01", "dmehpd"), "7.3334") << "figures are worked out again";
    // Worked out from the month's own salary, 2000 / 220 = 9.0909. With the registry's 2420 it
    // would be 11.0000.
    EXPECT_EQ(dme(1, "2024-02-01", "dmesph"), "9.0909");
    EXPECT_EQ(dme(1, "2024-02-01", "provok"), "1") << "its provision stands";
    // The latest month loses its marks: salary and name come from the registry and the provision
    // flag is cleared.
    dadosdofuncionario(1, marco);
    EXPECT_EQ(dme(1, "2024-03-01", "funsal"), "2420.0000");
    EXPECT_EQ(dme(1, "2024-03-01", "funnom"), "JOSE DA SILVA SANTOS");
    // 2420 / 220 = 11, so the figures follow the salary just copied.
    EXPECT_EQ(dme(1, "2024-03-01", "dmesph"), "11.0000");
    EXPECT_EQ(dme(1, "2024-03-01", "provok"), "0") << "its provision must be worked out again";
    // A worker of another establishment or an unknown code gets no row.
    worker(2, 1, "OUTRO", "1000", 0);
    // Code 9 exists in no establishment, and the worker added above belongs to establishment 2,
    // while this helper asks for establishment 1.
    dadosdofuncionario(9, marco);
    // Counted over the whole table: the February and March rows of worker 1 and nothing else.
    EXPECT_EQ(val("select count(*) from dme"), "2");
}

// sp_tabeladme writes a month from its parameters and not from the registry. What the parameters
// do not cover has to come from the month before, and the figures have to follow the salary given.
TEST_F(WorkerMonthly, TabeladmeRewritesTheMonthFromTheValuesGiven) {
    worker(1, 1, "JOSE DA SILVA", "2200", 0);
    // Only February exists before the call, so March's row has to be created by the procedure.
    dadosdofuncionario(1, QDate(2024, 2, 1));
    // resafa is changed in the snapshot alone and is not among the procedure's parameters. Finding
    // it in March therefore shows that the row was carried on from February, since the registry
    // does not have it.
    db.exec("update dme set resafa='2024-05-10' where dmecod=1");
    // One entry for each parameter, with values that differ from the registry in the columns
    // checked below: name, salary, account, condition and funpin.
    QVariantMap p{{"emp_cod", 1},        {"fun_cod", 1},          {"meseano", marco},
                  {"fun_nom", "JOSE S"}, {"sin_cod", 0},          {"fun_sal", "3000.00"},
                  {"fun_pag", 0},        {"fun_tfu", 0},          {"fun_tur", 0},
                  {"fun_cbo", "411005"}, {"fun_pcc", 4},          {"fun_niv", 0},
                  {"fun_tab", 0},        {"fun_com", 0},          {"fun_cta", "1.002"},
                  {"fun_pin", "20.5"},   {"fun_mob", 0},          {"fun_car", 3},
                  {"fun_per", 0},        {"fun_pen", 0},          {"fun_vat", 1},
                  {"fun_pva", 0},        {"fun_anu", 0},          {"fun_bie", 0},
                  {"fun_tri", 0},        {"fun_qui", 0},          {"fun_ipq", QDate(2020, 2, 1)},
                  {"fun_dms", 0},        {"fun_adt", 0},          {"fun_paq", 0},
                  {"fun_vaq", 0},        {"fun_not", 0},          {"fun_bno", 0},
                  {"fun_hat", 0},        {"fun_rcr", 0},          {"fun_cbc", 0},
                  {"fun_cmc", 0},        {"fun_ceb", 0},          {"fun_cam", 0},
                  {"fun_alm", 0},        {"fun_svg", 0},          {"fun_vsv", 0},
                  {"fun_ame", 0},        {"fun_vam", 0},          {"fun_bpe", 0},
                  {"fun_ape", 0},        {"fun_fgd", 0},          {"tom_tip", 0},
                  {"cen_tro", "VENDAS"}, {"fun_cao", "VENDEDOR"}, {"nni_vel", ""},
                  {"nfa_ixa", ""},       {"fun_pdc", 0},          {"fun_pfc", 0},
                  {"fun_vco", 0},        {"fun_con", 5},          {"funccc", 0},
                  {"funbco", 0},         {"nbanco", ""},          {"funcag", ""},
                  {"nagenc", ""},        {"funnbc", ""},          {"funcco", ""},
                  {"funcef", ""}};
    // A map drops a repeated key silently, so the size is checked against the number of
    // placeholders in the statement before it runs.
    ASSERT_EQ(p.size(), 64);
    // The procedure takes its parameters by position. The map sorts its keys by name, so it is the
    // order of the placeholders in this text that decides which value goes where.
    run("execute procedure sp_tabeladme (:emp_cod, :fun_cod, :meseano, :fun_nom, :sin_cod, :fun_sal, "
        ":fun_pag, :fun_tfu, :fun_tur, :fun_cbo, :fun_pcc, :fun_niv, :fun_tab, :fun_com, :fun_cta, "
        ":fun_pin, :fun_mob, :fun_car, :fun_per, :fun_pen, :fun_vat, :fun_pva, :fun_anu, :fun_bie, "
        ":fun_tri, :fun_qui, :fun_ipq, :fun_dms, :fun_adt, :fun_paq, :fun_vaq, :fun_not, :fun_bno, "
        ":fun_hat, :fun_rcr, :fun_cbc, :fun_cmc, :fun_ceb, :fun_cam, :fun_alm, :fun_svg, :fun_vsv, "
        ":fun_ame, :fun_vam, :fun_bpe, :fun_ape, :fun_fgd, :tom_tip, :cen_tro, :fun_cao, :nni_vel, "
        ":nfa_ixa, :fun_pdc, :fun_pfc, :fun_vco, :fun_con, :funccc, :funbco, :nbanco, :funcag, "
        ":nagenc, :funnbc, :funcco, :funcef) ",
        p);
    EXPECT_EQ(dme(1, "2024-03-01", "funnom"), "JOSE S");
    EXPECT_EQ(dme(1, "2024-03-01", "funsal"), "3000.0000");
    EXPECT_EQ(dme(1, "2024-03-01", "funcon"), "5");
    EXPECT_EQ(dme(1, "2024-03-01", "functa"), "1.002");
    EXPECT_EQ(dme(1, "2024-03-01", "funpin"), "20.5000");
    // The figures follow the salary given: 3000 / 220 = 13.6364.
    EXPECT_EQ(dme(1, "2024-03-01", "dmesph"), "13.6364");
    EXPECT_EQ(dme(1, "2024-03-01", "resafa"), "2024-05-10") << "columns not given come from February";
    // The cpf is not a parameter either and still has to be in the new row.
    EXPECT_EQ(dme(1, "2024-03-01", "funcpf"), "12345678909");
    // Writing March leaves the month it was carried from as it was.
    EXPECT_EQ(dme(1, "2024-02-01", "funsal"), "2200.0000");
    EXPECT_EQ(val("select funnom from fun where funcod=1"), "JOSE DA SILVA") << "the registry stays";

    // Given again for the same month, the row is rewritten, not duplicated.
    p["fun_sal"] = "3100.00";
    // The same statement with the same month and a new salary, now that March's row exists.
    run("execute procedure sp_tabeladme (:emp_cod, :fun_cod, :meseano, :fun_nom, :sin_cod, :fun_sal, "
        ":fun_pag, :fun_tfu, :fun_tur, :fun_cbo, :fun_pcc, :fun_niv, :fun_tab, :fun_com, :fun_cta, "
        ":fun_pin, :fun_mob, :fun_car, :fun_per, :fun_pen, :fun_vat, :fun_pva, :fun_anu, :fun_bie, "
        ":fun_tri, :fun_qui, :fun_ipq, :fun_dms, :fun_adt, :fun_paq, :fun_vaq, :fun_not, :fun_bno, "
        ":fun_hat, :fun_rcr, :fun_cbc, :fun_cmc, :fun_ceb, :fun_cam, :fun_alm, :fun_svg, :fun_vsv, "
        ":fun_ame, :fun_vam, :fun_bpe, :fun_ape, :fun_fgd, :tom_tip, :cen_tro, :fun_cao, :nni_vel, "
        ":nfa_ixa, :fun_pdc, :fun_pfc, :fun_vco, :fun_con, :funccc, :funbco, :nbanco, :funcag, "
        ":nagenc, :funnbc, :funcco, :funcef) ",
        p);
    // February and March, as before the second call.
    EXPECT_EQ(val("select count(*) from dme where dmecod=1"), "2");
    // Monthly pay, so the month's salary is the salary given, this time the second one.
    EXPECT_EQ(dme(1, "2024-03-01", "dmesdm"), "3100.0000");
}

// The values of a row joined by "|"; an empty value for null. The caller's CASE texts come padded
// to their longest branch, so those may be compared without their trailing blanks.
QString rowText(const Row& r, const QStringList& columns, bool semBrancos = false) {
    // Gives a row as one text, its columns in the order asked for, so that a test can compare
    // whole lines and a failure shows the complete row.
    QStringList parts;
    for (const QString& col : columns) {
        // A column the row does not have gives a null here, and so an empty part like a real null.
        // A misspelt name in a test's list shows up as an empty field.
        const QVariant v = r.value(col);
        // Dates are written as yyyy-mm-dd to match the literals in the tests. Amounts are already
        // texts with four places when they come from run().
        QString t = v.isNull()                       ? QString()
                    : v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate)
                                                     : v.toString();
        // Off unless asked for, so that by default trailing blanks count as differences. Leading
        // blanks are kept in either case, because some listings indent with them.
        if (semBrancos)
            while (t.endsWith(' '))
                t.chop(1);
        parts << t;
    }
    return parts.join('|');
}

// One text for each row in the order the database gave them, so comparing two lists checks number,
// order and contents of the rows together.
QStringList table(const QList<Row>& rows, const QStringList& columns, bool semBrancos = false) {
    QStringList out;
    for (const Row& r : rows)
        out << rowText(r, columns, semBrancos);
    return out;
}

// A row of niv holds for its month and for the later ones until the same level and band are saved
// again. The test reads four months to see the table before, between and after such changes.
TEST_F(WorkerMonthly, SalaryTablesOfAMonthCarryEachRowFromItsLatestMonth) {
    // The values are establishment, level, band, month, level name, band name and salary. Band 0
    // stands for the level itself and has neither band name nor salary.
    const char* rows[] = {
        "1, 1, 0, '2024-01-01', 'OPERACIONAL', '', 0",
        "1, 1, 10, '2024-01-01', 'OPERACIONAL', 'FAIXA A', 1500",
        "1, 1, 11, '2024-01-01', 'OPERACIONAL', 'FAIXA B', 1800",
        "1, 1, 10, '2024-03-01', 'OPERACIONAL', 'FAIXA A', 1600", // band A re-saved in March
        "1, 2, 0, '2024-04-01', 'ADMINISTRATIVO', '', 0",         // a level of April
        "2, 5, 0, '2024-01-01', 'OUTRA EMPRESA', '', 0",
    };
    for (const char* r : rows)
        db.exec(
            QString("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) values (%1)")
                .arg(r));
    const QStringList cols{"niv_cod", "cod_pri", "niv_pri", "tab_cod", "tab_des", "tab_sal", "niv_des"};
    // The table as it stood in the month given, for establishment 1. The level of establishment 2
    // must appear in none of the results.
    const auto mes = [&](const QDate& mac) {
        return table(run("select * from sp_tabeladeniveis (:emp, :mac)", {{"emp", 1}, {"mac", mac}}), cols);
    };
    // Band 10 comes from March, the level and band 11 from January, and the level of April is not
    // there yet. The last column indents a band by five blanks under its level. The outer
    // parentheses keep the commas between the braces from being read as separate arguments of the
    // macro.
    EXPECT_EQ(mes(marco), (QStringList{"1|1|OPERACIONAL|0||0.0000|OPERACIONAL",
                                       "1|1|OPERACIONAL|10|FAIXA A|1600.0000|     FAIXA A",
                                       "1|1|OPERACIONAL|11|FAIXA B|1800.0000|     FAIXA B"}));
    // A month before band A was saved again still sees 1500, so the later row must not reach
    // backwards.
    EXPECT_EQ(mes(QDate(2024, 2, 1)), (QStringList{"1|1|OPERACIONAL|0||0.0000|OPERACIONAL",
                                                   "1|1|OPERACIONAL|10|FAIXA A|1500.0000|     FAIXA A",
                                                   "1|1|OPERACIONAL|11|FAIXA B|1800.0000|     FAIXA B"}));
    // The three rows of level 1 are carried into April and the level that starts in that month
    // joins them.
    EXPECT_EQ(mes(QDate(2024, 4, 1)).size(), 4);
    // No row is as old as December 2023, so the month has an empty table rather than the first one
    // known.
    EXPECT_TRUE(mes(QDate(2023, 12, 1)).isEmpty());
}

TEST_F(WorkerMonthly, TransportCompaniesListTheirLinesUnderThem) {
    // The values are establishment, company, line, month, company name, etrsub, itinerary and
    // fare. etrsub is filled in the rows of the companies and left at 0 in those of the lines.
    const char* rows[] = {
        "1, 5, 0, '2024-01-01', 'VIACAO SOL', 12, '', 0",
        "1, 5, 1, '2024-01-01', 'VIACAO SOL', 0, 'CENTRO - BAIRRO', 4.5",
        "1, 5, 2, '2024-03-01', 'VIACAO SOL', 0, 'TERMINAL', 5",
        "1, 4, 0, '2024-02-01', 'AUTO VIACAO ALFA', 3, '', 0",
        "2, 9, 0, '2024-01-01', 'DE OUTRA EMPRESA', 0, '', 0",
    };
    for (const char* r : rows)
        db.exec(QString("insert into etr (etremp, etrcod, etrlin, etrmac, etrnom, etrsub, etriti, etrvpa) "
                        "values (%1)")
                    .arg(r));
    const QStringList cols{"cod_pri", "etr_lin", "etr_nom", "nom_etr",
                           "etr_pri", "etr_iti", "etr_vpa", "etr_sub"};
    // The companies and lines of establishment 1 as they stood in the month given.
    const auto mes = [&](const QDate& mac) {
        return table(run("select * from sp_tabeladeetr (:emp, :mac)", {{"emp", 1}, {"mac", mac}}), cols);
    };
    // A line is titled with five blanks, its number in three digits and its itinerary, and keeps
    // the plain itinerary in a column of its own. Its last column shows 12, the etrsub of the
    // company's row and not the 0 stored with the line.
    EXPECT_EQ(mes(marco),
              (QStringList{"4|0|AUTO VIACAO ALFA|AUTO VIACAO ALFA|AUTO VIACAO ALFA||0.0000|3",
                           "5|0|VIACAO SOL|VIACAO SOL|VIACAO SOL||0.0000|12",
                           "5|1|     001 - CENTRO - BAIRRO|VIACAO SOL|VIACAO SOL|CENTRO - BAIRRO|4.5000|12",
                           "5|2|     002 - TERMINAL|VIACAO SOL|VIACAO SOL|TERMINAL|5.0000|12"}));
    // In January the company saved in February and the line saved in March are both still missing.
    EXPECT_EQ(
        mes(QDate(2024, 1, 1)),
        (QStringList{"5|0|VIACAO SOL|VIACAO SOL|VIACAO SOL||0.0000|12",
                     "5|1|     001 - CENTRO - BAIRRO|VIACAO SOL|VIACAO SOL|CENTRO - BAIRRO|4.5000|12"}));
}

// Materials are kept as groups and items in one table: matcad 0 is the group, and the other
// numbers are the items that belong to the same matcod.
TEST_F(WorkerMonthly, MaterialsTableListsEachGroupWithItsItems) {
    // The items of group 1 are inserted with 3 before 2, and group 1 before group 7, so the order
    // of insertion cannot pass for the order of the list.
    const char* rows[] = {
        "1, 1, 0, 'UNIFORMES', '', 0, 0",
        "1, 1, 3, 'CAMISA', 'POLO', 2, 35.9",
        "1, 1, 2, 'BONE', '', 0, 12",
        "1, 7, 0, 'EPI', '', 0, 0",
        "1, 7, 8, 'LUVA', 'NITRILICA', 9, 4.25",
        "2, 9, 0, 'OUTRA', '', 0, 0",
    };
    for (const char* r : rows)
        db.exec(
            QString("insert into mat (matemp, matcod, matcad, matnom, matmod, matnum, matuni) values (%1)")
                .arg(r));
    // Sets the columns the insert left out on the glove alone, whose number 8 appears once among
    // the rows.
    db.exec("update mat set matcam='12345', matnca='CA12345', matmac='2024-01-01' where matcad=8");
    const QList<Row> lista = run("select * from sp_tabelademat (:emp, :mac)", {{"emp", 1}, {"mac", marco}});
    // EPI, code 7, stands before UNIFORMES, code 1, so the groups do not follow their codes; each
    // is followed by its own items. The last column repeats the group's name on the items, and the
    // group of establishment 2 is absent.
    EXPECT_EQ(table(lista,
                    {"mat_cod", "mat_cad", "mat_nom", "mat_mod", "mat_num", "mat_uni", "mat_cam", "mat_pri"}),
              (QStringList{"7|0|EPI||0|0.0000||EPI", "7|8|LUVA|NITRILICA|9|4.2500|12345|EPI",
                           "1|0|UNIFORMES||0|0.0000||UNIFORMES", "1|2|BONE||0|12.0000||UNIFORMES",
                           "1|3|CAMISA|POLO|2|35.9000||UNIFORMES"}));
    // Columns the comparison above leaves out. The list has to have them, whatever their value.
    for (const char* col : {"mat_nca", "mat_esp", "mat_ref"})
        EXPECT_TRUE(lista[0].contains(col)) << col;
    // The second row is the glove, the first item under EPI.
    EXPECT_EQ(lista[1]["mat_nca"].toString(), "CA12345");
}

// March 2024 starts on a Friday: 21 days from Monday to Friday.
TEST_F(WorkerMonthly, TransportVouchersCountCommutingDaysLessVacationLeaveAndAbsences) {
    // Two vouchers a day, as funqvt says, for a worker flagged by funvat. She has no shift, so her
    // days are Monday to Friday. The rows that follow take days away from her one kind at a time.
    worker(1, 1, "ANA", "2000", 0, "funqvt, funvat", "2, 1");
    // Monday 11 to Friday 15 March, both included, so five of her commuting days.
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo) "
            "values (1, 1, '2023-01-01', 1, '2024-03-11', '2024-03-15')"); // 5 days
    // The day of return is worked, so a leave from the 20th with return on the 22nd takes two days
    // and not three.
    db.exec("insert into faf (funemp, funcod, afaseq, funafa, funcau, funret, ativo) "
            "values (1, 1, 1, '2024-03-20', 1, '2024-03-22', 1)"); // 20 and 21
    // The same kind of leave with another value in ativo. Were it counted, the leave column below
    // would show 3 instead of 2.
    db.exec("insert into faf (funemp, funcod, afaseq, funafa, funcau, funret, ativo) "
            "values (1, 1, 2, '2024-03-25', 1, '2024-03-26', 9)"); // cancelled
    // Last month's absences in days, in the calculation of kind 1. They are taken from March's
    // vouchers when the call asks for absences.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd) values (1, 1, '2024-02-01', 1, "
            "5012, 2)");
    // The same item in a calculation of kind 2, with another quantity so that adding it by mistake
    // would show.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd) values (1, 1, '2024-02-01', 2, "
            "5012, 4)");
    // Absence recorded in hours and in March itself, which counts only when the call also asks for
    // the current month.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calhrs) values (1, 1, '2024-03-01', 1, "
            "5051, 8)");
    // Admitted on Monday 18 March, on a shift that works Mondays and Wednesdays: 18, 20, 25, 27.
    worker(1, 2, "BETO", "2000", 0, "funqvt, funvat, funtur", "2, 1, 4");
    // The admission cuts the month: the Mondays and Wednesdays before the 18th do not count. Four
    // days at two vouchers give the 8 expected.
    db.exec("update fun set funadm='2024-03-18' where funcod=2");
    // A weekday without a start time is a day off, and the shift writes this in three ways: the
    // empty mask, an empty text and a null. Each has to be read as not worked, or extra days would
    // slip in.
    db.exec(
        "insert into tur (empreg, turcod, turmac, turnom, turman, terman, quaman, quiman, sexman, sabman, "
        "domman) values (1, 4, '2024-01-01', 'SEG QUA', '08:00', '  :  ', '08:00', '  :  ', '', '  :  ', "
        "null)");
    // A shift whose calendar is built: only the normal days count.
    worker(1, 3, "CARLA", "2000", 0, "funqvt, funvat, funtur", "4, 1, 6");
    // The last value of each pair is the day's situation, and 0 is a normal day. The 1st, 4th and
    // 6th count, three days at four vouchers. The days of March that have no row in the calendar
    // add nothing.
    for (const char* d : {"'2024-03-01', 0", "'2024-03-02', 2", "'2024-03-03', 1", "'2024-03-04', 0",
                          "'2024-03-05', 3", "'2024-03-06', 0"})
        db.exec(
            QString(
                "insert into tme (empreg, tmecod, tmemac, tmedia, tmesit) values (1, 6, '2024-03-01', %1)")
                .arg(d));
    // Dismissed on Wednesday 6 March: 1, 4, 5, 6.
    worker(1, 4, "DIEGO", "2000", 0, "funqvt, funvat", "1, 1");
    // The day of the dismissal still counts, which makes four days at one voucher.
    db.exec("update fun set resafa='2024-03-06' where funcod=4");

    // fta asks for last month's absences to be deducted and ant adds those of the current month.
    // For worker 1 the days go from 21 - 5 - 2 = 14 to 12 and then to 11. March's 8 hours are 8 /
    // 7.3334 = 1.09 days, and of the 3.09 in all only the 3 whole days are taken.
    const struct {
        int cod;
        int fta;
        int ant;
        const char* expected; // vouchers|days|vacation|leave|absences
    } cases[] = {
        {1, 0, 0, "28|14|5|2|0"}, // 21 - 5 - 2
        {1, 1, 0, "24|12|5|2|2"}, // last month's 2 absences (kind 1 only)
        {1, 1, 1, "22|11|5|2|3"}, // plus March's 8 hours: 2 + 1.09 whole days
        {2, 0, 0, "8|4|0|0|0"},   {3, 0, 0, "12|3|0|0|0"}, {4, 0, 0, "4|4|0|0|0"},
    };
    // Each line calls the procedure with the worker's code and the two switches; the other
    // parameters stay the same.
    for (const auto& k : cases) {
        const QList<Row> r = run("select * from sp_vtransporte (:emp, :pcc, :tfu, :mac, :cen, :fin, :tre, "
                                 ":alm, :dal, :ceb, :dcb, :cam, "
                                 ":dcm, :pct, :ant, :dmt, :cod, :fta) ",
                                 {{"emp", 1},
                                  {"pcc", 1},
                                  {"tfu", 99},
                                  {"mac", marco},
                                  {"cen", ""},
                                  {"fin", QDate(2024, 3, 31)},
                                  {"tre", 0},
                                  {"alm", 0},
                                  {"dal", 0},
                                  {"ceb", 0},
                                  {"dcb", 0},
                                  {"cam", 0},
                                  {"dcm", 0},
                                  {"pct", 0},
                                  {"ant", k.ant},
                                  {"dmt", 0},
                                  {"cod", k.cod},
                                  {"fta", k.fta}});
        // Fatal, as the row is read next, and it also shows that asking for one worker does not
        // bring the others.
        ASSERT_EQ(r.size(), 1) << k.cod;
        EXPECT_EQ(rowText(r[0], {"qtdevtr", "qtdedia", "qtdefer", "qtdeafa", "qtdefta"}), k.expected)
            << "worker " << k.cod << " fta " << k.fta << " ant " << k.ant;
    }
    // Without a worker code: every worker flagged for vouchers, by name.
    worker(1, 5, "ABEL SEM VALE", "2000", 0, "funqvt, funvat", "2, 0");
    // The same call with code 0. ABEL would come first by name, but his funvat is 0, so he must
    // not appear although he has a quantity of vouchers.
    const QList<Row> todos = run("select * from sp_vtransporte (:emp, :pcc, :tfu, :mac, :cen, :fin, :tre, "
                                 ":alm, :dal, :ceb, :dcb, :cam, "
                                 ":dcm, :pct, :ant, :dmt, :cod, :fta) ",
                                 {{"emp", 1},
                                  {"pcc", 1},
                                  {"tfu", 99},
                                  {"mac", marco},
                                  {"cen", ""},
                                  {"fin", QDate(2024, 3, 31)},
                                  {"tre", 0},
                                  {"alm", 0},
                                  {"dal", 0},
                                  {"ceb", 0},
                                  {"dcb", 0},
                                  {"cam", 0},
                                  {"dcm", 0},
                                  {"pct", 0},
                                  {"ant", 0},
                                  {"dmt", 0},
                                  {"cod", 0},
                                  {"fta", 0}});
    // The quantities are those of the single calls with both switches at 0.
    EXPECT_EQ(table(todos, {"funcod", "qtdevtr"}), (QStringList{"1|28", "2|8", "3|12", "4|4"}));
}

// The list has a line for each month from the admission onwards whether or not the month has a
// snapshot, so gaps stay visible.
TEST_F(WorkerMonthly, PreviousMonthsListEveryMonthFromAdmissionToTheCompetence) {
    worker(1, 1, "ANA", "2000", 0);
    // Admitted in the middle of November: the list still opens with the whole month, 2023-11-01.
    db.exec("update fun set funadm='2023-11-15' where funcod=1");
    // Rows are inserted directly, not built by the procedure, so that November, January and March
    // stay without a snapshot.
    db.exec("insert into dme (dmeemp, dmecod, dmemac, funsal, funcon, ncausa, funafp) "
            "values (1, 1, '2023-12-01', 2000, 0, '', 1)");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, funsal, funcon, ncausa, funafp) "
            "values (1, 1, '2024-02-01', 2100, 5, 'AFASTADO (AUXILIO-DOENCA)', 0)");
    const QList<Row> r =
        run("select * from sp_dadosanteriores (:emp, :cod) order by meseano desc ", {{"emp", 1}, {"cod", 1}});
    // A month without a snapshot has no dme_mac, its salary is 0.0000 and its other month columns
    // are empty, while the admission is shown on each line. In these results condicao is the code
    // and fun_con its text, taken from ncausa when there is one; December has code 0 and an empty
    // ncausa and reads as active.
    EXPECT_EQ(
        table(r, {"meseano", "dme_mac", "fun_sal", "condicao", "fun_con", "dsc_afp", "fun_afp", "fun_adm"}),
        (QStringList{"2024-03-01||0.0000|||||2023-11-15",
                     "2024-02-01|2024-02-01|2100.0000|5|AFASTADO (AUXILIO-DOENCA)|INATIVO|0|2023-11-15",
                     "2024-01-01||0.0000|||||2023-11-15",
                     "2023-12-01|2023-12-01|2000.0000|0|FUNCIONÁRIO ATIVO|ATIVO|1|2023-11-15",
                     "2023-11-01||0.0000|||||2023-11-15"}));
    // The same worker code in establishment 2, where nobody has it: no months at all, rather than
    // months without data.
    EXPECT_TRUE(
        run("select * from sp_dadosanteriores (:emp, :cod) order by meseano desc ", {{"emp", 2}, {"cod", 1}})
            .isEmpty());
}

// mediamensal writes its result into mme instead of returning rows, so each check calls it and
// then reads the table with the listing's own statement.
TEST_F(WorkerMonthly, MonthlyAveragesOfVacationAndThirteenthSalary) {
    worker(1, 1, "ANA", "2200", 0);
    // Overtime at 50%: its hours are valued at 150% of the hourly salary, as the calculations value them.
    const char* items[] = {"100, 'HORAS EXTRAS', 1, 150", "101, 'COMISSOES', 2, 100", "102, 'GRATIFICACAO', 3, 100",
                           "103, 'REEMBOLSO', 0, 100"};
    for (const char* i : items)
        db.exec(QString("insert into pro (empreg, procod, pronom, prodec, propct) values (1, %1)").arg(i));
    // The values are month, kind of calculation, item, hours and amount. Some rows are there to be
    // left out: the 1,000 of March, the month being calculated; the 500 of a kind 2 calculation;
    // the 800 of May 2023, before the period; and the 999 of item 103, whose prodec is 0.
    const char* cal[] = {
        "'2023-12-01', 1, 100, 10, 0",  "'2023-12-01', 1, 101, 0, 300",  "'2023-12-01', 1, 102, 0, 50",
        "'2024-01-01', 1, 100, 5, 0",   "'2024-01-01', 1, 101, 0, 150",  "'2024-01-01', 1, 102, 0, 70",
        "'2024-01-01', 1, 103, 0, 999", "'2024-02-01', 1, 101, 0, 60.5", "'2024-03-01', 1, 101, 0, 1000",
        "'2024-01-01', 2, 101, 0, 500", "'2023-05-01', 1, 101, 0, 800",
    };
    for (const char* k : cal)
        db.exec(
            QString(
                "insert into cal (calemp, calcod, calmac, calesp, calpro, calhrs, calval) values (1, 1, %1)")
                .arg(k));
    // An old row of the same worker, month and kind. It must be gone from the listing after the
    // first call below.
    db.exec("insert into mme (funemp, funcod, funmac, funesp, inicio, total) values (1, 1, '2024-03-01', 1, "
            "'2022-06-10', 1)"); // left from an earlier listing
    // The hourly salary is handed in, 2200 / 220 = 10. The last argument decides what happens to
    // rows already there: 1 starts the list of that kind again and 2 adds another period to it, so
    // the call with 1 has to come first.
    const auto media = [&](int mme, const QDate& ini, const QDate& fin, int esp, int exc) {
        run("execute procedure mediamensal (:emp, :cod, :mac, :adm, :mme, :ftr, :prv, :sph, :ini, :fin, "
            ":esp, :exc)",
            {{"emp", 1},
             {"cod", 1},
             {"mac", marco},
             {"adm", QDate(2023, 6, 10)},
             {"mme", mme},
             {"ftr", 0},
             {"prv", 0},
             {"sph", "10.0000"},
             {"ini", ini},
             {"fin", fin},
             {"esp", esp},
             {"exc", exc}});
    };
    // The kind is turned into its text by a CASE, whose shorter branch comes padded with blanks.
    // That is why the comparisons below ask for trailing blanks to be dropped.
    const QString lista =
        "select horas, valor, repete, total, inicio, final, divisor, case funesp when 1 then "
        "'FÉRIAS' when 2 then '13º SALÁRIO' end as origem from mme where funemp=:emp and "
        "funcod=:cod and funmac=:mac order by funemp, funcod, funmac, funesp, inicio";
    // The order in which the columns are compared; it is not the order of the statement.
    const QStringList cols{"origem", "inicio", "final", "divisor", "horas", "valor", "repete", "total"};

    // Whole acquisition period: June 2023 to February 2024, nine months. Hours 15 / 9 = 1.6667 x 10.00
    // x 150% = 25.0005; commissions (300 + 150 + 60.50) / 9 = 56.7222; the bonus repeats its last 70.00;
    // in all 151.7227. The averages keep their four places: they are rounded where they are paid.
    media(0, QDate(2023, 6, 10), QDate(2024, 6, 9), 1, 1);
    // Passes 2, so the row of the first period has to remain beside this one.
    media(0, QDate(2024, 6, 10), QDate(2025, 6, 9), 1, 2); // the next period has no month yet
    // Another kind with 1: the vacation rows just written must survive it, since only rows of its
    // own kind are replaced.
    media(0, marco, marco, 2, 1);
    // 13th salary: January and February 2024, hours 5 / 2 = 2.5 x 10.00 x 150% = 37.50.
    EXPECT_EQ(table(run(lista, {{"emp", 1}, {"cod", 1}, {"mac", marco}}), cols, true),
              (QStringList{"FÉRIAS|2023-06-10|2024-06-09|9|25.0005|56.7222|70.0000|151.7227",
                           "FÉRIAS|2024-06-10|2025-06-09|0|0.0000|0.0000|0.0000|0.0000",
                           "13º SALÁRIO|2024-03-01|2024-03-01|2|37.5000|105.2500|70.0000|212.7500"}));

    // The union's two months for averages: January and February.
    media(2, QDate(2023, 6, 10), QDate(2024, 6, 9), 1, 1);
    // Commissions are (150 + 60.50) / 2 = 105.25, the bonus repeats the 70.00 of January, and with
    // the 37.50 of overtime the total is 212.75. The call used 1 for vacation, so the row of the
    // second period is gone, while the row of the 13th salary stays.
    EXPECT_EQ(table(run(lista, {{"emp", 1}, {"cod", 1}, {"mac", marco}}), cols, true),
              (QStringList{"FÉRIAS|2023-06-10|2024-06-09|2|37.5000|105.2500|70.0000|212.7500",
                           "13º SALÁRIO|2024-03-01|2024-03-01|2|37.5000|105.2500|70.0000|212.7500"}));
}

// The averages control lists the averages the vacation calculation pays: a night premium (20%) and
// overtime (50%) over a twelve-month period, at 3000.00 / 220 = 13.6364 an hour.
//   overtime 10 h in January 2025: 10 / 12 = 0.8333 h x 13.6364 = 11.3632 x 150% = 17.0448
//   night premium 20 h in February 2025: 20 / 12 = 1.6667 h x 13.6364 = 22.7278 x 20% = 4.5456
//   commissions 300.00 / 12 = 25.00; in all 46.5904 (hours 21.5904), as calcularmedias gives: the
//   averages are not rounded to the cent before they are paid.
// A period from 10 February 2024 to 9 February 2025 touches thirteen months, but its average is of the
// twelve before the last (March 2024 to February 2025): February 2024's commission of 120.00 is out.
TEST_F(WorkerMonthly, MonthlyAveragesValueHoursAtTheItemsPercentageAsTheVacation) {
    // 3000 / 220 = 13.6364, the hourly salary given to both procedures below.
    worker(1, 1, "JOAO", "3000", 0);
    // The percentage is applied as it stands: 150 pays the overtime hour and its half more, 20
    // pays just the premium over an hour already paid.
    for (const char* i : {"500, 'HORAS EXTRAS COM 50%', 1, 150", "600, 'ADICIONAL NOTURNO', 1, 20",
                          "18, 'COMISSOES', 2, 100"})
        db.exec(QString("insert into pro (empreg, procod, pronom, prodec, propct) values (1, %1)").arg(i));
    // The amounts stored beside the hours must not be averaged: (204.55 + 54.55) / 12 would give
    // 21.5917, while valuing the average hours gives the 21.5904 expected.
    for (const char* k : {"'2025-01-01', 1, 500, 10, 204.55", "'2025-02-01', 1, 600, 20, 54.55",
                          "'2025-01-01', 1, 18, 0, 300", "'2024-02-01', 1, 18, 0, 120"})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calhrs, calval) values (1, 1, %1)")
                    .arg(k));
    // The month of calculation lies long after both periods, so none of their months is cut off
    // for being still to come. The admission is the first day of the second period.
    const QDate dezembro(2026, 12, 1), adm(2024, 2, 10);
    const struct {
        QDate ini, fin;
    } periodos[] = {{QDate(2024, 3, 1), QDate(2025, 2, 28)}, {QDate(2024, 2, 10), QDate(2025, 2, 9)}};
    // Both periods have to give the same result, the first because it is twelve whole months, the
    // second because its first, partial month is dropped.
    for (const auto& p : periodos) {
        // Adds the start of the period to the messages, as the two turns of the loop compare
        // against the same values.
        SCOPED_TRACE(p.ini.toString(Qt::ISODate).toStdString());
        // The last argument is 1, so the second turn replaces the row of the first and the check
        // below finds a single one.
        run("execute procedure mediamensal (1, 1, :mac, :adm, 0, 0, 0, 13.6364, :ini, :fin, 1, 1)",
            {{"mac", dezembro}, {"adm", adm}, {"ini", p.ini}, {"fin", p.fin}});
        // No item with prodec 3 was recorded, hence the 0.0000 in repete.
        EXPECT_EQ(table(run("select divisor, horas, valor, repete, total from mme where funemp=1 and funcod=1"),
                        {"divisor", "horas", "valor", "repete", "total"}),
                  (QStringList{"12|21.5904|25.0000|0.0000|46.5904"}));
        // The calculation's own procedure is asked for the same worker, period and hourly salary.
        // It must give the total of the line just checked, to the fourth place.
        EXPECT_EQ(table(run("select valormediaferias from calcularmedias (1, 1, :mac, 3, 1, 0, 0, :ini, :fin, :adm, "
                            "0, 0, 0, 13.6364, 3000, 1, 0)",
                            {{"mac", dezembro}, {"ini", p.ini}, {"fin", p.fin}, {"adm", adm}}),
                        {"valormediaferias"}),
                  (QStringList{"46.5904"}));
    }
}

// criaturnoperiodo turns the times of each weekday into one row of tme for each day of the period.
// The five days chosen cover a Saturday, a Sunday, two working days and a holiday.
TEST_F(WorkerMonthly, ShiftPeriodGetsItsDaysFromTheWeekdayTimes) {
    // The period runs into May, but its days are kept under the month given, April.
    QVariantMap p{{"emp", 1},
                  {"mac", QDate(2024, 4, 1)},
                  {"tur", 3},
                  {"ini", QDate(2024, 4, 27)},
                  {"fin", QDate(2024, 5, 1)}};
    // Each weekday has a prefix and four times: man, alm, tde and sda. The prefix tur is Monday's;
    // the key "tur" by itself is the code of the shift and is not touched here.
    for (const char* d : {"tur", "ter", "qua", "qui", "sex"}) {
        p[QString(d) + "man"] = "08:00";
        p[QString(d) + "alm"] = "12:00";
        p[QString(d) + "tde"] = "13:00";
        p[QString(d) + "sda"] = "17:00";
    }
    // Set after the loop, which wrote 08:00 for Monday too. The different hour shows that each
    // date takes the times of its own weekday.
    p["turman"] = "07:00";
    p["sabman"] = "08:00";
    p["sabalm"] = "12:00";
    // The empty mask and not an empty text: the day's row is expected to keep the mask as it was
    // given.
    p["sabtde"] = "  :  ";
    p["sabsda"] = "  :  ";
    for (const char* f : {"domman", "domalm", "domtde", "domsda", "turman1", "turman2", "turtde1", "turtde2"})
        p[f] = "  :  ";
    // The parameters go by position, and in this order: the weekdays are not in sequence, since
    // Monday, Friday and Saturday are interleaved at the start and Sunday comes last.
    const QString sql = "execute procedure criaturnoperiodo (:emp, :mac, :tur, :ini, :fin, "
                        ":turman, :turtde, :sexman, :sextde, :sabman, :sabtde, :turalm, :tursda, "
                        ":sexalm, :sexsda, :sabalm, :sabsda, :turman1, :turman2, :turtde1, :turtde2, "
                        ":terman, :teralm, :tertde, :tersda, "
                        ":quaman, :quaalm, :quatde, :quasda, "
                        ":quiman, :quialm, :quitde, :quisda, "
                        ":domman, :domalm, :domtde, :domsda) ";
    // A row already there for Monday the 29th, with situation 4 and no times. Building the period
    // has to overwrite it with the normal day.
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia, tmesit) values (1, 3, '2024-04-01', "
            "'2024-04-29', 4)");
    run(sql, p);
    run(sql, p); // built again: the same days, rewritten
    const QList<Row> dias = run("select tmedia, tmeman, tmealm, tmetde, tmesda, tmesit, tmeemp from tme "
                                "where empreg=1 and tmecod=3 and tmemac='2024-04-01' order by tmedia");
    // The situation is 0 for a day worked, 1 for the rest day and 3 for the holiday. The Sunday
    // keeps the empty masks, while the holiday has no times at all, although 1 May 2024 is a
    // Wednesday with times in the shift.
    EXPECT_EQ(table(dias, {"tmedia", "tmeman", "tmealm", "tmetde", "tmesda", "tmesit", "tmeemp"}),
              (QStringList{"2024-04-27|08:00|12:00|  :  |  :  |0|1", // Saturday morning
                           "2024-04-28|  :  |  :  |  :  |  :  |1|1", // Sunday: rest
                           "2024-04-29|07:00|12:00|13:00|17:00|0|1", // Monday
                           "2024-04-30|08:00|12:00|13:00|17:00|0|1", // Tuesday
                           "2024-05-01|||||3|1"}));                  // Labour Day
}

// A union is listed when a worker of its own, within the accounts asked for, has the item of the
// option in a calculation of the kind and month given.
TEST_F(WorkerMonthly, UnionListHasTheUnionsWithTheOptionsItemCalculated) {
    for (const char* s :
         {"1, 'SIND A', '11111111000191', '001'", "2, 'SIND B', '', '002'", "3, 'SIND C', '', '003'"})
        db.exec(QString("insert into sin (sinemp, sincod, sinnom, sincgc, sinces) values (1, %1)").arg(s));
    // Each worker belongs to a different union. The first two have item 5007, found by option 0,
    // and the third has 5036, found by option 1, so each union can be told apart by option and
    // account.
    const struct {
        int cod, sin;
        const char* cta;
        int item;
    } workers[] = {{1, 1, "1.001.001", 5007}, {2, 2, "1.002.001", 5007}, {3, 3, "1.001.002", 5036}};
    for (const auto& w : workers) {
        worker(1, w.cod, "W", "1000", 0, "funsin, functa", QString("%1, '%2'").arg(w.sin).arg(w.cta));
        // The snapshot is built after the worker has his union and account, so March holds both.
        dadosdofuncionario(w.cod, marco);
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) "
                        "values (1, %1, '2024-03-01', 1, %2, 10)")
                    .arg(w.cod)
                    .arg(w.item));
    }
    // cta is a pattern for LIKE here, and the caller supplies the "%".
    const auto lista = [&](int opc, const QString& cta, int esp) {
        return table(
            run("select * from sp_relacaosindicatos (:emp, :mac, :fin, :opc, :cta, :esp) order by sin_nom",
                {{"emp", 1},
                 {"mac", marco},
                 {"fin", QDate(2024, 3, 31)},
                 {"opc", opc},
                 {"cta", cta},
                 {"esp", esp}}),
            {"sin_cod", "sin_nom", "sin_cgc", "sin_ces"});
    };
    // Worker 2 also has the item of option 0, but his account begins with 1.002 and leaves SIND B
    // out.
    EXPECT_EQ(lista(0, "1.001%", 1), QStringList{"1|SIND A|11111111000191|001"});
    EXPECT_EQ(lista(1, "1.001%", 1), QStringList{"3|SIND C||003"});
    EXPECT_EQ(lista(0, "1%", 1), (QStringList{"1|SIND A|11111111000191|001", "2|SIND B||002"}));
    // The items were recorded in calculations of kind 1, so kind 6 finds nothing.
    EXPECT_TRUE(lista(0, "1%", 6).isEmpty());
    // Option 2 looks for neither of the two items recorded.
    EXPECT_TRUE(lista(2, "1%", 1).isEmpty());
}

// Fixture for sp_correcao, which works in three modes given by sim: 0 simulates, 1 puts the
// correction into effect and 2 cancels it. opc chooses what is corrected, 1 for the workers'
// salaries and 0 for the salary tables. Each mode gives back the rows it concerns with the salary
// before and after.
class SalaryCorrection : public WorkerMonthly {
protected:
    // A correction of 10% in March 2024 with no filter set: pag 2 takes monthly and hourly workers
    // and cod 0 takes everyone. Tests change single entries of the result to narrow it.
    QVariantMap params(int opc, int sim, int cod = 0) const {
        QVariantMap p{{"emp", 1},   {"cta", ""},        {"cbo", 0},          {"tfu", 0},   {"niv", 0},
                      {"tab", 0},   {"pct", "10.0000"}, {"arr", "0"},        {"opc", opc}, {"pag", 2},
                      {"sim", sim}, {"mac", marco},     {"mot", "DISSIDIO"}, {"prp", 1},   {"sca", 0},
                      {"sin", 0},   {"cod", cod}};
        // Percentages for one to eleven months of service, in twelfths of the 10%, used when prp
        // is 1. The number is padded to two digits to give the names p01 to p11; the sixth, for
        // instance, is 5.0000.
        for (int k = 1; k <= 11; ++k)
            p[QString("p%1").arg(k, 2, 10, QChar('0'))] = QString::number(10.0 / 12 * k, 'f', 4);
        p["p03"] = "2.5000"; // typed by the user
        return p;
    }
    // The three modes go through the same statement, so even putting into effect and cancelling
    // are selects that write as their rows are read. run() walks the result to its end and then
    // commits.
    QList<Row> corrigir(const QVariantMap& p) {
        return run("select * from sp_correcao (:emp, :cta, :cbo, :tfu, :niv, :tab, :pct, :arr, "
                   ":opc, :pag, :sim, :mac, :mot, :p01, :p02, :p03, :p04, :p05, :p06, "
                   ":p07, :p08, :p09, :p10, :p11, :prp, :sca, :sin, :cod) ",
                   p);
    }
    // The salary in the registry, not in a snapshot, with its four places.
    QString salario(int cod) const {
        return val(
            QString("select cast (funsal as varchar (20)) from fun where funemp=1 and funcod=%1").arg(cod));
    }
    void SetUp() override {
        // First of all, because it creates the establishments and opens the connection that run()
        // uses.
        WorkerMonthly::SetUp();
        // Chosen so that 10% more, 1675.795, does not fall on a whole cent.
        worker(1, 1, "ANA", "1523.45", 0, "centro, funcao", "'VENDAS', 'VENDEDORA'");
        worker(1, 2, "BETO", "10.1234", 1);
        worker(1, 3, "CARLA", "2000", 0);
        db.exec("update fun set funadm='2023-12-05' where funcod=3"); // three months of service
        worker(1, 4, "DIEGO", "3000", 0, "funcon", "99");             // dismissed
        worker(1, 5, "EVA", "3000", 0, "funtfu", "1");                // director
        // Has the same code as ANA in establishment 2, so a statement that forgot the
        // establishment would touch or list him.
        worker(2, 1, "FORA", "1000", 0);                              // another establishment
    }
};

TEST_F(SalaryCorrection, SimulationListsTheNewSalariesAndChangesNothing) {
    const QStringList cols{"fun_cod", "fun_nom", "cen_tro", "fun_adm", "fun_cao", "fun_sal", "salario"};
    // DIEGO, dismissed, and EVA, a director, are left out without a filter. CARLA was admitted in
    // December 2023 and has three months of service in March, so she gets p03: 2000 x 1.025 =
    // 2050.
    EXPECT_EQ(table(corrigir(params(1, 0)), cols),
              (QStringList{"1|ANA|VENDAS|2020-02-01|VENDEDORA|1523.4500|1675.8000", // 1675.795 to the cent
                           "2|BETO||2020-02-01||10.1234|11.1357",                   // hourly: four places
                           "3|CARLA||2023-12-05||2000.0000|2050.0000"}));           // 2.5% for 3 months
    // With arr at 5 the new salary goes up to the next multiple of five: 1675.80 becomes 1680, and
    // 2050 is one already. pag 0 keeps the monthly workers, so BETO is gone.
    QVariantMap p = params(1, 0);
    p["arr"] = "5";
    p["pag"] = 0;
    EXPECT_EQ(table(corrigir(p), {"fun_cod", "salario"}), (QStringList{"1|1680.0000", "3|2050.0000"}));
    // Without the proportion CARLA gets the full 10%: 2200.
    p["prp"] = 0;
    EXPECT_EQ(table(corrigir(p), {"fun_cod", "salario"}), (QStringList{"1|1680.0000", "3|2200.0000"}));
    // The simulations above ran in committed transactions, so anything they had written would be
    // seen here and in the two counts.
    EXPECT_EQ(salario(1), "1523.4500");
    EXPECT_EQ(val("select count(*) from tce"), "0");
    EXPECT_EQ(val("select count(*) from aumhis"), "0");
}

TEST_F(SalaryCorrection, SelectionFollowsTheFiltersGiven) {
    // Gives BETO values no other worker has, so that the filters on them single him out.
    db.exec("update fun set functa='1.002.001', funcar=7, funsin=3 where funemp=1 and funcod=2");
    db.exec("update fun set functa='1.001.001' where funemp=1 and funcod in (1, 3)");
    // Each line changes one parameter of the plain simulation. cta is the beginning of the
    // account, without "%"; cbo is compared with funcar; sca with the salary. The dismissed worker
    // stays out even when asked for by his code. tfu 1 gives the director alone, and tfu 9 adds
    // her to the others.
    const struct {
        const char* filtro;
        QVariant valor;
        const char* codigos;
    } cases[] = {
        {"cta", "1.002", "2"}, {"cta", "1.001", "1,3"}, {"cbo", 7, "2"},       {"sin", 3, "2"},
        {"sca", "2000", "3"},  {"tfu", 1, "5"},         {"pag", 1, "2"},       {"pag", 0, "1,3"},
        {"cod", 3, "3"},       {"cod", 4, ""},          {"tfu", 9, "1,2,3,5"},
    };
    for (const auto& k : cases) {
        // Built again on each turn, so a filter does not carry over to the next line.
        QVariantMap p = params(1, 0);
        p[k.filtro] = k.valor;
        QStringList codigos;
        for (const Row& r : corrigir(p))
            codigos << r["fun_cod"].toString();
        // Joined in the order of the list, which is by code. An empty text stands for no worker
        // found.
        EXPECT_EQ(codigos.join(','), k.codigos) << k.filtro << " " << k.valor.toString().toStdString();
    }
}

TEST_F(SalaryCorrection, EffectWritesSalariesAndHistoryAndCancelPutsThemBack) {
    // Puts the correction into effect for CARLA alone, the first of two she receives.
    QVariantMap um = params(1, 1, 3);
    EXPECT_EQ(table(corrigir(um), {"fun_cod", "salario"}), QStringList{"3|2050.0000"});
    EXPECT_EQ(salario(3), "2050.0000");
    EXPECT_EQ(salario(1), "1523.4500") << "only the worker asked for";
    // Now for everyone, so CARLA is corrected a second time: 2050 x 1.025 = 2101.25.
    corrigir(params(1, 1));
    EXPECT_EQ(salario(1), "1675.8000");
    EXPECT_EQ(salario(2), "11.1357");
    EXPECT_EQ(salario(3), "2101.2500") << "corrected again on the corrected salary";
    // The dismissed worker keeps his salary when the correction is put into effect, as in the
    // simulation.
    EXPECT_EQ(salario(4), "3000.0000");
    // The history keeps the salary before and after, the option, the reason, the user and the
    // month. The first two are what the cancellation needs to recognise and restore a salary.
    EXPECT_EQ(
        val("select tcesal1||'|'||tcesal2||'|'||tceopc3||'|'||tcemot3||'|'||tceope||'|'||tcemac from tce "
            "where tcecod=1"),
        "1523.4500|1675.8000|1|DISSIDIO|ANA|2024-03-01");
    // One row from the correction of CARLA alone and three from the one for everyone.
    EXPECT_EQ(val("select count(*) from tce"), "4");

    // Someone changes BETO's salary afterwards: the cancellation leaves it alone.
    db.exec("update fun set funsal=12 where funemp=1 and funcod=2");
    // A salary is put back when it is still the one the correction left. BETO has 12.0000 instead
    // of 11.1357, so he is not in the list. CARLA goes back through both corrections to 2000 and
    // is shown once.
    const QList<Row> desfeitos = corrigir(params(1, 2));
    EXPECT_EQ(table(desfeitos, {"fun_cod", "fun_sal", "salario"}),
              (QStringList{"1|1675.8000|1523.4500", "3|2101.2500|2000.0000"}));
    EXPECT_EQ(salario(1), "1523.4500");
    EXPECT_EQ(salario(2), "12.0000");
    EXPECT_EQ(salario(3), "2000.0000");
    // The history of what was undone is removed, both rows in CARLA's case, so a second
    // cancellation would find nothing of theirs to undo.
    EXPECT_EQ(val("select count(*) from tce where tcecod in (1, 3)"), "0");
    EXPECT_EQ(val("select count(*) from aumhis"), "0");
}

// With opc 0 the correction is applied to the bands of niv, and a worker follows when his salary
// is the band's. The two bands differ in one point: FAIXA A was last saved in January, FAIXA B
// already has a row in March, the month of the correction.
TEST_F(SalaryCorrection, TablesOptionRaisesTheBandsAndTheWorkersBoundToThem) {
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) values "
            "(1, 1, 0, '2024-01-01', 'OPERACIONAL', '', 0)");
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) values "
            "(1, 1, 10, '2024-01-01', 'OPERACIONAL', 'FAIXA A', 1500)");
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) values "
            "(1, 1, 11, '2024-03-01', 'OPERACIONAL', 'FAIXA B', 1801.11)");
    // Bound to band 10 and earning exactly its 1500, so he is raised with it.
    worker(1, 6, "GUSTAVO", "1500", 0, "funniv, funtab", "1, 10");
    worker(1, 7, "HELENA", "1700", 0, "funniv, funtab", "1, 10"); // earns apart from the band
    const QStringList cols{"fun_cod", "fun_nom", "cen_tro", "fun_sal", "salario"};
    // In this option the name column carries the level and the cen_tro column the band. The
    // level's own row, band 0, is not listed. The new values are rounded to the cent: 1801.11 x
    // 1.1 = 1981.221 gives 1981.22.
    EXPECT_EQ(table(corrigir(params(0, 0)), cols),
              (QStringList{"1|OPERACIONAL|FAIXA A|1500.0000|1650.0000",
                           "1|OPERACIONAL|FAIXA B|1801.1100|1981.2200"})); // 1981.221
    // For FAIXA A this has to add a row for March, because changing January's would also change
    // the table of January and February.
    corrigir(params(0, 1));
    EXPECT_EQ(val("select cast (tabsal as varchar (20)) from niv where nivcod=1 and tabcod=10 and "
                  "nivmac='2024-03-01'"),
              "1650.0000");
    EXPECT_EQ(val("select cast (tabsal as varchar (20)) from niv where nivcod=1 and tabcod=10 and "
                  "nivmac='2024-01-01'"),
              "1500.0000")
        << "January's table stays";
    EXPECT_EQ(salario(6), "1650.0000");
    // Bound to the same band, but her 1700 was not the band's 1500, so she is not raised.
    EXPECT_EQ(salario(7), "1700.0000");
    // A worker without a band is not touched by this option.
    EXPECT_EQ(salario(1), "1523.4500");

    corrigir(params(0, 2));
    // March's row of FAIXA A existed only through the correction, so cancelling deletes it and
    // January's holds again.
    EXPECT_EQ(val("select count(*) from niv where nivcod=1 and tabcod=10 and nivmac='2024-03-01'"), "0");
    // FAIXA B had its March row before the correction, so that row stays and gets its old value
    // back. The query names no month because the band has one row.
    EXPECT_EQ(val("select cast (tabsal as varchar (20)) from niv where nivcod=1 and tabcod=11"), "1801.1100");
    EXPECT_EQ(salario(6), "1500.0000");
    // No history of workers' salaries is left behind by this option once it is cancelled.
    EXPECT_EQ(val("select count(*) from tce"), "0");
}

// The month's snapshot as it was written before it took one write of the wide row: the registry copy
// (sp_dmedoregistro) and then this procedure's update of the figures (the former sp_calculardme, kept
// here as its text stood).
const char* const calculardmeanterior = R"sql(CREATE OR ALTER PROCEDURE sp_calculardme_anterior (emp INTEGER, cod INTEGER, mac DATE)
AS
DECLARE empreg INTEGER;
DECLARE emppcc INTEGER;
DECLARE empdpc INTEGER;
DECLARE pag INTEGER;
DECLARE tur INTEGER;
DECLARE sin INTEGER;
DECLARE tfu INTEGER;
DECLARE sal NUMERIC(18,4);
DECLARE cme NUMERIC(18,4) = 220;
DECLARE hpd NUMERIC(18,4);
DECLARE turdsr NUMERIC(18,4) = 0;
DECLARE turtat INTEGER = 0;
DECLARE fin DATE;
DECLARE descansos INTEGER = 0;
DECLARE dias INTEGER;
DECLARE pds NUMERIC(18,4);
DECLARE dsr NUMERIC(18,4);
DECLARE sdm NUMERIC(18,4);
DECLARE sph NUMERIC(18,4);
DECLARE spd NUMERIC(18,4);
DECLARE med INTEGER = 1;
DECLARE mme INTEGER = 0;
DECLARE sfa INTEGER;
DECLARE irf INTEGER;
DECLARE vdep NUMERIC(18,4) = 0;
DECLARE sindis TYPE OF COLUMN sin.sindis = 0;
DECLARE sinprs TYPE OF COLUMN sin.sinprs = 0;
DECLARE sinvrs TYPE OF COLUMN sin.sinvrs = 0;
DECLARE sincfd TYPE OF COLUMN sin.sincfd = 0;
DECLARE sinvcc TYPE OF COLUMN sin.sinvcc = 0;
DECLARE sintrs TYPE OF COLUMN sin.sintrs = 0;
DECLARE sintcc TYPE OF COLUMN sin.sintcc = 0;
DECLARE sinpms TYPE OF COLUMN sin.sinpms = 0;
DECLARE sinvms TYPE OF COLUMN sin.sinvms = 0;
DECLARE sinmms TYPE OF COLUMN sin.sinmms = 0;
DECLARE sinmam TYPE OF COLUMN sin.sinmam = 0;
DECLARE sindr1 TYPE OF COLUMN sin.sindr1 = 0;
DECLARE sindr2 TYPE OF COLUMN sin.sindr2 = 0;
DECLARE sindr3 TYPE OF COLUMN sin.sindr3 = 0;
DECLARE sindr4 TYPE OF COLUMN sin.sindr4 = 0;
DECLARE sinmsi TYPE OF COLUMN sin.sinmsi = 0;
DECLARE sinmrs TYPE OF COLUMN sin.sinmrs = 0;
DECLARE sinmcc TYPE OF COLUMN sin.sinmcc = 0;
DECLARE sinsmc TYPE OF COLUMN sin.sinsmc = 0;
DECLARE sinsmc2 TYPE OF COLUMN sin.sinsmc2 = 0;
DECLARE sinsmc3 TYPE OF COLUMN sin.sinsmc3 = 0;
DECLARE sinsmc4 TYPE OF COLUMN sin.sinsmc4 = 0;
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac)) THEN EXIT;
  SELECT COALESCE(funpag, 0), COALESCE(funtur, 0), COALESCE(funsin, 0), COALESCE(funsal, 0), COALESCE(funtfu, 0)
  FROM dme WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac
  INTO :pag, :tur, :sin, :sal, :tfu;
  -- A teacher without a registry salary earns the sum of his teaching contracts a month: each contract's
  -- weekly hours times its monthly coefficient at its value per hour, as the payroll pays them.
  IF (tfu = 7 AND sal = 0) THEN
  BEGIN
    SELECT COALESCE(SUM(ROUND(cdphse * cdpsal * cdpaul, 2)), 0) FROM cdp
    WHERE cdpemp = :emp AND cdpcod = :cod AND cdphse > 0 INTO :sal;
    pag = 0;
  END
  SELECT empreg, emppcc, empdpc FROM emp WHERE empcod = :emp INTO :empreg, :emppcc, :empdpc;

  SELECT FIRST 1 t.turmen, t.turdsr, t.turtat FROM tur t
  WHERE t.empreg = :empreg AND t.turcod = :tur AND t.turmac <= :mac
  ORDER BY t.turmac DESC
  INTO :cme, :turdsr, :turtat;
  IF (cme IS NULL OR cme <= 0) THEN cme = 220;
  hpd = CAST(CEILING(cme * 10000 / 30) AS NUMERIC(18,4)) / 10000;

  fin = DATEADD(-1 DAY TO DATEADD(1 MONTH TO mac));
  SELECT descansos, dias FROM sp_descansosdomes (:empreg, :tur, :mac) INTO :descansos, :dias;
  IF (COALESCE(turtat, 0) = 1) THEN pds = turdsr;
  ELSE IF (dias > descansos) THEN pds = ROUND(CAST(descansos AS NUMERIC(18,8)) * 100 / (dias - descansos), 4);
  ELSE pds = 0;
  dsr = ROUND(descansos * hpd, 2);

  IF (pag <> 0) THEN
  BEGIN
    sph = sal;
    sdm = ROUND(sal * cme, 2);
    spd = ROUND(sal * hpd, 4);
  END
  ELSE
  BEGIN
    sdm = sal;
    sph = ROUND(CAST(sal AS NUMERIC(18,8)) / cme, 4);
    spd = ROUND(CAST(sal AS NUMERIC(18,8)) / 30, 4);
  END

  -- The union's figures, copied into the snapshot with its own (zero without a union).
  SELECT COALESCE(sinres, 1), COALESCE(sincom, 0),
         sindis, sinprs, sinvrs, sincfd, sinvcc, sintrs, sintcc, sinpms, sinvms, sinmms, sinmam, sindr1, sindr2,
         sindr3, sindr4, sinmsi, sinmrs, sinmcc, sinsmc, sinsmc2, sinsmc3, sinsmc4
  FROM sin WHERE sinemp = :emp AND sincod = :sin
  INTO :med, :mme,
       :sindis, :sinprs, :sinvrs, :sincfd, :sinvcc, :sintrs, :sintcc, :sinpms, :sinvms, :sinmms, :sinmam,
       :sindr1, :sindr2, :sindr3, :sindr4, :sinmsi, :sinmrs, :sinmcc, :sinsmc, :sinsmc2, :sinsmc3, :sinsmc4;

  -- Family allowance: children and stepchildren, or disabled ones at any age. The quota ceases from the
  -- month after the 14th birthday, so it is still due in the month of the birthday, the 1st included.
  SELECT COUNT(*) FROM fde
  WHERE fdeemp = :emp AND fdecod = :cod AND ativo = 1 AND fdeins = 1
    AND (fdenct IS NULL OR fdenct <= :fin)
    AND (fdecon = 2 OR fdepar IN (1, 2) AND fdenct >= DATEADD(-14 YEAR TO :mac))
  INTO :sfa;
  SELECT COUNT(*) FROM fde WHERE fdeemp = :emp AND fdecod = :cod AND ativo = 1 AND fdeirf = 1 INTO :irf;
  SELECT t.indirf FROM calc_tabelasdomes (:mac) t INTO :vdep;

  UPDATE dme SET
    empreg = :empreg, emppcc = :emppcc, empdpc = :empdpc,
    dmeudi = 30, dmecme = :cme, dmehpd = :hpd, dmehse = ROUND(:cme / 5, 2),
    dmedsr = :dsr, dmehrs = :cme - :dsr, dmepds = :pds,
    dmesph = :sph, dmespd = :spd, dmesdm = :sdm, dmespm = :sdm, dmesca = :sal,
    dmemed = :med, dmemme = :mme, dmesfa = :sfa, dmeirf = :irf,
    indirf = COALESCE(:vdep, 0), dmedir = :irf * COALESCE(:vdep, 0),
    sindis = :sindis, sinprs = :sinprs, sinvrs = :sinvrs, sincfd = :sincfd, sinvcc = :sinvcc, sintrs = :sintrs,
    sintcc = :sintcc, sinpms = :sinpms, sinvms = :sinvms, sinmms = :sinmms, sinmam = :sinmam, sindr1 = :sindr1,
    sindr2 = :sindr2, sindr3 = :sindr3, sindr4 = :sindr4, sinmsi = :sinmsi, sinmrs = :sinmrs, sinmcc = :sinmcc,
    sinsmc = :sinsmc, sinsmc2 = :sinsmc2, sinsmc3 = :sinsmc3, sinsmc4 = :sinsmc4
  WHERE dmeemp = :emp AND dmecod = :cod AND dmemac = :mac;
END
)sql";

// sp_dadosdofuncionario writes the copy and the figures in one write: the row it leaves, column by
// column, is the one the copy followed by the former figures left, for a new month and for a month
// already there, and sp_calculardme on a closed month works out what the former one did. The workers
// take every branch of the figures: monthly and hourly pay, a shift of 180 hours, a shift with its
// typed rest percentage and one with its calendar, a teacher paid by his contracts, a union member with
// dependants for the income tax and the family allowance.
TEST_F(WorkerMonthly, SnapshotInOneWriteIsTheCopyFollowedByTheFormerFigures) {
    // Creates the former procedure in the test's own database; it has to exist before the first
    // call of anterior() below.
    db.exec(calculardmeanterior);
    // Besides the figures of the other union test this one fills sinvrs and sinsmc2, so that more
    // of the columns copied from the union hold something other than zero.
    db.exec("insert into sin (sinemp, sincod, sinnom, sinres, sincom, sinpms, sindis, sinvrs, sinsmc2) "
            "values (1, 3, 'SIND COMERCIO', 0, 6, 1.5, 5, 12.34, 1)");
    db.exec("update or insert into ime (indmac, indirf) values ('2024-01-01', 189.59) matching (indmac)");
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen) values (1, 7, '2024-01-01', 'A', 180)");
    // With turtat at 1 the rest percentage is the typed 16.5 and is not worked out from the days
    // of the month.
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen, turdsr, turtat) "
            "values (1, 8, '2024-01-01', 'B', 200, 16.5, 1)");
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen) values (1, 9, '2024-01-01', 'C', 220)");
    // A few days of March in the calendar of shift 9, of three different situations, so the rest
    // days of the month are taken with a calendar present.
    for (const char* dia : {"'2024-03-02', 1", "'2024-03-09', 3", "'2024-03-16', 0"})
        db.exec(QString("insert into tme (empreg, tmecod, tmemac, tmedia, tmesit) values (1, 9, '2024-03-01', %1)")
                    .arg(dia));
    // Member of union 3 without a shift, and the one who has the dependants inserted below.
    worker(1, 1, "JOSE DA SILVA", "2200", 0, "funsin, functa, funcon", "3, '1.001.001', 0");
    worker(1, 2, "MARIA HORISTA", "12.5", 1, "funtur", "7");
    worker(1, 3, "PAULO PROFESSOR", "0", 0, "funtfu", "7");
    worker(1, 4, "ANA TURNO", "3100.77", 0, "funtur", "8");
    // Hourly pay, a shift with a calendar and the union together, at a salary with four places
    // that makes the roundings matter.
    worker(1, 5, "RUI CALENDARIO", "15.1234", 1, "funtur, funsin", "9, 3");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdphse, cdpaul, cdpsal) values (1, 3, 1, 20, 5, 12)");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdphse, cdpaul, cdpsal) values (1, 3, 2, 10, 4.5, 17.7889)");
    for (const char* d : {"1, '2012-05-10', 1, 0, 1, 1, 1", "2, '2000-01-01', 1, 2, 0, 1, 1", "3, '1990-01-01', 0, 0, 1, 1, 1"})
        db.exec(QString("insert into fde (fdeemp, fdecod, fdenum, fdenct, fdepar, fdecon, fdeirf, fdeins, ativo) "
                        "values (1, 1, %1)")
                    .arg(d));

    const QVariantMap chave{{"emp", 1}, {"mac", marco}};
    // The whole row of the month as a map, or an empty map when there is none. Being a "select *",
    // it takes in columns added to dme later without a change here.
    auto linha = [&](int cod) {
        QVariantMap p = chave;
        p["cod"] = cod;
        const QList<Row> r = run("select * from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac", p);
        return r.isEmpty() ? Row() : r.first();
    };
    // Runs a statement for one worker in March; the statement has to use the names :emp, :cod and
    // :mac.
    auto executar = [&](const QString& sql, int cod) {
        QVariantMap p = chave;
        p["cod"] = cod;
        run(sql, p);
    };
    // The former way, in two writes. The copy must come first: the second procedure ends at once
    // when the row is missing, and it reads pay, shift, union and salary from the row itself.
    auto anterior = [&](int cod) {
        executar("execute procedure sp_dmedoregistro (:emp, :cod, :mac)", cod);
        executar("execute procedure sp_calculardme_anterior (:emp, :cod, :mac)", cod);
    };
    // Removes the month, so that the next procedure has to create the row instead of updating it.
    auto apagar = [&](int cod) { executar("delete from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac", cod); };
    // Names the columns that differ with both values, and gives an empty text when the rows agree.
    // It walks the columns of the first row only, which is enough because both rows come from the
    // same "select *".
    auto diferencas = [](const Row& a, const Row& b) {
        QStringList d;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (it.value() != b.value(it.key())) d << it.key() + ": " + it.value().toString() + " / " + b.value(it.key()).toString();
        return d.join("; ");
    };

    // Three comparisons for each worker, each starting from the state the previous one left, so
    // their order matters.
    for (int cod = 1; cod <= 5; ++cod) {
        // A new month.
        anterior(cod);
        const Row antes = linha(cod);
        // Without a row on the former side the walk over its columns would find no difference and
        // the comparison would pass without having compared anything.
        ASSERT_FALSE(antes.isEmpty()) << cod;
        // The former row has been kept in memory, so it can make way for the one written by the
        // procedure under test.
        apagar(cod);
        dadosdofuncionario(cod, marco);
        EXPECT_EQ(diferencas(antes, linha(cod)), "") << "new month, worker " << cod;

        // The month already there, after the registry changed (salary, union, shift).
        db.exec(QString("update fun set funsal = funsal + 100, funsin = 3 - funsin, funtur = 9 where funemp = 1 and "
                        "funcod = %1").arg(cod));
        // The row exists, so this is an update. The change above turns union 3 into 0 and 0 into
        // 3, and puts shift 9 in place of the former one. With 100 in the registry the teacher is
        // no longer paid by his contracts, so he changes branch as well.
        dadosdofuncionario(cod, marco);
        const Row depois = linha(cod);
        apagar(cod);
        // The former way is run on a deleted month, so nothing of the updated row can help it to
        // agree.
        anterior(cod);
        EXPECT_EQ(diferencas(linha(cod), depois), "") << "month already there, worker " << cod;

        // A closed month: only the figures, from the month's own copy.
        db.exec(QString("update dme set dmehpd = 0, dmesph = 0, sindis = 99, dmesfa = 9, funsal = 1999.99, "
                        "funtur = 7 where dmeemp = 1 and dmecod = %1").arg(cod));
        // The former procedure works from the funsal and funtur just written into the row, not
        // from the registry: 1999.99 on shift 7, with its 180 hours.
        executar("execute procedure sp_calculardme_anterior (:emp, :cod, :mac)", cod);
        // Kept before the figures are spoiled again for the second procedure.
        const Row fechadoantes = linha(cod);
        // Spoils the same figures as before. funsal and funtur are not set again, since neither
        // procedure changes them and they are still 1999.99 and 7.
        db.exec(QString("update dme set dmehpd = 0, dmesph = 0, sindis = 99, dmesfa = 9 where dmeemp = 1 and "
                        "dmecod = %1").arg(cod));
        executar("execute procedure sp_calculardme (:emp, :cod, :mac)", cod);
        EXPECT_EQ(diferencas(fechadoantes, linha(cod)), "") << "closed month, worker " << cod;
        // The figure had been set to zero, so a value other than zero shows it was really worked
        // out. Two procedures that did nothing would agree as well.
        EXPECT_NE(fechadoantes.value("dmesph").toString(), "0.0000") << cod;
    }
}

// A snapshot that already holds what the copy and its figures would write (a recalculation with nothing
// changed) is left as it is, not written again: its record version stays. Any difference writes it: the
// month's provision mark, a figure whose source changed (the shift's monthly hours) with the registry as
// it was, and a text that differs only by a trailing blank, which compares equal to the text without it.
TEST_F(WorkerMonthly, SnapshotHoldingWhatTheCopyWouldWriteIsNotWrittenAgain) {
    worker(1, 1, "JOSE DA SILVA", "2200", 0, "funtur, functa", "7, '1.001.001'");
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen) values (1, 7, '2024-01-01', 'A', 180)");
    // Firebird's pseudo-column rdb$record_version changes when a transaction writes the row, even
    // with the same values in it. It is therefore able to show a write that a comparison of
    // columns would miss.
    const auto versao = [&] {
        return val("select rdb$record_version from dme where dmeemp = 1 and dmecod = 1 and dmemac = '2024-03-01'");
    };
    dadosdofuncionario(1, marco);
    const QString escrita = versao();
    // An empty version, from a row not found, would equal another empty one and make the
    // comparisons below meaningless.
    ASSERT_FALSE(escrita.isEmpty());
    EXPECT_EQ(dme(1, "2024-03-01", "dmecme"), "180.0000");

    dadosdofuncionario(1, marco);
    EXPECT_EQ(versao(), escrita) << "nothing changed: the row is not written";

    db.exec("update dme set provok = 1 where dmeemp = 1 and dmecod = 1");
    // Read after the update, which has itself given the row a new version. Taken before it, the
    // check would pass without the procedure writing anything.
    const QString marcada = versao();
    // The registry and the figures are as they were; the provision mark alone is the difference
    // that has to cause the write.
    dadosdofuncionario(1, marco);
    EXPECT_NE(versao(), marcada);
    EXPECT_EQ(dme(1, "2024-03-01", "provok"), "0");

    // 180 hours a month: 6 a day (180 / 30); 200: 6.6667 (rounded up at the fourth place).
    db.exec("update tur set turmen = 200 where turcod = 7");
    // The change of the shift does not touch dme, so this is still the version from the last
    // write, and the registry's row of the worker has not changed either.
    const QString antes = versao();
    dadosdofuncionario(1, marco);
    EXPECT_NE(versao(), antes);
    EXPECT_EQ(dme(1, "2024-03-01", "dmecme"), "200.0000");
    // 200 / 30 = 6.66666..., which both rounding up and rounding to the nearest take to 6.6667.
    EXPECT_EQ(dme(1, "2024-03-01", "dmehpd"), "6.6667");

    db.exec("update fun set functa = '1.001.001 ' where funemp = 1 and funcod = 1");
    const QString semespaco = versao();
    // SQL's "=" pads the shorter text with blanks, so '1.001.001 ' equals '1.001.001'. The
    // procedure has to tell the two apart by something more than equality.
    dadosdofuncionario(1, marco);
    EXPECT_NE(versao(), semespaco);
    // The length is checked because comparing the texts in SQL would hide the blank: nine
    // characters and the blank make 10.
    EXPECT_EQ(val("select char_length (functa) from dme where dmeemp = 1 and dmecod = 1"), "10");
}

} // namespace
