#pragma once
#include <QDate>
#include <QString>

class TempDatabase;

// The payroll the report benchmarks print: employer 1 and its establishment 1 with the 2025 tables
// (tests/support/payroll_fixtures.h), the cost-centre plan 5 ("1" GERAL above "1.001" PRODUCAO and "1.002"
// ESCRITORIO), and `workers` monthly employees split between the two centres, each with his month's data
// and his June 2025 payroll calculated by the database's own procedures (sp_dadosdofuncionario and
// calculonormal over the sequence salary, INSS and income tax), salaries spread from 1,518.00 to 9,000.00.
inline const QDate benchMonth{2025, 6, 1};
void buildCalculatedPayroll(const TempDatabase& db, int workers);

// The process's peak resident memory so far, in MB.
double peakMemoryMb();
// The process's resident memory now, and the heap's bytes in use, in MB.
double currentMemoryMb();
double heapInUseMb();
// Seconds of the steady clock.
double nowSeconds();
