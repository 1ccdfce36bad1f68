#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// A worker's occupational health certificates (table aso): the doctor's verdict, the complementary exam
// with its biological monitoring, the doctor in charge and the health service. Deletion is logical
// (ativo 9). The writes run in the caller's WriteTransaction.

const QStringList& tiposdeatestado();      // asotip 0 "Admissional" .. 5 "Demissional"
const QStringList& resultadosdoatestado(); // "Apto", "Inapto"
const QStringList& finalidadesdoatestado(); // "Períodico", "Admissional", "Demissional"
const QStringList& exposicoesdoatestado(); // "EE", "SC", "SC+"
const QStringList& ordensdoatestado();     // "REFERENCIAL", "SEQUENCIAL"
const QStringList& indicacoesdoatestado(); // "NORMAL", "ALTERADO", "ESTÁVEL", "AGRAVAMENTO"
// The states a "UF" field accepts besides the empty value.
const QStringList& ufsdoatestado();

// The worker's active certificates (:emp employer, :cod establishment, :fun worker), latest first, with
// the kind's text `tipoatestado` and the summary purpose's `finalidade`.
QString sqlatestados();

struct Atestado {
    int asoseq = 0; // 0: a new certificate
    QDate asodia;
    int asotip = 0, asores = 0, asoesp = 0;
    QDate asodte; // invalid: null
    QString procmed, asodsc;
    int asoexp = 0, asoord = 0, asoire = 0;
    QDate inimon, finmon; // invalid: null
    QString asopis, asocrm, ufcrm, mednom, medfon;
    QString cnes, frmctt, emailss, crmss, medicoss, ufss;
};

// The save's checks, in order: the date, the doctor in charge's registration.
Refusals verificaratestado(const Atestado& atestado);

// Writes the certificate with the competence of the save; a new one draws its number inside the statement.
void gravaratestado(Connection& conexao, int empregador, int estabelecimento, int funcod, const QDate& competencia,
                    const Atestado& atestado);
Atestado atestadolido(Connection& conexao, int estabelecimento, int funcod, int asoseq);
void excluiratestado(Connection& conexao, int empregador, int estabelecimento, int funcod, int asoseq);

// A doctor of the registry by council registration.
struct MedicoDoAtestado {
    bool achado = false;
    QString nome, uf, fone;
};
MedicoDoAtestado lermedico(Connection& conexao, const QString& crm);
