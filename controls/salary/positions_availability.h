#pragma once
#include <QString>

class Connection;
class Dataset;

// The positions planned and occupied in the competence. Occupied: the month's snapshots (`dme`) of the
// establishment with the position, condition up to 83, kinds 0, 7 or 8 and funafp 1; `saldo` is occupied
// minus planned (negative: vacancies).

// The positions of a cost centre (:emp establishment, :mac competence, :pcc the centre's code).
QString sqlcargosdocentro();
// The employer's positions (:empreg employer, :emp establishment, :mac competence).
QString sqlcargosnormal();

// Adds the position to the centre with quantity 0 unless it is there; one transaction.
void inserircargonocentro(Connection& conexao, int empresa, int centro, const QString& conta,
                          const QString& nome, int cargo, const QString& descricao);
// Adds every position of the employer that the centre lacks (one statement, no commit of its own).
void inserirtodososcargos(Connection& conexao, int empresa, int empregador, int centro, const QString& conta,
                          const QString& nome);
// Every position for every centre of the list (the centres at the plan's last level), committed once.
void inserircargosparatodososcentros(Connection& conexao, int empresa, int empregador, Dataset& centros);
// Removes one position of a centre (cargo > 0), all of a centre (cargo 0) or, with centro 0, all of the
// establishment; one transaction.
void excluircargosdocentro(Connection& conexao, int empresa, int centro, int cargo);
// The planned quantity of a centre's position, or (centro 0) of the employer's position.
void gravarquantidadecargo(Connection& conexao, int empresa, int empregador, int centro, int cargo, int quantidade);

// The totals of the "NORMAL" report, added per printed line and printed with four digits ("0012").
struct TotaisCargos {
    qint64 disponivel = 0;
    qint64 preenchido = 0;
    qint64 resultado = 0;
    void somar(qint64 carqcd, qint64 qtde, qint64 saldo) {
        disponivel += carqcd;
        preenchido += qtde;
        resultado += saldo;
    }
    QString texto(qint64 valor) const;
};
