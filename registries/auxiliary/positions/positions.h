#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// The employer's positions (table car), functions (fnc) and public careers (cpub), whose codes come from
// one generator (GEN_CARGOS_ID), and the PPP data of a position: its activities, its exams in an
// establishment (efu) and its risk factors (carppp). The writes run in the caller's WriteTransaction.

// The three pages of the registry: 0 positions, 1 functions, 2 careers.
enum class TipoDoCargo { Cargo = 0, Funcao = 1, Carreira = 2 };

// The list of the page (:emp), with the columns carcod, carcbo, carnom (and the page's others).
QString sqlcargos(TipoDoCargo tipo);

// One row of any page as its editor types it.
struct Cargo {
    int codigo = 0; // 0: a new row
    QString cbo;
    QString nome;
    int quantidade = 0;                            // positions
    int spuacu = 0, spucnt = 0, spuded = 0;        // positions
    int spusit = 0;                                // positions and careers
    QString spulei;                                // positions and careers
    QDate spudle;                                  // positions and careers; invalid: null
};

QStringList textosdaacumulacao();
QStringList textosdacontagem();
QStringList textosdadedicacao();
QStringList textosdasituacao();

// The required fields, in order: the CBO (field "carcbo") and the name ("carnom").
Refusals verificarcargo(const Cargo& cargo);
// True when table cbo has the code.
bool cboexiste(Connection& conexao, const QString& cbo);
// The row of the list (sqlcargos, which reads functions and careers under the names of positions) as a
// change starts from it: each stored column of the kind's table as read.
LoadedRecord cargolido(TipoDoCargo tipo, const Dataset& linha);
// Writes the row of the page and returns its code (a new one from GEN_CARGOS_ID). A row read before
// (`lido`, by cargolido) gets only the fields typed differently, and only over the row as read
// (RowChanged when another user changed or deleted it meanwhile: nothing written).
int gravarcargo(Connection& conexao, int empregador, TipoDoCargo tipo, const Cargo& cargo, const LoadedRecord& lido = {});

// True when a worker of the employer in a condition up to 83 holds the position.
bool cargocomfuncionarioativo(Connection& conexao, int empregador, int cargo);
// Marks the position deleted (ativo 9).
void excluircargo(Connection& conexao, int empregador, int cargo);

// The activity description of a position.
QString descricaodasatividades(Connection& conexao, int empregador, int cargo);
void gravardescricaodasatividades(Connection& conexao, int empregador, int cargo, const QString& texto);

// The exams of a position in an establishment: linked with their description; unlinked one by one or all.
void vincularexame(Connection& conexao, int estabelecimento, int cargo, int exame, const QString& descricao);
bool examevinculado(Connection& conexao, int estabelecimento, int cargo, int exame);
void desvincularexame(Connection& conexao, int estabelecimento, int cargo, int exame);
void desvinculartodososexames(Connection& conexao, int estabelecimento, int cargo);
// Links every exam not yet linked; returns how many were linked.
int vinculartodososexames(Connection& conexao, int estabelecimento, int cargo);

// A risk factor of a position as the editor types it.
struct FatorDeRisco {
    int carseq = 0; // 0: a new row (GEN_ULTIMOFUN_ID)
    QString codfat;
    int rfrtip = 0;
    QString descr1, descr2, descr3, descr4;
    QString rfrico, tecmed;
    int criava = 0, utiepi = 1;
    QString rfrcep;
    int rfrepi = 0, tomepc = 0, rfrepc = 0;
    int medpro = 1, cndfun = 1, przval = 1, pertrc = 1, higien = 1;
    QString rfrtut;
};
// The descriptions of a factor code from the catalogue fra: the group's (level 1, which also gives the
// kind of risk), and those of levels 2 to 4 whose code occurs inside the chosen one.
void preencherdescricoes(Connection& conexao, FatorDeRisco& fator);
// A factor chosen in the search: a level-1 row is a group and is refused.
Refusals verificarfatorescolhido(int nivel);
// The save's checks (code, catalogue, level), after an empty intensity and certificate became "NA".
Refusals verificarfatordocargo(Connection& conexao, FatorDeRisco& fator);
// The stored columns a save of a factor read before compares and writes.
const RecordFields& camposfatordocargo();
// Writes the factor (a new sequence for a new one) and returns its sequence. A factor read before
// (`lido`, from camposfatordocargo()) gets only the fields typed differently, and only over the row as
// read (RowChanged when another user changed or deleted it meanwhile: nothing written).
int gravarfatordocargo(Connection& conexao, int empregador, int cargo, FatorDeRisco fator, const LoadedRecord& lido = {});
void excluirfatordocargo(Connection& conexao, int empregador, int cargo, int sequencia);
