#pragma once
#include "frame/data/money.h"

#include <QHash>
#include <QString>

#include <optional>

// The transport card selection (URBS and Metrocard): the centres of the level with workers that get
// vouchers, the workers as the database's procedure gives them, and what the user changes in memory
// (marks, quantities, values), which nothing stores.

namespace sqltransporte {
// The centres of plan :emp at level :niv that have a worker of :fun_emp with vouchers, admitted by :fin
// (with `admitidos` from :ini on), whose account starts with the centre's.
QString centros(bool admitidos);
// The procedure's rows of one centre (fun_cta = :centro), by name, with the worker's code repeated as
// the columns whose text the form keeps (mark, quantity, value).
QString funcionarios(bool metrocard);
// All the procedure's rows (the load).
QString todos(bool metrocard);
} // namespace sqltransporte

// The vouchers of the month at the voucher's price.
Money valorurbs(int quantidade, Money unitario);
// A quantity typed: a whole number, none for an empty text; `invalida` for anything else.
std::optional<int> quantidadedigitada(const QString& texto, bool& invalida);
// A value typed with the decimal comma: none for an empty text; `invalido` for anything else.
std::optional<Money> valordigitado(const QString& texto, bool& invalido);

// What the form holds of each worker by his code.
struct LinhaTransporte {
    QString simounao; // "SIM" or "NÃO"
    int quantidade = 0;
    Money valor; // URBS: quantity x price at the load or change; Metrocard: the month's value
};

