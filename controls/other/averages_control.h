#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QString>

class Dataset;

// The averages control's rules: the centres and workers it lists, the calls that have the database
// compute a worker's averages (mediamensal) and the averages it then shows.

namespace sqlmedias {
QString centros();      // :pcc the plan, :emp, :adm the competence's last day, :niv
QString funcionarios(); // :emp, :cta the centre's account
QString periodos();     // :emp, :cod: the open acquisition periods
QString calcular();     // the twelve parameters of mediamensal
QString medias();       // :emp, :cod, :mac
} // namespace sqlmedias

void abrircentrosdasmedias(Dataset& centro, int plano, int empresa, const QDate& competencia, int nivel);
void abrirfuncionariosdasmedias(Dataset& funcionarios, int empresa, const QString& pcccta);

// The hourly salary passed on: the salary itself for an hourly worker (funpag not 0), else the salary
// divided by 220; four decimals, ties to even.
Money salariohora(Money funsal, int funpag);

// One call of mediamensal.
struct ChamadaDaMedia {
    int emp = 0, cod = 0;
    QDate mac, adm;
    int mme = 0, ftr = 0, prv = 0;
    Money sph;
    QDate ini, fin;
    int esp = 0, exc = 0;
};

// The calls for the current worker of `funcionarios` (the worker list's row): one per open period, in the
// order the database gives them (esp 1, exc 1, 2, ...), then one for the 13th salary (esp 2, exc 1, the
// competence as both dates). A worker without a union passes mme 0. Reads the periods; throws DatabaseError.
QList<ChamadaDaMedia> chamadasdasmedias(const Dataset& funcionarios, int empresa, const QDate& competencia);

// Runs the calls in one write and commits (a failure rolls back and is thrown on), then opens `medias` on
// the rows they left for the worker and competence.
void atualizarmedias(const Dataset& funcionarios, Dataset& medias, int empresa, const QDate& competencia);

// The averages report: per centre, its workers with their averages rows and sums, and after each centre the
// sums of everything printed since the report began ("Total Geral").
struct LinhaDaMedia {
    QString origem;
    QDate inicio, final;
    int divisor = 0;
    Money horas, valor, repete, total;
};
struct FuncionarioDasMedias {
    QString funnom;
    QList<LinhaDaMedia> linhas;
    Money horas, valor, repete, total; // the worker's "Total"
};
struct CentroDasMedias {
    QString pccnom;
    QList<FuncionarioDasMedias> funcionarios;
    Money horas, valor, repete, total; // "Total Geral" printed after the centre
};
enum class EscopoDasMedias { Todos, CentroSelecionado, FuncionarioSelecionado };
// Walks the centres (all, or the current one) and their workers (all, or the current one), refreshing each
// worker's averages as the screen does (atualizarmedias), and sums them. Throws on a failed refresh.
QList<CentroDasMedias> montarrelatoriomedias(Dataset& centro, Dataset& funcionarios, Dataset& medias,
                                             EscopoDasMedias escopo, int empresa, const QDate& competencia);
