#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

class Connection;

// A teacher's contracts (table cdp), at most four, each paid by the hour through a pay item of its own
// (33 for the first), and a public servant's own-regime benefits (table bprp) as a history of events.
// The writes leave the commit to the caller.

inline constexpr int kLimiteDeContratos = 4;
inline constexpr int kPrimeiraVerbaDeContrato = 33;

// "select * from cdp where cdpemp=:emp and cdpcod=:cod order by cdppro ".
QString sqlcontratos();
int quantidadedecontratos(Connection& conexao, int empresa, int funcod);

struct Contrato {
    int numero = 0; // cdpctr; 0 a new contract
    QString descricao;
    Money horas;    // per week
    Money valor;    // per hour
    Money coeficiente; // weeks per month; 4.5 when not above 0
};

// The save's checks that refuse (the hours without value only ask): an empty description, a value per
// hour not above 0.
Refusals verificarcontrato(const Contrato& c);
// Whether the save asks "Confirma Horas Semanais Sem Preenchimento?".
bool perguntarhoras(const Contrato& c);
// The coefficient stored: the typed one when above 0, else 4.5.
Money coeficientedocontrato(const Money& digitado);
// Writes the contract and returns its number. A new one takes the worker's highest number + 1 and the
// next pay item (the highest of the worker + 1, 33 for the first); a contract saved again keeps its pay
// item. A contract read before (`lido`, from camposdocontrato()) gets only the fields typed differently,
// and only over the row as read (RowChanged when another user changed or deleted it: nothing written).
const RecordFields& camposdocontrato();
int gravarcontrato(Connection& conexao, int empresa, int funcod, const Contrato& c, const LoadedRecord& lido = {});
// Deletes the contract and every contract of the worker with a higher number.
void excluircontrato(Connection& conexao, int empresa, int funcod, int numero);

// --- Own-regime benefits ---

inline constexpr int kInicioDoBeneficio = 0;
inline constexpr int kAlteracaoDoBeneficio = 1;
inline constexpr int kFinalDoBeneficio = 2;

// The list of the worker's active events, by sequence (:emp employer, :cod establishment, :fun worker).
QString sqlbeneficios();

struct Beneficio {
    int sequencia = 0; // 0: a new event
    int opcao = 0;
    int plano = 0;     // tpplanrp
    int tipo = 0;      // tpbenef
    QString tipodigitado; // the kind's field, empty when none was chosen
    QString numero;    // nrbenefic
    QDate data;
    QString datadigitada;
    Money valor;
    QString quota;     // idquota
    QString cpf;       // cpfinst
    int motivo = 0;    // mtvfim
};

// The save's checks in order: date, number, value, kind, and the reason of an end.
Refusals verificarbeneficio(const Beneficio& b);
// Writes the event (a new sequence from GEN_BPRP_ID when 0) in the competence; returns its sequence.
// An event read before (`lido`, from camposbeneficio()) gets only the fields typed differently, and
// only over the row as read (RowChanged when another user changed or deleted it: nothing written).
const RecordFields& camposbeneficio();
int gravarbeneficio(Connection& conexao, int empregador, int empresa, int funcod, const QDate& competencia,
                    const Beneficio& b, const LoadedRecord& lido = {});
void excluirbeneficio(Connection& conexao, int empregador, int empresa, int funcod, int sequencia);
// Why the selected event cannot be changed ("Benefício Finalizado" for an end), empty when it can.
QString recusaalterarbeneficio(int opcao);
// Why the selected event cannot be finished: an end recorded in another competence.
QString recusafinalizarbeneficio(int opcao, const QDate& meseano, const QDate& competencia);
// The sequence of the end event a finish writes: the selected end itself (rewritten), else 0 (new).
int sequenciadofinal(int opcao, int sequencia);
