#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

class Connection;

// The invoices that the establishment issues to its service takers (table nft), with the social-security
// retention each taker withholds: statements, the retention, the checks and the writes (the commit is the
// caller's).

// The takers of the plan (:emp) at its last level (:niv): kinds 1, 2 and 5, active, by name, with the
// registration number masked by its kind in `cnpj`.
QString sqltomadores();
// The invoices of a taker (:emp the establishment, :pcc the taker), latest issue first, with the
// registration masked by its length in `nft_cgc`.
QString sqlnotas();

// The retention proposed: base × percentage / 100, rounded once to cents, halves away from zero.
Money retencaoproposta(Money base, Money percentual);

// One invoice as typed.
struct NotaFiscal {
    int pcccod = 0; // 0: no taker selected
    QDate nftdia;
    qlonglong nftnum = 0;
    Money nftval;
    Money nftpct;
    Money nftvre;
};

// The checks before the date question (no taker, no date).
Refusal verificartomadoredata(const NotaFiscal& nota);
// Whether the date lies out of the competence month (the form then asks).
bool foradacompetencia(const QDate& dia, const QDate& competencia);
// The checks after the question: number, base, percentage.
Refusal verificarvalores(const NotaFiscal& nota);
// Workers of kinds 0, 1, 7 and 8 allocated to the taker in the invoice's month, admitted by its end and
// not gone before its start.
int funcionariosalocados(Connection& conexao, int empresa, int pcccod, const QDate& dia);
inline const QString kSemFuncionarios = "Tomador Sem Funcionários Alocados - Não Será Possível Gravar a NF";
// The refusal of a retained value above the base (a base of 0 accepts any value); empty when fine.
QString recusadaretencao(Money base, Money retido);

// Writes the invoice under its own month (the first day of its issue date's month), with the taker's
// registration and kind as they are now; an invoice of the same taker, month and number is replaced.
// A retention of 0 or less is the proposal. Returns the value retained as written.
Money gravarnota(Connection& conexao, int empresa, NotaFiscal nota);
void excluirnota(Connection& conexao, int empresa, const QDate& mes, int pcccod, const QString& numero);
