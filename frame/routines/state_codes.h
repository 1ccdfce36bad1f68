#pragma once
#include <QString>
#include <QStringList>

// The 28 state codes, in the order whose index (0 to 27) some columns of the worker row store.
const QStringList& siglasuf();
// Index of the code; 0 (the same as "AC") when the code is not in the table.
int indiceuf(const QString& sigla);
// Index of the code for a column where a row may hold no state: -1 for an empty text or a text that is
// no code, so that "no state" is not read back as "AC" (index 0, which older rows also hold for none).
int indiceufouvazio(const QString& sigla);
// The code; empty outside 0 to 27.
QString siglauf(int indice);
