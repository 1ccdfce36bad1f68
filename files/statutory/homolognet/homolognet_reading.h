#pragma once
#include <QDate>
#include <QString>

class Dataset;

// The establishment's data of the HomologNet screen (identification, address, contact, registration).
void abrirempresadohomolognet(Dataset& empresa, int emp);

// The workers of the establishment who left from `inicio` to `fim` (both included), employees, domestic
// workers and teachers whose account starts with the centre's `conta`, with their termination data and
// the centre's service taker; ordered by establishment, PIS, admission and category.
void abrirfuncionariosdohomolognet(Dataset& funcionarios, int emp, int plano, const QString& conta, const QDate& inicio,
                                   const QDate& fim);

// The calculated items of the worker's termination: kind 1 of the month of `resmcr`.
void abrirverbasdarescisao(Dataset& verbas, int emp, int cod, const QDate& resmcr);
