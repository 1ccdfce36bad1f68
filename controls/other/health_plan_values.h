#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

class Connection;
class Dataset;

// The yearly amounts of the dependants in the collective private health plan, per operator.

namespace sqlplanoprivado {
QString operadoras();   // :emp the employer
QString centros();      // :pcc, :niv, :emp, :fin, :tfu, :mac
QString funcionarios(); // :emp, :mac, :adm, :tfu, :cta
QString dependentes();  // :emp, :cod
QString valores();      // :emp, :fun, :cod, :ano
QString inserir();
QString alterar();
QString excluir();
} // namespace sqlplanoprivado

// The worker kinds of "Seleção": "FUNCIONÁRIOS", "DOMÉSTICOS", "PROFESSORES", "SERV. PÚBLICOS", "DIRETORES".
int tipodaselecaodoplano(int posicao);
// The year proposed: the competence's year minus one.
int anodoplano(const QDate& competencia);

void abrircentrosdoplano(Dataset& q, int plano, int nivel, int empresa, int tfu, int ano);
void abrirfuncionariosdoplano(Dataset& q, int empresa, int tfu, int ano, const QString& pcccta);
void abrirdependentesdoplano(Dataset& q, int empresa, int funcod);
void abrirvaloresdoplano(Dataset& q, int empresa, int funcod, int fdenum, int ano);

// An amount of a dependant: a new row (the database numbers it), or the change of the row `oppseq`.
struct ValorDoPlano {
    int funcod = 0, fdenum = 0, ano = 0, oppcod = 0, oppseq = 0;
    QString oppnom;
    Money valor;
};
// Writes nothing for an amount of 0 or less (false). Inside the caller's write.
bool gravarvalordoplano(Connection& c, int empresa, const ValorDoPlano& v, bool alterar);
void excluirvalordoplano(Connection& c, int empresa, const ValorDoPlano& v);
