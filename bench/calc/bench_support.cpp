/*
 * Runs a benchmark's body, gives it a database session and sets its times beside floors measured
 * on the same connection. The body builds a CalcSession, fills its database and calls connect
 * before anything that uses dm or dm2. The measuring functions commit or roll back whatever
 * transaction they find open, so a caller's own work must be finished before they are called. The
 * monitoring counters grow for as long as the attachment lasts, so a figure is the difference
 * between two readings.
 */
#include "bench/calc/bench_support.h"

#include "calc/monthly/calculation_control.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/users/form_look.h"
#include "tests/support/connection_stats.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

// Returns 0 when the body finishes, 1 when it throws a std::exception and 2 when the count is not
// positive. Since atoi turns text such as "abc" into 0, that also ends with the usage line.
int runBenchmark(int argc, char** argv, const std::function<void(int)>& body, int defaultCount) {
    // Has to come before the QApplication, whose constructor chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so the folder is removed only after the body and the
    // application have ended. A FIREBIRD_LOCK given from outside is kept.
    QTemporaryDir locks(QDir::tempPath() + "/remvara-bench-fb-XXXXXX");
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK") && locks.isValid())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(locks.path()));
    QApplication app(argc, argv);
    substituirFontesDasJanelas();
    const int count = argc > 1 ? std::atoi(argv[1]) : defaultCount;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s [N]\n", argv[0]);
        return 2;
    }
    try {
        double load[1] = {0};
        if (getloadavg(load, 1) == 1)
            printLine(QString("machine: %1 cores, load average %2 at the start")
                          .arg(QThread::idealThreadCount())
                          .arg(load[0], 0, 'f', 1));
        body(count);
        if (getloadavg(load, 1) == 1) printLine(QString("load average %1 at the end").arg(load[0], 0, 'f', 1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// The current values belong to the whole process, so they are cleared before being filled, and two
// sessions alive together would overwrite each other's. They are set here; connect touches only
// the data modules.
CalcSession::CalcSession(const QDate& month, int kind) : competence(month) {
    limparValoresAtuais();
    ValoresAtuais& v = atual();
    v.competenciaatual = competence;
    v.empresaatual = 1;
    v.empregadoratual = 1;
    v.tipodecalculo = kind;
    v.modulochamador = 1;
    v.usuarioatual = 1;
    v.tipousuario = 2;
    cadastrarempregadorcomtabelas2025(db);
}

// The connection is opened before Tdm2 is built on tdm, so the second module starts with it
// already open.
void CalcSession::connect() {
    dm = &tdm;
    tdm.zco.open(db.settings());
    tdm2 = std::make_unique<Tdm2>(tdm);
    dm2 = tdm2.get();
}

// Takes connect apart in reverse: tdm2, built on tdm, goes while the connection is still open,
// then uncommitted work is dropped and the connection closed. The members go after this body in
// reverse order of declaration, so db outlives tdm.
CalcSession::~CalcSession() {
    tdm2.reset();
    dm2 = nullptr;
    tdm.zco.rollback();
    tdm.zco.close();
    dm = nullptr;
    limparValoresAtuais();
}

// Counts in nanoseconds to keep fractions: 1,500,000 ns gives 1.5. An exception from f passes
// through and no figure is returned.
double millisecondsOf(const std::function<void()>& f) {
    QElapsedTimer clock;
    clock.start();
    f();
    return double(clock.nsecsElapsed()) / 1e6;
}

ProcessorTime processorTimeSoFar() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Seconds and microseconds both become milliseconds: 2 s and 500,000 µs give 2000 + 500 =
    // 2500.
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {ms(u.ru_utime), ms(u.ru_stime)};
}

namespace {
void run(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) throw DatabaseError(q.lastError().text() + "\n" + sql);
}

// The catalogue keeps unquoted names in upper case, hence upper(). A null system flag counts as 0,
// a user's trigger, and inactive triggers are counted too.
bool hasTriggers(Connection& connection, const QString& table) {
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    run(q, QString("select count(*) from rdb$triggers where rdb$relation_name = upper('%1') "
                   "and coalesce(rdb$system_flag, 0) = 0")
               .arg(table));
    return q.next() && q.value(0).toInt() > 0;
}

// Waits, outside the clocks, until a reading of the range meets only the rows it finds, or meets no fewer
// than the reading before (a range that holds other rows too): the engine's garbage collector clears
// deleted versions (the recalculation's former items, a floor's own rows) on its own thread after a
// reader has met them, and a clock that starts meanwhile pays for that work.
void awaitCleanRange(Connection& connection, const QString& table, const QString& where) {
    QElapsedTimer waited;
    waited.start();
    qint64 previous = -1;
    // Gives up after a minute without an error. With 1000 rows found, readings that meet 3000,
    // 1800 and 1000 records end at the third; readings of 1500 and 1500 end at the second, as
    // waiting no longer helps.
    while (waited.elapsed() < 60000) {
        // tableReads commits the open transaction, which is why a new one is ensured after it for
        // the count.
        const qint64 before = tableReads(connection, table);
        connection.ensureTransaction();
        qint64 rows = 0;
        {
            QSqlQuery q(connection.database());
            q.setForwardOnly(true);
            run(q, QString("select count(*) from %1 where %2").arg(table, where));
            if (q.next()) rows = q.value(0).toLongLong();
        }
        connection.rollback();
        const qint64 met = tableReads(connection, table) - before;
        if (met <= rows || (previous >= 0 && met >= previous)) return;
        previous = met;
        QThread::msleep(200);
    }
}

// Ends a floor's transaction, outside its clock, so that the next clock meets only the rows it reads. A
// rolled-back transaction of that size is only marked dead: its rows stay in the table's index and every
// later reader of the range steps over them (with 10,000 workers the recalculation's PSQL floor read
// four times the month's rows of cal). A table without triggers has the floor's rows deleted by the
// transaction that wrote them and committed, and the range cleared; a table whose triggers write
// elsewhere (the audit trail) is rolled back as before.
void endFloor(Connection& connection, const QString& table, const QString& where, bool triggers) {
    if (triggers) {
        connection.rollback();
        return;
    }
    {
        QSqlQuery q(connection.database());
        // The record version holds the number of the transaction that wrote the row, so this picks
        // the floor's copies whatever their key and leaves the source rows alone.
        run(q, QString("delete from %1 where rdb$record_version = current_transaction").arg(table));
    }
    connection.commit();
    awaitCleanRange(connection, table, where);
}

} // namespace

// The function for the client and the literal for PSQL must give the same value, so that both
// floors write the same rows.
Floors measureTableFloors(Connection& connection, const QString& table, const QStringList& columns,
                          const QString& where, const QString& monthColumn) {
    return measureTableFloors(
        connection, table, columns, where, monthColumn, [](const QVariant&) { return QVariant(QDate(2099, 1, 1)); },
        "'2099-01-01'");
}

// Reads the source rows, then writes the copies twice, ending the first floor before the second
// starts because both use the same keys. movedColumn must appear in columns spelt the same way:
// otherwise its index is -1, nothing is moved and the copies keep the keys of their sources.
Floors measureTableFloors(Connection& connection, const QString& table, const QStringList& columns,
                          const QString& where, const QString& movedColumn,
                          const std::function<QVariant(const QVariant&)>& moved, const QString& psqlMoved) {
    Floors floors;
    floors.table = table;
    const QString list = columns.join(", ");
    const int month = int(columns.indexOf(movedColumn));
    QSqlDatabase db = connection.database();
    // Ends the caller's transaction, so that its work is neither undone by the rollbacks below nor
    // taken for a floor's rows.
    connection.commit();
    connection.ensureTransaction();
    const bool triggers = hasTriggers(connection, table);
    connection.rollback();
    if (!triggers) awaitCleanRange(connection, table, where);
    // What the client sends: the rows read first, outside the clock.
    QList<QVariantList> rows;
    QStringList types;
    {
        connection.ensureTransaction();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        run(q, QString("select %1 from %2 where %3").arg(list, table, where));
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < columns.size(); ++c)
                row << (c == month ? moved(q.value(c)) : q.value(c));
            rows << row;
        }
        // Releases the cursor before the rollback, as the query object is still in scope there.
        q.finish();
        // The PSQL loop's variables take the columns' own types.
        for (const QString& c : columns)
            types << QString("v_%1 type of column %2.%1").arg(c, table);
        connection.rollback();
    }
    floors.rows = int(rows.size());
    // For columns calemp and calmac with calmac moved, these become "?, ?", ":v_calemp, :v_calmac"
    // and ":v_calemp, '2099-01-01'". The select fills the variables unchanged; only the insert's
    // values carry the move.
    QStringList marks, variables, values;
    for (const QString& c : columns) {
        marks << "?";
        variables << ":v_" + c;
        values << (c == movedColumn ? psqlMoved : ":v_" + c);
    }
    connection.ensureTransaction();
    // The single prepare is inside the clock; ending the transaction is not.
    floors.clientMs = millisecondsOf([&] {
        QSqlQuery q(db);
        if (!q.prepare(QString("insert into %1 (%2) values (%3)").arg(table, list, marks.join(", "))))
            throw DatabaseError(q.lastError().text());
        for (const QVariantList& row : rows) {
            for (int c = 0; c < row.size(); ++c)
                q.bindValue(c, row[c]);
            if (!q.exec()) throw DatabaseError(q.lastError().text());
        }
    });
    endFloor(connection, table, where, triggers);
    connection.ensureTransaction();
    // Unlike the client's floor, this clock includes reading the source rows. For cal the copies
    // dated 2099-01-01 fall outside `where`, unless that is the month measured, so the loop does
    // not select what it inserts.
    floors.psqlMs = millisecondsOf([&] {
        QSqlQuery q(db);
        run(q, QString("execute block as declare %1; begin for select %2 from %3 where %4 into %5 do "
                       "insert into %3 (%2) values (%6); end")
                   .arg(types.join("; declare "), list, table, where, variables.join(", "), values.join(", ")));
    });
    endFloor(connection, table, where, triggers);
    return floors;
}

