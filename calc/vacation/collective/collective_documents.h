#pragma once
#include "calc/vacation/vacation_documents.h"

#include <QDate>

class Dataset;

// The documents of a collective vacation, worker by worker over the selected workers of the collective
// calculation form: the same notice, receipt and sold-days layouts as the individual vacation, filled
// from the enjoyment the collective run calculated.

// The choices of the calculation form the documents read.
struct EscolhasDosDocumentos {
    int imprimirmedias = 1; // 0 "Não Imprimir", 1 "Imprimir"
    int imprimirdata = 0;   // 0 "Imprimir", 1 "Não Imprimir"
    int novoperiodo = 0;    // 0 "SIM", 1 "NÃO"
    bool servidor = false;  // the establishment prints the public-servant documents
};

// The enjoyment the run calculated, by the month of its items: 2 when it is the second enjoyment's month,
// 1 when the first's, 0 when neither.
int gozodacoletiva(const QDate& calmac, const QDate& cfrmac1, const QDate& cfrmac2);

// Fills the captions and texts of the current worker of dm2->funcionarios (his period in dm2->cferias,
// his items in dm2->calculos, the establishment in dm->empresas): the notice's lines into relafe and
// `linhas` on them, `itens` on the receipt's items, dm2->medias on the receipt's averages and, with sold
// days in the enjoyment, `abono` on their items. False when the worker has no calculated enjoyment.
// Throws DatabaseError.
bool prepararcoletiva(ImpressaoDasFerias& impressao, Dataset& linhas, Dataset& itens, Dataset& abono,
                      const EscolhasDosDocumentos& escolhas);

namespace sqldocumentoscoletivos {
QString itensdorecibo();              // :emp, :cod, :mac
QString itensdoabono();               // :emp, :cod, :mac
QString mediasdorecibo(bool abono);   // :emp, :cod, :mac, :ini, :fin
} // namespace sqldocumentoscoletivos
