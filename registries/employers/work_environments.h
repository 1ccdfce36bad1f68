#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// The employer's work environments (table amb) and the risk factors of each (table framb): statements,
// checks and writes. The writes leave the commit to the caller.

enum TipoInscricaoAmbiente { AmbienteCnpj = 0, AmbienteCaepf = 1 };

struct Ambiente {
    int codamb = 0; // 0: a new environment
    QString dscamb;
    int localamb = 0;
    int tpinsc = AmbienteCnpj;
    QString nrinsc;
};

struct FatorDoAmbiente {
    int codamb = 0;
    int seqamb = 0; // 0: a new factor
    QString codfatris;
    QString descricao;
};

namespace campoambiente {
inline const QString dscamb = QStringLiteral("dscamb");
inline const QString nrinsc = QStringLiteral("nrinsc");
inline const QString descricao = QStringLiteral("descricao");
} // namespace campoambiente

QStringList textosdolocal();
QStringList textosdainscricao();

QString sqlambientes(); // :emp
QString sqlfatores();   // :emp, :amb

// The first check that fails, or none.
std::optional<Refusal> verificarambiente(const Ambiente& ambiente);
std::optional<Refusal> verificarfator(const FatorDoAmbiente& fator);

// The fields of the environment's box and of the factor's box: what they show, read and write
// (the factor's description only shown, its code kept in a hidden field).
const RecordFields& camposambiente();
const RecordFields& camposfator();

// Write and return the code (environments and factors both numbered by GEN_AMBCOD_ID). A new one
// (code 0) is inserted from its field table; a saved one is written as the box read it (`lido`): only
// the columns typed differently, and only over the row as read (RowChanged otherwise).
int gravarambiente(Connection& conexao, int empregador, int codamb, const LoadedRecord& lido,
                   const RecordValues& digitado);
int gravarfator(Connection& conexao, int empregador, int codamb, int seqamb, const LoadedRecord& lido,
                const RecordValues& digitado);
// Logical deletions; the database marks the environment's factors with it.
void excluirambiente(Connection& conexao, int empregador, int codamb);
void excluirfator(Connection& conexao, int empregador, int codamb, int seqamb);
