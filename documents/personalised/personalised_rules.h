#pragma once
#include "documents/admission/admission_rules.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class Connection;
class Dataset;

// The rules of the personalised printing, apart from its form: the user's own models of a storage folder
// filled with the document variables of the registry's current values of each worker.

// The options of the form "  IMPRESSÃO PERSONALIZADA" as it shows them.
struct OpcoesPersonalizadas {
    int selecao = 0;  // funtfu 0 to 8; 9 every kind
    int opcao = 0;    // 0 ATIVOS, 1 EM FÉRIAS, 2 AFASTADOS, 3 EM DESLIGAMENTO, 4 DESLIGADOS, 5 ADMITIDOS,
                      // 6 ADMITIDOS/DEMITIDOS, 7 TODOS
    QDate outrodia;   // trdia, trdma
    QDate outradata;  // troda
    QDate competencia;
};

// The worker statement of the options on the registry's current values, restricted to the cost-centre
// account `pcccta` when it is not empty, ordered by name and on its first row. Throws DatabaseError.
void abrirfuncionariospersonalizados(Dataset& funcionarios, const OpcoesPersonalizadas& o, int empresa,
                                     const QString& pcccta = {});

// The file names (no folder) of the storage folder's files ending in "." + `extensao`, whatever the case
// of either, in name order; folders are left out.
QStringList buscararquivosdomodelo(const QString& pasta, const QString& extensao);

// The title of the "MODELO 2" print: the file name up to its first ".".
QString titulodomodelopersonalizado(const QString& arquivo);

// The document variables of the worker on the current row of `funcionarios`, through the documents' one
// fill: his current position and centre, no notice count (30 days, no text of notice). Throws
// DatabaseError.
DadosContrato lerdadospersonalizados(Connection& conexao, const Dataset& funcionarios,
                                     const EmpresaDoDocumento& empresa, const OpcoesPersonalizadas& o,
                                     int empresaatual, int empregador, int plano);

// The rich-text model at `caminho` filled with `dados`. A file that cannot be read throws RtfError.
QByteArray modelopersonalizado(const QString& caminho, const DadosContrato& dados);
