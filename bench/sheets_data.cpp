/*
 * Fills a test database with a month of calculated payroll and gives the benchmarks their memory
 * and time readings. The employer, its calculation sequence, the month and the cost centres go in
 * first, because the worker blocks insert rows and run procedures that build on them. The readings
 * are independent of the database and describe the calling process alone.
 */
#include "bench/sheets_data.h"

#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

void buildCalculatedPayroll(const TempDatabase& db, int workers) {
    cadastrarempregadorcomtabelas2025(db);
    int seq = 0;
    for (int c : {1, 5001, 5002})
        db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
    Month(benchMonth).insert(db);
    db.exec("update emp set emppcc=5, empeco='RUA DAS FLORES, 10' where empcod=1");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 1, '1', 'GERAL', 1)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 2, '1.001', 'PRODUCAO', 2)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 3, '1.002', 'ESCRITORIO', 2)");
    // In blocks of workers, each block one statement and one transaction.
    constexpr int block = 250;
    // With 600 workers the blocks are 1 to 250, 251 to 500 and 501 to 600; min() cuts the last one
    // short.
    for (int first = 1; first <= workers; first += block) {
        const int last = std::min(workers, first + block - 1);
        // The salary depends only on the worker's number, so runs are comparable: worker 1 gets
        // 1518 + (7919 mod 7482) = 1955, and none passes 1518 + 7481 = 8999. Even numbers go to
        // centre 1.001, odd ones to 1.002.
        db.exec(QString("execute block as declare i integer = %1; begin "
                        "while (i <= %2) do begin "
                        "insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat, "
                        "funcpf, funmat, functa) values (1, :i, 1, 'FUNCIONARIO ' || :i, 0, '2020-01-01', "
                        "1518 + mod(:i * 7919, 7482), 0, 1, lpad(:i, 11, '0'), lpad(:i, 6, '0'), "
                        "iif(mod(:i, 2) = 0, '1.001', '1.002')); "
                        "execute procedure sp_dadosdofuncionario (1, :i, '2025-06-01'); "
                        "execute procedure calculonormal (1, :i, '2025-06-01', 1); "
                        "i = i + 1; end end")
                    .arg(first)
                    .arg(last));
        std::fprintf(stderr, "\r  %d de %d trabalhadores calculados", last, workers);
    }
    std::fprintf(stderr, "\n");
}

double peakMemoryMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives ru_maxrss in kilobytes, so one division yields MB.
    return double(u.ru_maxrss) / 1024.0;
}

double currentMemoryMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The second field of statm is the resident size in pages; a failed read counts as 0.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapInUseMb() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double nowSeconds() {
    // The clock's starting point is arbitrary, so only differences between two calls mean
    // something.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
