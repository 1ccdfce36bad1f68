#pragma once
#include "frame/data/money.h"

#include <QString>

class Connection;

// The establishment as both SEFIP preparations (the month's and the complementary termination's) write it
// into records 00, 10, 12, 20 and their plans.
struct EmpresaDaSefip {
    int empcod = 0;
    int emptip = 0; // 0 CNPJ, 1 CEI, 2 CPF
    int empsim = 0, empcdf = 0;
    QString empcgc; // digits only
    QString empnom, empras, empend, empnum, empbai, empcep, empcid, empnuf, empddd, empfon, empema, empcnf, empcfp,
        empcte, empcpg;
    Money emppat, emppif;
};

// Throws DatabaseError.
EmpresaDaSefip lerempresadasefip(Connection& conexao, int empresa);

// The street and number, each trimmed, as the records write the address.
QString enderecodaempresa(const EmpresaDaSefip& e);
// The area code and phone as the records write them.
QString telefonedaempresa(const EmpresaDaSefip& e);
