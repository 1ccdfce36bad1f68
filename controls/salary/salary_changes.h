#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

class Connection;
class Dataset;

// A worker's cost centre, position, salary, union and shift as kept in `fun`.
struct CargoSalario {
    int funpcc = 0;
    QString functa;
    QString centro;
    int tomtip = 0;
    int funcar = 0;
    QString funcbo;
    QString funcao;
    int mtvalter = 0;
    int funniv = 0;
    int funtab = 0;
    QString nnivel;
    QString nfaixa;
    Money funsal;
    int funsin = 0;
    QString sindic;
    int funtur = 0;
    QString nturno;
};
// The worker's values from a row holding the columns of `fun` by their names.
CargoSalario cargosalariodalinha(const Dataset& linha);

// What a change touches. The salary counts as changed when it differs at four decimals.
struct Alteracao {
    bool centro = false;
    bool cargo = false;
    bool salario = false; // level, band or salary
    bool sindicato = false;
    bool turno = false;
    bool nenhuma() const { return !centro && !cargo && !salario && !sindicato && !turno; }
    // The parts kept in the history (and written with the worker's update).
    bool registrada() const { return centro || cargo || salario; }
};
Alteracao compararcargosalario(const CargoSalario& antigo, const CargoSalario& novo);

struct MotivosAlteracao {
    QString centro;  // motivo1
    QString funcao;  // motivo2
    QString salario; // motivo3
};

// The first check a change fails, as its message and the field to go to; empty when none.
struct RecusaAlteracao {
    QString mensagem;
    QString campo;
    bool vazia() const { return mensagem.isEmpty(); }
};
RecusaAlteracao verificaralteracao(const CargoSalario& antigo, const CargoSalario& novo,
                                   const MotivosAlteracao& motivos);

struct TrabalhadorAlterado {
    int empresa = 0;
    int empregador = 0;
    int codigo = 0;
    QDate competencia;
    QString login;
};
// Writes the change in one transaction: the worker's cost centre, position and salary with one history
// row carrying only the parts that changed; the union and the shift apart, without history. The reasons
// are trimmed; a level of 0 forces the band to 0. The worker's monthly and termination results of the
// competence (items, bases, averages) are deleted in the same transaction, as the question before the
// save announces.
void gravaralteracao(Connection& conexao, const TrabalhadorAlterado& trabalhador, const CargoSalario& antigo,
                     CargoSalario novo, const MotivosAlteracao& motivos);

// Undoes one history row of the competence (its key `tceseq`) and deletes that row alone, in one
// transaction. For each part the row changed: when a later row changed the same part again, the worker
// keeps his value and that later row takes this row's previous values (3,000 -> 3,300 undone before
// 3,300 -> 3,500 leaves 3,000 -> 3,500); otherwise the worker gets back the row's previous cost centre,
// position (with the eSocial reason 0) or salary. Returns the message that stopped it ("" when done): the
// previous cost centre or position to restore no longer exists.
QString desfazeralteracao(Connection& conexao, const TrabalhadorAlterado& trabalhador, int tceseq,
                          int planocentro);