// The kinds go into the condition as text: establishment 1, June 2025 and "1, 4" give calemp = 1
// and calmac = '2025-06-01' and calesp in (1, 4).
Floors measureFloors(Connection& connection, const QDate& month, const QString& kinds, int establishment) {
    return measureTableFloors(
        connection, "cal",
        {"calemp", "calcod", "calmac", "calesp", "calpro", "calref", "calhrs", "calqtd", "calpct", "calval", "caltip",
         "calnom"},
        QString("calemp = %1 and calmac = '%2' and calesp in (%3)")
            .arg(QString::number(establishment), month.toString(Qt::ISODate), kinds),
        "calmac");
}

// Each turn's time covers starting the transaction and the insert as well as the commit. The
// clean-up deletes every row of cal dated 2099-01-01, so that month must hold nothing worth
// keeping. The count must be above zero, as it divides the total.
double measureCommit(Connection& connection, int count) {
    // Keeps work the caller left open out of the first timed commit.
    connection.commit();
    QSqlDatabase db = connection.database();
    const double ms = millisecondsOf([&] {
        for (int i = 1; i <= count; ++i) {
            connection.ensureTransaction();
            QSqlQuery q(db);
            run(q, QString("insert into cal (calemp, calcod, calmac, calesp, calpro) values (1, %1, '2099-01-01', 1, 1)")
                       .arg(i));
            q.finish();
            connection.commit();
        }
    });
    connection.ensureTransaction();
    {
        QSqlQuery q(db);
        run(q, "delete from cal where calmac = '2099-01-01'");
    }
    connection.commit();
    return ms / count;
}

