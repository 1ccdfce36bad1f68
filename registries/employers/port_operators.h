#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"

#include <QDate>
#include <QString>

class Connection;

// The RAT rate and FAP factor of the employer's port operators (table opfap); the operators are the
// lotations of kind "08". The writes leave the commit to the caller.

// The RAT rate field takes whole numbers from 0 to 3, the FAP field factors from 0.5000 to 2.0000
// with four decimals: a typed value beyond the bounds is brought back to the nearest one.
int limitarrat(int aliqrat);
Money limitarfap(Money fap);

struct AliquotaDoOperador {
    int codigo = 0;     // 0: a new rate
    QString codlotacao; // the operator's lotation
    QString nrinsc;     // the operator's registration number
    int aliqrat = 0;
    Money fap = Money::fromInt(1);
};

// The factor that is stored: 1.0000 when the RAT rate is 0, otherwise the factor within its bounds.
Money fapagravar(int aliqrat, Money fap);

// Rates of one operator (:emp, :lot), active, by code.
QString sqlaliquotasdooperador();

// Writes the rate at the competence (both meseano and perapur) and returns its code (a new one from
// GEN_OPFAP_ID).
int gravaraliquota(Connection& conexao, int empregador, const QDate& competencia,
                   const AliquotaDoOperador& a);
// The fields of a rate on the form: what it shows, reads and writes.
const RecordFields& camposaliquota();
// Writes a saved rate as the form read it (`lido`): the RAT rate and FAP factor typed differently,
// within their bounds, at the competence, and only over the row as read (RowChanged otherwise).
void gravaraliquota(Connection& conexao, int empregador, const QDate& competencia, int codigo,
                    const LoadedRecord& lido, const RecordValues& digitado);
void excluiraliquota(Connection& conexao, int empregador, const QString& codlotacao, int codigo);
