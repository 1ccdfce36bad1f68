#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// The worker's alimony beneficiaries (table fpa, one row per worker) and the pay items on which a
// beneficiary's pension is computed when its base is "VERBAS DEFINIDAS" (table dpa). The writes leave
// the commit to the caller.

inline constexpr int kBasesDaPensao = 4;
inline const QStringList kBasesDeCalculo = {"SALÁRIO MINIMO", "SALÁRIO DO MÊS", "VERBAS C/ INSS", "VERBAS DEFINIDAS"};
inline const QStringList kAbatimentos = {"INSS - IRF", "SEM DESCONTOS"};
inline constexpr int kVerbasDefinidas = 3;

// The pay item of beneficiary 1, 2, 3 or 4: 5010, 5044, 5045, 5046.
int verbadapensao(int grupo);

// One beneficiary as its group on the form shows it.
struct Beneficiario {
    int grupo = 1;        // 1 to 3 on the form (4 kept by the table)
    Money percentual;     // funpen
    int base = 0;         // funbpe
    int abatimento = 0;   // funape
    QString nome;         // funndp
    QString processo;     // funprp
    int banco = 0;        // funbap: bancod of the chosen bank, 0 none
    int numerobanco = 0;  // funnba
    QString nomebanco;    // funnbp
    QString agencia;      // funagp
    QString nomeagencia;  // funnap
    QString conta;        // funccp
    QString cpf;          // funcpf
    QDate nascimento;     // funnct (invalid: null)
    QStringList dependentes; // benef<g>1 to benef<g>4
};

// The columns of group g after the key, in the save's order ("funpen2, funbpe2, ...").
QStringList colunasdogrupo(int grupo);
// "select * from fpa where fpaemp=:emp and fpacod=:cod ".
QString sqlpensao();
// The save of one group: only its columns, fpamac and the key (update or insert, matching the key).
QString sqlgravarpensao(int grupo);

// The checks of a group's save, in order: a bank without account; a name without birth date.
Refusals verificarbeneficiario(const Beneficiario& b);
// funsit of the group: 1 for a percentage above 0.
int situacaodapensao(const Money& percentual);
// The stored columns of group g as its save writes them (what the form reads of each group).
RecordFields camposdapensao(int grupo);
// Writes the group (fpamac the competence); the other groups keep their stored values. A group read
// before (`lido`, from camposdapensao()) gets only the fields typed differently, and only over its
// columns as read (RowChanged when another user changed them or removed the row: nothing written).
void gravarbeneficiario(Connection& conexao, int empresa, int funcod, const QDate& competencia,
                        const Beneficiario& b, const LoadedRecord& lido = {});

// Why the pay items of group g cannot be opened (empty when they can): the stored row decides, not
// the screen.
QString recusaverbasdapensao(Connection& conexao, int empresa, int funcod, int grupo);

// --- The pay items of a beneficiary (dpa) ---

// "select * from dpa where dpaemp=:emp and dpacod=:cod and dpaseq=:seq order by dpapro ".
QString sqlverbasdapensao();
// Why a typed pay-item code is refused before its look-up: above 9000 an internal code.
QString recusacodigodaverba(int procod);
// The pay item's name (pro of the employer); empty when it does not exist.
bool nomedaverba(Connection& conexao, int empregador, int procod, QString& nome);
// Writes one pay item of the beneficiary `verba` (update or insert matching the key).
void gravarverbadapensao(Connection& conexao, int empresa, int funcod, int verba, const QDate& competencia,
                         int procod, const QString& nome);
void excluirverbadapensao(Connection& conexao, int empresa, int funcod, int verba, int procod);
// Writes every pay item of the employer up to 9002 with an INSS or income-tax incidence (proiap, proidt,
// proidr) for the beneficiary, in code order; returns how many.
int inserirtodascominss(Connection& conexao, int empregador, int empresa, int funcod, int verba,
                        const QDate& competencia);
