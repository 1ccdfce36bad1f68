// bench/thirteenth_and_provisions N: the first and the second 13th-salary instalments of N workers
// (November and December 2025) through the calculation form's run over every listed worker
// (calculartodos, kinds 5 and 6), and the provisions of June 2025 of the same workers through the
// provision form's run over the out-of-date workers (gerarprovisoespendentes), each beside the floors of
// the rows it writes (cal of kind 5 and 6, spr).
#include "bench/calc/bench_support.h"

#include "calc/monthly/calculation_control.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "reports/payroll/provisions/provision_generation.h"
#include "tests/support/payroll_builders.h"

namespace {
void instalment(int n, int kind, const QDate& month) {
    CalcSession s(month, kind);
    Month(month).insert(s.db);
    payrollOfWorkers(s.db, n, month);
    s.connect();
    Dataset& list = dm2->funcionarios;
    abrirfuncionarios(list, kind, {}, 1, month);
    const double ms = millisecondsOf([&] { calculartodos(list, kind, false, {}); });
    printFigure(kind == 5 ? "first 13th instalment" : "second 13th instalment", ms, n,
                measureFloors(dm->zco, month, QString::number(kind)));
}
} // namespace

int main(int argc, char** argv) {
    return runBenchmark(
        argc, argv,
        [](int n) {
            printLine(QString("13th salary and provisions of %1 workers").arg(n));
            instalment(n, 5, QDate(2025, 11, 1));
            instalment(n, 6, QDate(2025, 12, 1));
            const QDate month(2025, 6, 1);
            CalcSession s(month);
            Month(month).insert(s.db);
            payrollOfWorkers(s.db, n, month);
            s.connect();
            const ParametrosDaProvisao p = lerparametrosdaprovisao(dm->zco, 1);
            int provisioned = 0;
            const double ms = millisecondsOf([&] { provisioned = gerarprovisoespendentes(dm->zco, p, month); });
            printLine(QString("provisioned %1 workers").arg(provisioned));
            QStringList columns;
            {
                Dataset q(dm->zco);
                q.setSql("select trim(rdb$field_name) as c from rdb$relation_fields where rdb$relation_name = 'SPR' "
                         "order by rdb$field_position");
                q.open();
                for (q.first(); !q.eof(); q.next())
                    columns << q.field("c").asString().toLower();
                dm->zco.endRead();
            }
            printFigure("provisions", ms, n,
                        measureTableFloors(dm->zco, "spr", columns, "spremp = 1 and sprmac = '2025-06-01'", "sprmac"));
        },
        1000);
}
