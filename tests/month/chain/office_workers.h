#pragma once
#include "tests/month/chain/office_month.h"

#include <QList>

// `quantidade` workers of the kinds of `escritorio`, in its order over and over: each a copy of his kind
// with a name, children's names, a CPF and a PIS of his own (their check digits computed), so that a
// month of any size passes the registry's checks and its documents tell the workers apart by name.
QList<Trabalhador> escritoriode(int quantidade);

// The check digits of a CPF's first nine digits and of a PIS's first ten, appended.
QString cpfcomdigitos(const QString& noveDigitos);
QString piscomdigito(const QString& dezDigitos);
