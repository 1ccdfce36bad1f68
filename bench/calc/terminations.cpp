// bench/terminations N: N official terminations (dismissal without cause, 30 days of indemnified notice,
// last day 20 June 2025) through the termination form's own run (executarrescisao), one worker after the
// other as the form does them, beside the floors of the rows of cal they write (kinds 1 and 4), and the
// records of the pay items (pro) they read, and the processor time they took beside the clock's.
// BENCH_CASH_REGIME=1 puts the establishment under the cash regime of the income tax (the payment date,
// inside the month, joins the termination to the month's other payment). BENCH_ROWS=<file> writes every
// column of the rows the terminations left (cal, basefgts, dfr, fun, dme, auditoria) to the file, sorted,
// to compare two builds' terminations row by row.
#include "bench/calc/bench_support.h"

#include "calc/termination/termination_run.h"
#include "frame/data/dataset.h"
#include "tests/support/payroll_builders.h"

#include <QFile>

int main(int argc, char** argv) {
    return runBenchmark(
        argc, argv,
        [](int n) {
            const QDate month(2025, 6, 1);
            CalcSession s(month, 4);
            Month(month).insert(s.db);
            payrollOfWorkers(s.db, n, month);
            if (qEnvironmentVariable("BENCH_CASH_REGIME") == "1")
                s.db.exec("update emp set emprir = 1 where empcod = 1");
            printLine(QString("%1 terminations in June 2025").arg(n));
            s.connect();
            QList<TrabalhadorEmRescisao> workers;
            {
                Dataset q(dm->zco);
                q.setSql("select f.empreg, f.funcod, f.funtfu, f.funpcc, f.tomtip, f.functa, f.funadm from fun f "
                         "where f.funemp = 1 order by f.funcod");
                q.open();
                for (q.first(); !q.eof(); q.next()) {
                    TrabalhadorEmRescisao t;
                    t.empregador = int(q.field("empreg").asInteger());
                    t.empresa = 1;
                    t.funcionario = int(q.field("funcod").asInteger());
                    t.tipo = int(q.field("funtfu").asInteger());
                    t.centro = int(q.field("funpcc").asInteger());
                    t.tomador = int(q.field("tomtip").asInteger());
                    t.conta = q.field("functa").asString();
                    t.admissao = q.field("funadm").asDate();
                    workers << t;
                }
                dm->zco.endRead();
            }
            RescisaoInformada r;
            r.aviso = QDate(2025, 6, 20);
            r.ultimodia = QDate(2025, 6, 20);
            r.pagamento = QDate(2025, 6, 27);
            r.causa = 1;
            r.indenizados = 30;
            r.motivo = "02";
            r.termo = 2;
            const qint64 payItemsBefore = tableReads(dm->zco, "pro");
            const Writes writesBefore = writesSoFar(dm->zco);
            const ProcessorTime cpuBefore = processorTimeSoFar();
            const double ms = millisecondsOf([&] {
                for (const TrabalhadorEmRescisao& t : workers)
                    executarrescisao(t, r, month, false, false, 1, 4);
            });
            const ProcessorTime cpuAfter = processorTimeSoFar();
            const qint64 payItems = tableReads(dm->zco, "pro") - payItemsBefore;
            const Writes writesAfter = writesSoFar(dm->zco);
            printFigure("terminations", ms, n, measureFloors(dm->zco, month, "1, 4"), "termination");
            const double user = (cpuAfter.userMs - cpuBefore.userMs) / n;
            const double kernel = (cpuAfter.kernelMs - cpuBefore.kernelMs) / n;
            printLine(QString("processor time of the process during the terminations: %1 ms per termination, %2 "
                              "in user and %3 in kernel mode (the rest of the clock's %4 ms waits, mostly for the "
                              "disk)")
                          .arg(user + kernel, 0, 'f', 3)
                          .arg(user, 0, 'f', 3)
                          .arg(kernel, 0, 'f', 3)
                          .arg(ms / n, 0, 'f', 3));
            printLine(QString("pay items (pro) read: %1 per termination").arg(double(payItems) / n, 0, 'f', 0));
            printWrites(writesBefore, writesAfter, n, "termination");
            if (const QString rows = qEnvironmentVariable("BENCH_ROWS"); !rows.isEmpty()) {
                QFile out(rows);
                if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    throw std::runtime_error(("cannot write " + rows).toStdString());
                for (const char* table : {"cal", "basefgts", "dfr", "fun", "dme", "auditoria"})
                    for (const QString& row : s.db.wholeRows(table, "1 = 1"))
                        out.write((QString(table) + "|" + row + "\n").toUtf8());
            }
            timeServerSteps(dm->zco, n, month);
            printLine(QString("each termination commits once: a commit of one row takes %1 ms here")
                          .arg(measureCommit(dm->zco, std::min(n, 200)), 0, 'f', 3));
        },
        1000);
}
