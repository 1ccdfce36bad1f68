#pragma once
#include <QString>

// Check digits of the Brazilian registration numbers. Each routine only answers; the caller shows its
// own message and puts the focus back on the field.

// CNPJ: punctuation and blanks ignored; at least 14 characters, the first 14 read.
bool validarcnpj(const QString& numero);
// CPF exactly as typed (no punctuation allowed): empty, or 11 characters that check.
bool validarcpf(const QString& numero);
// PIS/NIS: digits only, at least 11; the 11th is the check digit.
bool validarpis(const QString& numero);
// CEI: dots, slashes, hyphens, commas, colons and backslashes ignored; exactly 12 digits.
bool validarcei(const QString& numero);

// Kinds of validardocumento, in the order of the document-kind combo boxes.
enum TipoDocumento { DocumentoCnpj = 0, DocumentoCei = 1, DocumentoCpf = 2 };
// Checks the number as the given kind; an empty number of any of the three kinds is refused, any
// other kind is accepted.
bool validardocumento(const QString& numero, int tipo);
