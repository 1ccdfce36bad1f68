#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "reports/sefip/sefip_lines_layout.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class Connection;
class Dataset;

// The invoice of a service taker: the value of the services from the taker's billed items (fto) of the
// month and kind, the fee, the advance, the repasses, the retentions and the other credits and debits
// typed for it, stored in dft (whose derived figures the database computes on every write), and the
// billing demonstrative printed from the stored row.

// The kind of calculation billed, from the hub's list: "CÁLCULO MENSAL" 1, "ADTO. QUINZENAL" 2,
// "1ª PARCELA 13º" 5, "2ª PARCELA 13º" 6.
int especiedafatura(int item);
// A deduction, subtracted from the services and printed with "-": the codes 5001 to 9002. Every other
// billed item (earnings, the social contribution 9047) is added.
bool deducaodafatura(int procod);

struct ChaveDaFatura {
    int empresa = 0;
    int tomador = 0; // pcccod
    QDate mes;       // first day
    int especie = 1;
};

namespace sqlfatura {
// The takers (:emp the plan, :niv its last level).
QString tomadores();
QString fatura(); // the stored row of the key
} // namespace sqlfatura

// The fields typed in "  DADOS PARA FATURA", stored in dft as typed.
const RecordFields& camposdafatura();

struct ItemFaturado {
    int procod = 0;
    QString nome;
    Money valor;
};
// The taker's billed items with the sum of their calculated values of the month and kind; an item
// without a calculated row is not listed. Throws DatabaseError.
QList<ItemFaturado> itensdafatura(Connection& conexao, const ChaveDaFatura& chave);
Money valordosservicos(const QList<ItemFaturado>& itens);

// The fortnightly advance (item 98 of kind 2) of the taker's month; with a fee, increased by it, to the
// cent. Throws DatabaseError.
Money adiantamentodafatura(Connection& conexao, const ChaveDaFatura& chave, Money taxa);
// The description of the fee of the latest earlier invoice of the taker and kind; empty when none.
QString descricaoanterior(Connection& conexao, const ChaveDaFatura& chave);

// What the generation computes from the database: the services, the payroll's transport and meal
// discounts (items 5020, 5027) when deducted, and the casual workers' produced quantity when printed.
struct CalculoDaFatura {
    QList<ItemFaturado> itens;
    Money valor, vvt, vre, qtd;
};
CalculoDaFatura calcularfatura(Connection& conexao, const ChaveDaFatura& chave, bool abatervt, bool abaterrefeicao,
                               bool quantidade);
// The generation's refusal before anything is read or stored: no fee.
QString recusadafatura(const RecordValues& digitados);
// Stores the invoice (one "update or insert … matching" statement); the caller commits.
void gravarfatura(Connection& conexao, const ChaveDaFatura& chave, const RecordValues& digitados,
                  const CalculoDaFatura& calculo);

// Tffrtfto's lines from the items and the stored row (its derived figures included).
QList<LinhaPosicional> linhasdafatura(const QList<ItemFaturado>& itens, const Dataset& dft);
// "  FATURA TOMADORES" with the demonstrative's title by kind, the month text and, on every page, the
// taker's name and the period of the month.
std::unique_ptr<Tffrtposicional> layoutdafatura(int especie, const QString& mesextenso, const QString& tomador,
                                                const QDate& mes, Connection* conexao);
