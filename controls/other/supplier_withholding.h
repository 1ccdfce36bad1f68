#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;
class Dataset;

// The income-tax withholding on supplier invoices: the revenue codes offered, the checks of an invoice
// and its statements.

namespace sqlretencao {
QString fornecedores(); // :emp
QString notas();        // :emp, :mac, :cod
QString gravar();       // update or insert, matching the supplier, month, number and revenue code
QString excluir();      // :emp, :mac, :cod, :nfi, :cre
} // namespace sqlretencao

// The 28 entries of "Retenção": the code is an entry's first four characters, the description the text
// from its sixth character on.
const QStringList& receitasderetencao();
QString codigodareceita(const QString& entrada);
// Upper case, at most 100 characters.
QString descricaodareceita(const QString& entrada);

// An invoice as typed.
struct NotaRetida {
    int fornecedor = 0; // pjucod of the current supplier; 0 when there is none
    QString pjucgc;
    QDate mes;              // the month chosen (first day)
    QString mesdigitado;    // the month as shown in "Mês e Ano"
    QDate emissao;          // invalid when empty
    bool emissaoilegivel = false; // filled but no date
    int numero = 0;
    Money base, outros, retido;
    QString entrada; // the revenue entry chosen
};

// The checks of a save, in order; the first refusal stops it (one refusal at most).
Refusals verificarnota(const NotaRetida& nota, const QDate& competencia);
// The withheld value above the base, when the base is above zero (the check on leaving the field).
bool retidomaiorquebase(Money base, Money retido);

// The invoice written (update or insert): `raizcnpj` is the establishment's CNPJ root. Inside the caller's
// write transaction.
void gravarnota(Connection& c, const NotaRetida& nota, int empresa, const QString& raizcnpj);
void excluirnota(Connection& c, int empresa, const QDate& mes, int fornecedor, int numero, const QString& codigo);

void abrirfornecedores(Dataset& q, int empresa);
void abrirnotas(Dataset& q, int empresa, const QDate& mes, int fornecedor);
