#pragma once
// The rules of the rural production registers: the acquisitions (apr, its producers aprdp and their
// invoices aprnf: event S-1250) and the commercialisations of a natural person (cpr, its acquirers cprdp,
// their invoices cprnf and its judicial process cprpj: event S-1260). Each save is an "update or insert"
// whose matching list ends with ativo, so that a deleted row is never revived; deletions mark ativo 9.
// The totals and the producers' look-up (aprpr) are kept by the database. The writes run inside the
// caller's write transaction.
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;
class Dataset;

// The kinds of acquisition (apr.tipoaq), as the indicator editor's combo shows them.
const QStringList& tiposdeaquisicao();
// The kinds of commercialisation (cpr.tipoaq), as the editor shows them.
const QStringList& tiposdecomercializacao();

// CAEPF: 14 digits (punctuation "./-" ignored), the CPF root, the establishment's sequence and two check
// digits, reckoned as a CNPJ's over the first 12 and then added 12 (modulo 100).
bool validarcaepf(const QString& numero);
// An inscription of kind 0 (CNPJ) or 1: a CAEPF when `caepf`, else a CPF.
bool inscricaovalida(const QString& numero, int tipo, bool caepf);

// ---- acquisitions ----

struct IndicativoAquisicao {
    QDate mes;
    int sequencia = 0; // 0 a new indicator
    int tipoaq = 0;
    int tipcgc = 0; // 0 CNPJ, 1 CAEPF
    QString numcgc;
};
std::optional<Refusal> conferirindicativo(const IndicativoAquisicao& i);
// The indicator's sequence: for a new one, that of the live indicator of the same kind and inscription in
// its month, when there is one (the save then updates it); 0 otherwise.
int sequenciadoindicativo(Connection& c, int empreg, const IndicativoAquisicao& i);
// Writes the indicator (a new sequence drawn from GEN_APRSEQ_ID inside the statement) and gives its sequence.
int gravarindicativo(Connection& c, int empreg, const IndicativoAquisicao& i);
void excluirindicativo(Connection& c, int empreg, int sequencia);

// A producer or an acquirer (the key of its parent: month, kind, sequence).
struct ProdutorRural {
    QDate mes;
    int tipoaq = 0;
    int sequencia = 0;
    int tipcgc = 0; // 0 CNPJ, 1 CPF
    QString numcgc, nomepr, processo;
    Money vcpret, ratret, senret;
};
// tipo: "Informe o Nº da Inscrição do Produtor Rural" (acquisitions) or "... do Adquirente da Produção".
std::optional<Refusal> conferirprodutor(const ProdutorRural& p, const QString& mensagemvazia);
void gravarprodutor(Connection& c, int empreg, const ProdutorRural& p);
// The producer's rows and his invoices under that indicator only (its month, kind and sequence).
void excluirprodutor(Connection& c, int empreg, const QDate& mes, int tipoaq, int sequencia, const QString& numcgc);
// The kind and name last saved for an inscription (aprpr); nothing when it was never saved.
std::optional<std::pair<int, QString>> produtorcadastrado(Connection& c, const QString& numcgc);

struct NotaRural {
    QDate mes;
    int sequencia = 0;
    int tipoaq = 0;
    int tipcgc = 0;
    QString numcgc;
    QDate dataem; // may be empty
    QString numero, serie;
    Money vtotal, vlrcpr, vlrrat, vlrsen;
};
std::optional<Refusal> conferirnota(const NotaRural& n);
// aquisicao: aprnf, else cprnf.
void gravarnota(Connection& c, int empreg, const NotaRural& n, bool aquisicao);
// The invoice of that number and series of the producer in that month and indicator only.
void excluirnota(Connection& c, int empreg, const NotaRural& n, bool aquisicao);

// ---- commercialisations ----

struct Comercializacao {
    QDate mes;
    int sequencia = 0;
    int tipoaq = 0;
    QString numcgc; // the seller's CAEPF (tipcgc always 1)
    QString processo;
    Money vcpret, ratret, senret;
};
std::optional<Refusal> conferircomercializacao(const Comercializacao& c);
// For a new one, the sequence of the live commercialisation of the same kind in its month; 0 otherwise.
int sequenciadacomercializacao(Connection& c, int empreg, const Comercializacao& com);
int gravarcomercializacao(Connection& c, int empreg, const Comercializacao& com);
void excluircomercializacao(Connection& c, int empreg, int tipoaq, int sequencia);
// For a new acquirer: the sequence of a live commercialisation of the month and kind with that
// inscription, which then takes it; `sequencia` otherwise.
int sequenciadoadquirente(Connection& c, int empreg, const ProdutorRural& p);
void gravaradquirente(Connection& c, int empreg, const ProdutorRural& p);
// The acquirer's rows and his invoices under that commercialisation only.
void excluiradquirente(Connection& c, int empreg, const QDate& mes, int tipoaq, int sequencia, const QString& numcgc);

struct ProcessoComercializacao {
    QDate mes;
    int tipoaq = 0;
    int sequencia = 0;
    QString nrprocjud;
    Money vrcpnret, vrratnret, vrsenarnret;
};
std::optional<Refusal> conferirprocesso(const ProcessoComercializacao& p);
// One live process per commercialisation: a second save replaces the first.
void gravarprocesso(Connection& c, int empreg, const ProcessoComercializacao& p);
void excluirprocesso(Connection& c, int empreg, const QDate& mes, int tipoaq, int sequencia);

// ---- the registers' lists ----

void abririndicativos(Dataset& q, int empreg, const QDate& mes);
void abrirprodutores(Dataset& q, int empreg, int tipoaq, int sequencia);
void abrirnotasaquisicao(Dataset& q, int empreg, const QDate& mes, int tipoaq, int sequencia, const QString& numcgc);
void abrircomercializacoes(Dataset& q, int empreg, const QDate& mes);
void abriradquirentes(Dataset& q, int empreg, const QDate& mes, int tipoaq, int sequencia);
void abrirprocessos(Dataset& q, int empreg, const QDate& mes, int tipoaq, int sequencia);
void abrirnotascomercializacao(Dataset& q, int empreg, const QDate& mes, int tipoaq, int sequencia,
                               const QString& numcgc);
