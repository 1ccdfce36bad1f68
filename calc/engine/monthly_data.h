#pragma once
#include <QDate>
#include <QString>

class Dataset;

// The worker's monthly data of one month: the database refreshes the worker's row of dme from the
// registries (sp_dadosdofuncionario), then dm2->dados is opened on that row. A worker without a row
// (no such worker) leaves dm2->dados open and empty. Throws DatabaseError; the caller owns the
// transaction.
void carregardadosmensais(int empresa, int funcionario, const QDate& mes);
// Its two steps: the row refreshed, and dm2->dados opened on it.
void atualizardadosmensais(int empresa, int funcionario, const QDate& mes);
void abrirdadosmensais(int empresa, int funcionario, const QDate& mes);

// The statements of carregardadosmensais, for it and for the tests.
namespace sqlmensais {
QString atualizardados(); // :emp, :cod, :mac
QString dadosdomes();     // :emp, :cod, :mac -> the month's row of dme
} // namespace sqlmensais
