#pragma once
// The rules of the monthly registers of one row each: the employer's union contributions (csp, event
// S-1300), the non-port casual workers per lotation (anp, S-1270) and the complementary information with
// its port operators (infcep and icop, S-1280). Saves match on the row's key and ativo, so that a deleted
// row is never revived; deletions mark ativo 9; all inside the caller's write transaction.
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;
class Dataset;

// ---- union contributions ----

// The kinds, the item index of the editor's combo (the event's codes 1 to 4).
const QStringList& tiposdecontribuicao();

struct ContribuicaoSindical {
    QString cnpjsindic;
    int tpcontribsind = 0;
    Money vlrcontribsind;
};
std::optional<Refusal> conferircontribuicao(const ContribuicaoSindical& c);
// Writes the contribution of the month. A change (`alterada`, the row it started from) whose union or kind
// was edited moves that row: the old one is marked deleted, so the month never holds both amounts.
void gravarcontribuicao(Connection& c, int empreg, const QDate& mes, const ContribuicaoSindical& nova,
                        const std::optional<ContribuicaoSindical>& alterada = std::nullopt);
void excluircontribuicao(Connection& c, int empreg, const QDate& mes, const QString& cnpjsindic, int tipo);
void abrircontribuicoes(Dataset& q, int empreg, const QDate& mes);

// ---- casual workers ----

struct ContratacaoAvulsos {
    int codigo = 0; // the establishment
    QString codlotacao;
    Money vrbccp00, vrbccp15, vrbccp20, vrbccp25, vrbccp13, vrbcfgts, vrdesccp;
};
std::optional<Refusal> conferircontratacao(const ContratacaoAvulsos& a);
// A new row is written for the establishment it names; a change (`alterada`) keeps the establishment of the
// row it started from, and a changed lotation moves that row (the old one marked deleted).
void gravarcontratacao(Connection& c, int empreg, const QDate& mes, ContratacaoAvulsos nova,
                       const std::optional<ContratacaoAvulsos>& alterada = std::nullopt);
void excluircontratacao(Connection& c, int empreg, const QDate& mes, int codigo, const QString& codlotacao);
// The month's rows whose lotation is live, by the lotation's name.
void abrircontratacoes(Dataset& q, int empreg, const QDate& mes);

// ---- complementary information ----

const QStringList& indicativosdesubstituicao();

struct InformacoesComplementares {
    QDate perapur;
    int indsubstpatr = 0;
    Money percredcontrib, fatormes, fator13;
};
// fatormes keeps its four decimals; the percentage and the 13th factor two.
void gravarinformacoes(Connection& c, int empreg, const QDate& mes, const InformacoesComplementares& i);
// False when the month has no live row.
bool excluirinformacoes(Connection& c, int empreg, const QDate& mes);
bool haminformacoes(Connection& c, int empreg, const QDate& mes);
void abririnformacoes(Dataset& q, int empreg, const QDate& mes);

std::optional<Refusal> conferiroperador(const QString& codlotacao);
void gravaroperador(Connection& c, int empreg, const QDate& mes, const QDate& perapur, const QString& codlotacao,
                    const QString& inscricao);
void excluiroperador(Connection& c, int empreg, const QDate& mes, const QString& codlotacao);
void abriroperadores(Dataset& q, int empreg, const QDate& mes);
// The operators that can be chosen: the employer's (parameter :empreg) live lotations of kind "08".
QString sqllotacoesdeoperadores();
void abrirlotacoesdeoperadores(Dataset& q, int empreg);
