// bench/payroll N: the monthly payroll of N workers through the calculation form's own run over every
// listed worker (calculartodos), first calculation and recalculation, each beside its floors, and the
// catalogue reads of the program's connection per worker during the recalculation.
#include "bench/calc/bench_support.h"

#include "calc/monthly/calculation_control.h"
#include "tests/support/payroll_builders.h"

#include <stdexcept>

namespace {
// What of a run's clock the process spent on the processor (the embedded database's threads with it)
// and what it waited for, and the pages and records the run wrote per worker: a commit writes every page
// its transaction changed, each waiting for the disk.
void printProcessorAndWrites(const QString& name, const ProcessorTime& cpuBefore, const ProcessorTime& cpuAfter,
                             const Writes& writesBefore, double ms, int n) {
    const Writes writesAfter = writesSoFar(dm->zco);
    const double user = (cpuAfter.userMs - cpuBefore.userMs) / n;
    const double kernel = (cpuAfter.kernelMs - cpuBefore.kernelMs) / n;
    printLine(QString("%1: processor time of the process %2 ms per worker, %3 in user and %4 in kernel mode "
                      "(of the clock's %5 ms)")
                  .arg(name)
                  .arg(user + kernel, 0, 'f', 3)
                  .arg(user, 0, 'f', 3)
                  .arg(kernel, 0, 'f', 3)
                  .arg(ms / n, 0, 'f', 3));
    printWrites(writesBefore, writesAfter, n, "worker");
}
} // namespace

int main(int argc, char** argv) {
    return runBenchmark(
        argc, argv,
        [](int n) {
            const QDate month(2025, 6, 1);
            CalcSession s(month);
            Month(month).insert(s.db);
            const double setup = millisecondsOf([&] { payrollOfWorkers(s.db, n, month); });
            printLine(QString("payroll of %1 workers, June 2025 (set up in %2 ms)").arg(n).arg(setup, 0, 'f', 0));
            s.connect();
            Dataset& list = dm2->funcionarios;
            abrirfuncionarios(list, 1, {}, 1, month);
            if (list.recordCount() != n) throw std::runtime_error("the list does not hold every worker");
            Writes writesBefore = writesSoFar(dm->zco);
            ProcessorTime cpuBefore = processorTimeSoFar();
            const double first = millisecondsOf([&] { calculartodos(list, 1, false, {}); });
            printProcessorAndWrites("first calculation", cpuBefore, processorTimeSoFar(), writesBefore, first, n);
            const Floors floors = measureFloors(dm->zco, month, "1");
            printFigure("first calculation", first, n, floors);
            // The monitoring query's own reads, counted once between two readings with nothing between.
            const qint64 start = catalogueReads(dm->zco);
            const qint64 idle = catalogueReads(dm->zco) - start;
            // The readings of the pages written stay outside the catalogue's count (they read it).
            writesBefore = writesSoFar(dm->zco);
            const qint64 before = catalogueReads(dm->zco);
            cpuBefore = processorTimeSoFar();
            const double again = millisecondsOf([&] { calculartodos(list, 1, false, {}); });
            const ProcessorTime cpuAfter = processorTimeSoFar();
            const qint64 reads = catalogueReads(dm->zco) - before - idle;
            printProcessorAndWrites("recalculation", cpuBefore, cpuAfter, writesBefore, again, n);
            printFigure("recalculation", again, n, measureFloors(dm->zco, month, "1"));
            // A single rule of the calculation, for example, timed on the server (BENCH_SERVER_STEPS).
            timeServerSteps(dm->zco, n, month,
                            {"execute procedure sp_exclusaoindividual (1, :i, :mac, 1)",
                             "execute procedure sp_dadosdofuncionario (1, :i, :mac)",
                             "execute procedure calculonormal (1, :i, :mac, 1)"});
            printLine(QString("catalogue (RDB$) records read by the program's connection during the "
                              "recalculation: %1 (%2 per worker)")
                          .arg(reads)
                          .arg(double(reads) / n, 0, 'f', 2));
        },
        1000);
}
