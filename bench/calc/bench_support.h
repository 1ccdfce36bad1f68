#pragma once
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// What the calculation benchmarks share: a fresh database behind both data modules as the program has
// them (the current establishment 1, the competence and kind), a clock, the floors that each figure is
// set beside, and the catalogue reads of the program's connection.
//
// The floors write the same rows the measured routine wrote (the rows of `cal` of a month and kind),
// copied to another month and undone afterwards: once by the client, one prepared INSERT executed per
// row in one transaction, and once by the server, one EXECUTE BLOCK inserting them in a PSQL loop.

// Runs the benchmark's body under a QApplication on the offscreen platform with its own lock folder;
// the body's exception is printed and ends the program with 1.
int runBenchmark(int argc, char** argv, const std::function<void(int count)>& body, int defaultCount);

class CalcSession {
public:
    explicit CalcSession(const QDate& competence, int kind = 1);
    ~CalcSession();
    TempDatabase db;
    Tdm tdm;
    std::unique_ptr<Tdm2> tdm2;
    ScriptedMessages messages;
    QDate competence;
    void connect(); // opens dm->zco on the database and sets the current values
};

// N workers of the payroll builder in `month`, admitted in 2020, each with the pending 2024 period and the
// employer's absences not cutting the vacation: what the vacation benchmarks calculate.
void workersWithAPendingVacationPeriod(CalcSession& s, int count, const QDate& month);
// The establishment and its calculation sequence open in the data module, as the vacation forms have them.
void openEstablishmentAndSequence();

// Milliseconds that f takes.
double millisecondsOf(const std::function<void()>& f);
// Milliseconds of processor time the whole process (the embedded database's threads with it) has used so
// far, in user and in kernel mode: beside the clock's figure, the part of it that did not wait.
struct ProcessorTime {
    double userMs = 0;
    double kernelMs = 0;
};
ProcessorTime processorTimeSoFar();

struct Floors {
    QString table;
    int rows = 0;
    double clientMs = 0; // prepared INSERT from the client, one per row
    double psqlMs = 0;   // PSQL loop on the server
};
// The rows of a table that `where` selects written again beside them, their `monthColumn` moved to
// January 2099, by the client and by a PSQL loop, each in a transaction that is rolled back.
Floors measureTableFloors(Connection& connection, const QString& table, const QStringList& columns,
                          const QString& where, const QString& monthColumn);
// The same with the copies kept apart from the rows by another column of their key: `moved` gives the
// copy's value of that column from the row's, and `psqlMoved` does the same in PSQL over :v_<column>.
Floors measureTableFloors(Connection& connection, const QString& table, const QStringList& columns,
                          const QString& where, const QString& movedColumn,
                          const std::function<QVariant(const QVariant&)>& moved, const QString& psqlMoved);
// The rows of cal of the establishment (1 unless given), the month and the kinds (as "3" or "1, 4").
Floors measureFloors(Connection& connection, const QDate& month, const QString& kinds, int establishment = 1);

// Milliseconds per commit of `count` transactions that write one row of cal each (the rows are removed
// afterwards): the disk's share of a routine that commits once per worker, since the database writes
// each commit through to the disk.
double measureCommit(Connection& connection, int count);

// Records of the catalogue (the system tables RDB$*, but RDB$DATABASE, the one-row table statements
// select values from) that the connection's attachment has read so far, from Firebird's monitoring
// tables in a transaction of their own: the driver's catalogue queries and any procedure's.
qint64 catalogueReads(Connection& connection);
// Records of one table (its name as the catalogue has it) that the connection's attachment has read so far.
qint64 tableReads(Connection& connection, const QString& table);

// What the connection's attachment has written so far: the pages written (the database's, each of which
// waits for the disk under its synchronous writes, and the temporary tables', which do not), and the
// records inserted, updated and deleted per table. A commit writes each page its transaction changed.
struct Writes {
    qint64 pages = 0;
    QMap<QString, qint64> records;
};
Writes writesSoFar(Connection& connection);
// One line: the pages written per unit between two readings and the tables' records written per unit.
void printWrites(const Writes& before, const Writes& after, int units, const QString& unit);

// BENCH_SERVER_STEPS (or, with BENCH_SERVER_ONLY set, `defaults` when it is not given): statements
// separated by "|", each timed on the server in one PSQL loop for :i from 1 to `count` (the workers'
// codes) with :mac the month, :n, :a, :b, :c integers and :d a date to select into; one line per statement, in ms
// per worker. Repeating a statement ("A|B|A|B") alternates two ways of doing the same thing.
void timeServerSteps(Connection& connection, int count, const QDate& month, const QStringList& defaults = {});

// One line per figure: the name, milliseconds per unit, and its ratios to the floors per unit.
void printFigure(const QString& name, double ms, int units, const Floors& floors, const QString& unit = "worker");
void printLine(const QString& text);
