#pragma once
#include <QDate>
#include <QList>
#include <QString>

class Connection;
class Dataset;

// "Tipo de Rescisão": which payment date puts a worker in the period.
enum class TipoDeRescisaoGrrf { Normal = 0, Complementar = 1, Todas = 2 };

// The establishment's data of the guide, with `tiporesp` 1 when the responsible's registration has 14
// characters, else 2.
void abrirempresadagrrf(Dataset& empresa, int emp);

// The terminated workers of the centre (account starting with `conta`) whose termination was paid in the
// period: cause 1 of a category other than 7, or causes 6, 7 and 8; `opcao` "NÃO" for a worker left out in
// `fsn`, else "SIM". Ordered by establishment, PIS, admission and category.
void abrirfuncionariosdagrrf(Dataset& funcionarios, int emp, int plano, const QString& conta, const QDate& inicio,
                             const QDate& fim, TipoDeRescisaoGrrf tipo);

// The month and kind of the FGTS items shown for a worker: the complementary termination's (kind 7 of the
// month of `resmrc`) for "COMPLEMENTAR", and for "TODAS" when it was paid in the period; else the normal
// one's (kind 1 of the month of `resmcr`).
struct VerbasDaGrrf {
    QDate mes;
    int tipo = 1;
};
VerbasDaGrrf verbasdagrrf(TipoDeRescisaoGrrf tipo, const QDate& resmcr, const QDate& resmrc, const QDate& resprc,
                          const QDate& inicio, const QDate& fim);
// The worker's FGTS items of the guide (4031 to 4035, 4041 to 4045, 5010, 5026, 9047, 9990 to 9998).
void abrirverbasdagrrf(Dataset& verbas, int emp, int cod, const VerbasDaGrrf& v);

// A worker's option in `fsn` (1 in the file, 0 left out), kept for the connection until the screen empties
// the table. One write.
void gravaropcaogrrf(Connection& conexao, int emp, const QList<int>& cods, int opcao);
// Empties the connection's options.
void limparopcoesgrrf(Connection& conexao);
