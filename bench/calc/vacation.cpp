// bench/vacation N: the vacation of N workers, one after the other as the vacation form calculates them
// (30 days from 1 June 2025 of the 2024 period, calcularferias with the vacation routine), beside the
// floors of the rows of cal it writes (kind 3).
#include "bench/calc/bench_support.h"

#include "calc/engine/monthly_data.h"
#include "calc/monthly/calculation_control.h"
#include "calc/vacation/vacation_calculation.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/data/dataset.h"
#include "tests/support/payroll_builders.h"

// Sets up the workers and the session before the clock starts, then takes each worker through the
// same path inside it: his row is loaded into the shared dm2->funcionarios, his type goes into a
// global, his month's data is prepared and committed, and only then is his request calculated. The
// time therefore covers the loading and the commit as well as calcularferias. The floors are
// measured after the loop, outside that time.
int main(int argc, char** argv) {
    return runBenchmark(
        argc, argv,
        [](int n) {
            const QDate month(2025, 6, 1);
            CalcSession s(month, 3);
            workersWithAPendingVacationPeriod(s, n, month);
            printLine(QString("vacation of %1 workers, one by one, June 2025").arg(n));
            s.connect();
            openEstablishmentAndSequence();
            dm->zco.commit();
            int calculated = 0;
            const double ms = millisecondsOf([&] {
                // Relies on the workers being numbered 1 to n in establishment 1.
                for (int cod = 1; cod <= n; ++cod) {
                    Dataset& f = dm2->funcionarios;
                    // The dataset is the same object for every worker, so the previous worker's
                    // query and parameters are cleared first.
                    f.close();
                    f.clearParams();
                    f.setSql(camposfuncionarioferias() +
                             "from fun f left join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and "
                             "d.dmemac=:mac) where f.funemp=1 and f.funcod=:cod");
                    f.setParam("mac", month);
                    f.setParam("cod", cod);
                    f.open();
                    tipotrabalhadorselecionado = int(f.field("funtfu").asInteger());
                    carregardadosmensais(1, cod, month);
                    dm->zco.commit();
                    PedidoDeFerias p;
                    p.empresa = 1;
                    p.funcionario = cod;
                    p.periodo = 1;
                    p.inicioaquisitivo = QDate(2024, 1, 1);
                    p.fimaquisitivo = QDate(2024, 12, 31);
                    p.iniciogozo = month;
                    // Both ends count: 1 June plus 29 days is 30 June, which makes 30 days.
                    p.fimgozo = month.addDays(29);
                    p.fimferiados = p.fimgozo;
                    p.pagamento = pagamentodasferias(month);
                    p.dobro = 0;
                    // A worker not calculated is missing from this count, yet his time stays in ms
                    // and the figure is still given n.
                    if (calcularferias(p).calculado) ++calculated;
                }
            });
            printLine(QString("calculated %1").arg(calculated));
            printFigure("vacation", ms, n, measureFloors(dm->zco, month, "3"));
        },
        100);
}
