#pragma once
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

// Write and return the code (environments and factors both numbered by GEN_AMBCOD_ID).
int gravarambiente(Connection& conexao, int empregador, const Ambiente& ambiente);
int gravarfator(Connection& conexao, int empregador, const FatorDoAmbiente& fator);
// Logical deletions; the database marks the environment's factors with it.
void excluirambiente(Connection& conexao, int empregador, int codamb);
void excluirfator(Connection& conexao, int empregador, int codamb, int seqamb);
