#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// The PPP's responsibles of an establishment (table rep), per cost centre: the company's representative
// (kind 0, one per cost centre), those of the environmental records (1) and of the biological
// monitoring (2). The writes run in the caller's WriteTransaction.

const QStringList& tiposderesponsavel(); // "PELA EMPRESA", "REGISTROS AMBIENTAIS", "MONITORAÇÃO BIOLÓGICA"
const QStringList& formasdecadastro();  // "POR EMPRESA", "SELECIONAR CENTRO DE CUSTOS"

// The list of a cost centre (:emp, :pcc) with the kind's text as `tipo`.
QString sqlresponsaveis();

struct Responsavel {
    int repcod = 0; // 0: a new responsible
    int reptip = 0;
    bool todososcentros = true; // "POR EMPRESA"; else the cost centre pcccod
    int pcccod = 0;
    QString repnit, repnom, reprcc;
    QDate repdin, repdte; // invalid: empty
};

// The save's checks, in order.
Refusals verificarresponsavel(Connection& conexao, int plano, const Responsavel& responsavel);

// Writes the responsible in every cost centre of the plan or in the one chosen: a row already there is
// updated (its kind, cost-centre name and account kept), the others inserted with the cost centre's
// name and account. A company responsible takes, in each cost centre, the number of the company
// responsible already there, so that each keeps one. A new responsible is the highest number plus one.
// Returns the responsible's number.
int gravarresponsavel(Connection& conexao, int estabelecimento, int plano, Responsavel responsavel);

void excluirresponsavel(Connection& conexao, int estabelecimento, int repcod, int pcccod);
void excluirtodososresponsaveis(Connection& conexao, int estabelecimento);