namespace {
// Firebird freezes its monitoring tables at a transaction's first look at them, so without the
// commit a second reading could repeat the first. The value fills the "?" in the condition and
// stays empty when there is none.
qint64 recordsRead(Connection& connection, const QString& tables, const QVariant& value = {}) {
    connection.commit();
    return connectionRecordStats(connection, "r.mon$record_seq_reads + r.mon$record_idx_reads", tables, value);
}
} // namespace

qint64 catalogueReads(Connection& connection) {
    return recordsRead(connection, "t.mon$table_name starting with 'RDB$' and t.mon$table_name <> 'RDB$DATABASE'");
}

// The name is upper-cased, so "cal" finds CAL, while a table created with a quoted mixed-case name
// would not be found.
qint64 tableReads(Connection& connection, const QString& table) {
    return recordsRead(connection, "t.mon$table_name = ?", table.toUpper());
}

// The commit counts the caller's finished work and makes way for a fresh snapshot, which both
// queries then share. Pages are -1 if the attachment has no row, and a table with no writes is
// absent from the map.
Writes writesSoFar(Connection& connection) {
    connection.commit();
    connection.ensureTransaction();
    Writes w;
    QSqlQuery q(connection.database());
    run(q, "select i.mon$page_writes from mon$io_stats i join mon$attachments a on a.mon$stat_id = i.mon$stat_id "
           "where a.mon$attachment_id = current_connection");
    w.pages = q.next() ? q.value(0).toLongLong() : -1;
    q.finish();
    run(q, "select trim(t.mon$table_name), r.mon$record_inserts + r.mon$record_updates + r.mon$record_deletes "
           "from mon$table_stats t "
           "join mon$record_stats r on r.mon$stat_id = t.mon$record_stat_id "
           "join mon$attachments a on a.mon$stat_id = t.mon$stat_id "
           "where a.mon$attachment_id = current_connection");
    while (q.next())
        if (q.value(1).toLongLong() > 0) w.records[q.value(0).toString().toLower()] = q.value(1).toLongLong();
    q.finish();
    connection.rollback();
    return w;
}

