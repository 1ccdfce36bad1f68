#pragma once
#include <QDate>
#include <QString>

#include <optional>

class Dataset;

// The automatic financial record: a month before the competence recalculated by the monthly calculation
// (calculonormal). The month first needs its legal tables, indices and shifts, copied from the saved
// competence when missing; then the workbench lists the establishments and workers of the record and
// calculates one or all of them, and undoes or prepares the month. None of these routines commits: the
// forms run each action in one write transaction, and a DatabaseError reaches them.

// The month's tables the preparation checks and copies from the saved competence.
enum class TabelaDoMes { Inss, Irf, Indices, Turnos, Salarios };
bool tabeladomesexiste(TabelaDoMes tabela, const QDate& mes);
// The rows of the saved competence copied into the month in one statement.
void copiartabeladomes(TabelaDoMes tabela, const QDate& mes, const QDate& competenciasalva);
// The wait window's text while it copies.
QString textodacopia(TabelaDoMes tabela);
// The main-menu item of the table's registry.
QString registrodatabela(TabelaDoMes tabela);

// The first gap of the month, in the order INSS, income tax, indices, shifts, shifts without their
// monthly journey; the question asked and the table whose operation fills it.
struct LacunaDoMes {
    TabelaDoMes tabela;
    QString pergunta;
};
std::optional<LacunaDoMes> primeiralacuna(const QDate& mes);

// The kind of calculation of the preparation's "Cálculo" list.
int especiedaselecao(int indice);
// The workbench's caption for a kind.
QString legendadaficha(int especie);

// The establishments of the record for the user and kind (dm->empresas), the workers of one of them
// with the month's data (cta: the chosen cost centre's account, empty for none), their items.
QString sqlempresasdaficha(int especie, bool supervisor);
void abrirempresasdaficha(Dataset& empresas, int especie, const QDate& mes);
QString sqlfuncionariosdaficha(int especie, bool comcentro);
void abrirfuncionariosdaficha(Dataset& funcionarios, int empresa, int especie, const QDate& mes, const QString& cta);
QString sqlitensdaficha(); // :emp, :cod, :mac, :esp

// The checks before a worker of the record is calculated. The month's data is refreshed when it is
// missing or incomplete; a worker in dismissal (condition above 82, or 82 leaving in the month and
// admitted after it) is not calculated; a transferred worker (condition 8) loses his items of the kind
// calculated first.
enum class VerificacaoDaFicha { Passa, Desligamento };
VerificacaoDaFicha verificacaodaficha(int funcionario, int especie, const QDate& mes);

// Every listed worker: the establishment's items of the kind deleted first (apagarcalculos, for the
// chosen cost centre), then each worker that passes the checks calculated; kind 2 without `admitidos`
// skips the workers admitted on or after the month's first day. Returns how many were calculated.
int calculartodosdaficha(Dataset& funcionarios, int especie, const QDate& mes, bool admitidos, int codpcc,
                         const QString& ctapcc);

// The month of a worker in dismissal rebuilt: his items and bases of the monthly calculation deleted,
// then written from his typed entries (dadigitacao) or copied from his termination (kind 4).
bool temdigitacaomensal(int funcionario, const QDate& mes);
void reconstruirdesligamento(int funcionario, const QDate& mes, bool dadigitacao);

// Whether a worker's condition keeps his result from the deletions over all: above 82, or 82 with the
// dismissal in the month or later.
bool desligamentoimpedeexclusao(int funcon, const QDate& resafa, const QDate& mes);
// The selected worker's result of the kind (kind 2 takes the monthly calculation too) with its bases.
void excluircalculodaficha(int funcionario, int especie, const QDate& mes);
// Every listed worker's result of the kind and the bases of that kind only.
void excluirtodososcalculosdaficha(Dataset& funcionarios, int especie, const QDate& mes);
// The selected worker's instalment (kind 5 takes the second): false, and nothing deleted, when the
// instalment was recorded in an earlier month of the year.
bool excluirparceladaficha(int funcionario, int especie, const QDate& mes);
void excluirtodasasparcelasdaficha(Dataset& funcionarios, int especie, const QDate& mes);
// The month's data created for the establishment's workers who have none: a copy of the previous
// month's row (sp_tabeladme) or of the registry (sp_dadosdofuncionario). Returns how many.
int criardadosdomes(const QDate& mes);
// The calculated items (up to 9002) of the worker, or of every listed worker, turned into typed entries
// where none exists; an item 9002 becomes an entry of the advance's item 98, which is then calculated.
void lancamentosdoscalculos(Dataset& funcionarios, bool todos, const QDate& mes);

namespace sqlautomatica {
QString existe(TabelaDoMes tabela); // :mac (and :emp)
QString copia(TabelaDoMes tabela);  // :meseano, :mac (and :emp)
QString semjornada();               // :emp, :mac
QString verificacao();              // :emp, :cod, :mac
QString tabeladme();                // sp_tabeladme with its 64 parameters
QString anterior();                 // :emp, :cod, :mac -> the previous month's row
QString semdados();                 // :emp, :mac, :fin
} // namespace sqlautomatica
