#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QString>
#include <QStringList>

class Connection;

// The cost-centre account editor's rules: the account code under the plan's mask, the proposal of the
// next code, the checks of a service taker's data and the write of table pcc.

// The outcome of the account field's check: a refusal (the first one found), or the level the code
// reaches and the ancestor accounts it requires, one per level from 2, in level order.
struct ContaVerificada {
    Refusal recusa;
    int nivel = 0;
    QStringList ancestrais;
};

// The check of the code typed under the mask, without the database (steps up to the walk of the
// positions): empty, a level-1 account other than "1", longer than the mask, a position where the mask
// has "." or "9" and the code has not.
ContaVerificada verificarformatodaconta(const QString& mascara, const QString& digitado);
// The whole check on leaving the field: the format, every ancestor present in the plan and, for a new
// account, the code not taken yet.
ContaVerificada verificarconta(Connection& conexao, int plano, const QString& mascara, const QString& digitado,
                               bool nova);

// The next sibling of the account: its digits as a number plus 1, written back with the mask's dots
// (with 9.999.999, 1.001 gives 1.002 and 1.001.004 gives 1.001.005).
QString propostadeconta(const QString& contaanterior, const QString& mascara);

// The plan's mask and number of levels.
struct PlanoDaConta {
    QString mascara;
    int niveis = 1;
};
PlanoDaConta lerplano(Connection& conexao, int plano);
// A new account's number from the plan's generator.
int novaconta(Connection& conexao, int plano);

// An account as the editor writes it.
struct Conta {
    int plano = 0;
    int pcccod = 0;
    QString pcccta, pccnom;
    int tomtip = 0, tomcad = 0;
    QString tommat, tomgps, tomcte, tomcfp, tomcnf;
    Money tompte, tomrat, tomfap;
    QString tomcep, tomcmu, tplograd, tomend, tomnum, tomcpl, tombai, tomcid, tomest;
    QString tomddd, tomfon, tomram, tomddd2, tomfon2, tomram2;
    QString sfpnom, relnom;
};

// The editor's fields (the street type's description only shown).
const RecordFields& camposconta();
Conta contadosvalores(const RecordValues& valores);
RecordValues valoresdaconta(const Conta& conta);

// The checks of the save up to the question, in order (the first refusal stops it); on the way the
// codes lose their blanks, an empty GPS, third-parties or FPAS code of a taker takes the current
// establishment's (`empresa`), FAP is zeroed for the kinds other than 3 and 4, and a municipality fills
// the city (20 characters) and the state.
Refusal prepararconta(Connection& conexao, Conta& conta, int niveldomodelo, int empresa);
// What is emptied before writing: the taker's data of an account above the last level and of a new
// plain cost centre.
void limparconta(Conta& conta, int niveldomodelo, bool nova);
// The kind stays as stored when the account exists, is of the last level (`niveiscentro`), changes
// kind and a worker's monthly row of the plan uses it; true when it was kept (the form says so).
bool manterotipo(Connection& conexao, Conta& conta, int niveiscentro);
// Writes the account: the names, street, district, city and state in US-ASCII. A new one (`lido` empty)
// is inserted; an existing one is updated where it still holds what the editor read.
void gravarconta(Connection& conexao, const Conta& conta, const LoadedRecord& lido);
// The account row with its street type's description (nomelogr), for the editor.
QString sqlconta();

inline const QString kTipoMantido =
    "Localizado Cadastro Com Tipo Sefip ou Tipo Lotação Anterior\n\n" "O Tipo (Sefip) Não Será Alterado";
