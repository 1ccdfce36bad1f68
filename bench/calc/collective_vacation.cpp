// bench/collective_vacation N: a collective vacation of N workers (30 days from 1 June 2025 of the
// pending 2024 period) through the collective form's selection of every candidate and its run
// (calcularcoletivas with the vacation routine), beside the floors of the rows of cal it writes (kind 3), and
// the processor time the run took beside the clock's.
#include "bench/calc/bench_support.h"

#include "calc/vacation/collective/collective_vacation.h"
#include "calc/vacation/vacation_routine.h"
#include "frame/data/dataset.h"
#include "tests/support/payroll_builders.h"

int main(int argc, char** argv) {
    return runBenchmark(
        argc, argv,
        [](int n) {
            const QDate month(2025, 6, 1);
            CalcSession s(month, 3);
            workersWithAPendingVacationPeriod(s, n, month);
            printLine(QString("collective vacation of %1 workers, June 2025").arg(n));
            s.connect();
            openEstablishmentAndSequence();
            Dataset candidates(dm->zco);
            int selected = 0;
            const double selection = millisecondsOf([&] {
                abrircandidatos(candidates, 1, month, "");
                selected = selecionartodos(candidates, 1, month);
            });
            printLine(QString("selection of %1 workers: %2 ms").arg(selected).arg(selection, 0, 'f', 0));
            OpcoesDaColetiva o;
            o.inicio = month;
            o.fim = month.addDays(29);
            o.fimretorno = o.fim;
            o.pagamento = QDate(2025, 5, 30);
            ResultadoDaColetiva result;
            // The vacation routine (calc_ferias, one call per worker) timed apart from the run's other steps.
            double routine = 0;
            const ProcessorTime cpuBefore = processorTimeSoFar();
            const double ms = millisecondsOf([&] {
                abrirselecionados();
                result = calcularcoletivas(o, [&](const EntradasDasFerias& e) {
                    routine += millisecondsOf([&] { mediasdeferias(e); });
                });
            });
            const ProcessorTime cpuAfter = processorTimeSoFar();
            printLine(QString("calculated %1, skipped %2, log lines %3").arg(result.calculados).arg(result.ignorados).arg(result.linhas));
            printFigure("collective vacation", ms, n, measureFloors(dm->zco, month, "3"));
            printLine(QString("of which the vacation routine (calc_ferias): %1 ms per worker, the run's other steps %2 ms")
                          .arg(routine / n, 0, 'f', 3)
                          .arg((ms - routine) / n, 0, 'f', 3));
            // The processor time does not wait for the disk nor for the other processes of a busy machine.
            printLine(QString("processor time of the process during the run: %1 ms per worker, %2 in user and %3 in "
                              "kernel mode")
                          .arg((cpuAfter.userMs + cpuAfter.kernelMs - cpuBefore.userMs - cpuBefore.kernelMs) / n, 0,
                               'f', 3)
                          .arg((cpuAfter.userMs - cpuBefore.userMs) / n, 0, 'f', 3)
                          .arg((cpuAfter.kernelMs - cpuBefore.kernelMs) / n, 0, 'f', 3));
            timeServerSteps(dm->zco, n, month);
            printLine(QString("the run commits once, with a savepoint per worker; a commit of one row takes %1 ms here")
                          .arg(measureCommit(dm->zco, std::min(n, 200)), 0, 'f', 3));
        },
        1000);
}
