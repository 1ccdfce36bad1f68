#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

class Connection;

// The personnel acts linked to a worker (atosfun), the medical and dental plan of the worker and of
// each dependent (columns of fun and fde), and the worker's payroll loans guaranteed by the FGTS
// (ccfgts). The writes leave the commit to the caller.

// --- Personnel acts ---
// The worker's live links with the act's date, number and kind (:emp employer, :cod establishment,
// :fun worker), by the act's date.
QString sqlatosdotrabalhador();
// The search of the employer's live acts.
QString sqlpesquisaatos(int empregador);
// Links the act (matching the worker and the act: an act saved twice is linked once) in the competence.
void gravaratodotrabalhador(Connection& conexao, int empregador, int empresa, int funcod, const QDate& competencia,
                            int sequencia);
// Why the selected link cannot be removed: no link, or one recorded in another competence.
QString recusaremoverato(bool temlinha, const QDate& meseano, const QDate& competencia);
void removeratodotrabalhador(Connection& conexao, int empregador, int empresa, int funcod, int sequencia);

// --- Medical and dental plan ---
// The holder's row (fdenum 0, cadastro 0, 'Titular') and one per active dependent (cadastro 1, the
// kinship's text), with the names of the plans' pay items and operators (:emprega employer, :emp
// establishment, :codigo worker).
QString sqlassistencia();
// The text of a dependent's kinship (fdepar): 0 'Conjuge', 1 'Filho/Filha', 2 'Enteado (a)', 3
// 'Pais/Avós', 4 'Sogro/Sogra', any other 'Outros'.
QString parentesco(int fdepar);

struct PlanoDeSaude {
    int opcao = 0;   // 0 "Não Descontar", 1 "Descontar"
    Money custo;     // the holder's total cost
    Money desconto;  // the value discounted
    int verba = 0;   // written back as read
    int operadora = 0;
};
struct Assistencia {
    bool dependente = false;
    int fdenum = 0;
    PlanoDeSaude medica;
    PlanoDeSaude odontologica;
};
// The checks of the save in order: for each plan, a discount without the holder's cost, without the
// discount's value, and a cost or discount without operator (whatever the option).
Refusals verificarassistencia(const Assistencia& a);
// Writes the row: a dependent's plan columns of fde, or the holder's of fun (with funtat 1). A plan
// "Não Descontar" is stored with operator 0.
void gravarassistencia(Connection& conexao, int empregador, int empresa, int funcod, const Assistencia& a);

// --- Payroll loans ---
QString sqlconsignados(); // :empreg, :funcod: the live loans by competence
struct Consignado {
    int codigo = 0; // 0: a new loan, numbered by GEN_CCFGTS_ID
    QString instituicao; // insconsig
    QString contrato;    // nrcontr
};
Refusals verificarconsignado(const Consignado& c);
// Writes the loan in the competence and returns its code. A loan read before (`lido`, from
// camposconsignado()) gets only the fields typed differently, and only over the row as read
// (RowChanged when another user changed or deleted it meanwhile: nothing written).
const RecordFields& camposconsignado();
int gravarconsignado(Connection& conexao, int empregador, int funcod, const QDate& competencia, const Consignado& c,
                     const LoadedRecord& lido = {});