void printWrites(const Writes& before, const Writes& after, int units, const QString& unit) {
    QStringList tables;
    for (auto t = after.records.cbegin(); t != after.records.cend(); ++t) {
        // A table missing from the earlier reading counts as 0 there. Below 0.05 per unit it would
        // print as 0.0 and is left out: over 1000 units, 49 records are dropped and 50 are listed.
        const double per = double(t.value() - before.records.value(t.key())) / units;
        if (per >= 0.05) tables << QString("%1 %2").arg(t.key()).arg(per, 0, 'f', 1);
    }
    printLine(QString("written per %1: %2 pages; records inserted, updated or deleted: %3")
                  .arg(unit)
                  .arg(double(after.pages - before.pages) / units, 0, 'f', 1)
                  .arg(tables.join(", ")));
}

// A ratio is the figure per unit over the floor per unit: 5000 ms for 1000 workers against a
// client floor of 1000 ms is 5 ms over 1 ms, 5.0x. A floor of 0 prints a ratio of 0 instead of
// dividing by it.
void printFigure(const QString& name, double ms, int units, const Floors& floors, const QString& unit) {
    const double per = ms / units, client = floors.clientMs / units, psql = floors.psqlMs / units;
    printLine(QString("%1: %2 %3s in %4 ms = %5 ms per %3 | floors for its %6 rows of %11: client prepared "
                      "INSERT %7 ms per %3 (%8x), PSQL loop %9 ms per %3 (%10x)")
                  .arg(name)
                  .arg(units)
                  .arg(unit)
                  .arg(ms, 0, 'f', 0)
                  .arg(per, 0, 'f', 3)
                  .arg(floors.rows)
                  .arg(client, 0, 'f', 3)
                  .arg(client > 0 ? per / client : 0, 0, 'f', 1)
                  .arg(psql, 0, 'f', 3)
                  .arg(psql > 0 ? per / psql : 0, 0, 'f', 1)
                  .arg(floors.table));
}

// With neither variable set there are no steps and nothing runs. BENCH_SERVER_STEPS wins over the
// defaults even when it is empty, which also leaves no steps.
void timeServerSteps(Connection& connection, int count, const QDate& month, const QStringList& defaults) {
    QStringList steps;
    if (qEnvironmentVariableIsSet("BENCH_SERVER_STEPS"))
        steps = qEnvironmentVariable("BENCH_SERVER_STEPS").split('|', Qt::SkipEmptyParts);
    else if (qEnvironmentVariableIsSet("BENCH_SERVER_ONLY"))
        steps = defaults;
    for (const QString& step : steps) {
        connection.ensureTransaction();
        // The block adds its own semicolon after the step, so one at the end is taken off; those
        // between several statements stay.
        const QString sql = step.trimmed().endsWith(';') ? step.trimmed().chopped(1) : step.trimmed();
        const double ms = millisecondsOf([&] {
            QSqlQuery q(connection.database());
            // The step's text is put in last, so a mark such as %1 inside it is not replaced by
            // the month or the count.
            if (!q.exec(QString("execute block as declare i integer = 1; declare mac date = '%1'; declare n integer; "
                                "declare a integer; declare b integer; declare c integer; declare d date; "
                                "begin while (i <= %2) do begin %3; i = i + 1; end end")
                            .arg(month.toString(Qt::ISODate))
                            .arg(count)
                            .arg(sql)))
                throw std::runtime_error(q.lastError().text().toStdString());
        });
        // What a step wrote stays in the database, so later steps, and a repeat of the same one,
        // run on the data it left.
        connection.commit();
        printLine(QString("%1: %2 ms per worker").arg(step).arg(ms / count, 0, 'f', 4));
    }
}

// Flushed at once, so a long run shows its progress even when the output goes to a file or a pipe.
void printLine(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Writes through s.db and not dm->zco, so it can run before connect. The updates and the insert
// cover every worker of establishment 1, and a second call would insert their periods again.
void workersWithAPendingVacationPeriod(CalcSession& s, int count, const QDate& month) {
    Month(month).insert(s.db);
    payrollOfWorkers(s.db, count, month);
    s.db.exec("update emp set ftafer = 0 where empcod = 1");
    s.db.exec("update fun set funmac = '" + month.toString("yyyy-MM-dd") +
              "', funadm = '2020-01-01' where funemp = 1");
    s.db.exec("insert into fer (feremp, fercod, feripa, ferfpa) "
              "select funemp, funcod, '2024-01-01', '2024-12-31' from fun where funemp = 1");
}

// Needs connect first, since dm points to the session's module only from then on. The sequence is
// read in the order of scmseq.
void openEstablishmentAndSequence() {
    dm->empresas.setSql("select * from emp where empcod = 1");
    dm->empresas.open();
    dm->sequencia.setSql("select * from scm where empreg = :emp order by scmseq");
    dm->sequencia.setParam("emp", 1);
    dm->sequencia.open();
}
