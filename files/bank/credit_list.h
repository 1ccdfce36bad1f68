#pragma once
#include "files/bank/credit_walk.h"
#include "reports/payroll/line_report.h"

#include <memory>

class Connection;

// "RELAÇÃO DE CRÉDITO BANCÁRIO" of the bank credit form: per marked cost centre its marked workers with
// agency, account and value, a subtotal per centre and the grand total. A centre whose first listed worker
// is unmarked prints no title nor column titles, but its marked workers and its subtotal.
QList<LinhaDoRelatorio> linhasdocreditobancario(const QList<CentroDoCredito>& centros);
// "%12.2n": the amount with thousands separators, right-aligned in twelve places.
QString valordocreditobancario(Money valor);
// Tffrtcre: the lines under the company account's line: `banco` (bank and agency) and `conta` (the account).
std::unique_ptr<Tffrtlinhas> Tffrtcre(const QList<CentroDoCredito>& centros, const QString& banco, const QString& conta,
                                      const QString& calculo, Connection* conexao);
