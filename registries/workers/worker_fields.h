#pragma once
#include "frame/forms/record_fields.h"

#include <QStringList>

// The fields of the worker registry form, tab by tab, as the record-form kit builds, loads and reads
// them. Each field's column is the column of the worker row (table fun, and its monthly snapshot dme).

// "  Dados Cadastrais   ": the basic data, pay options, documents and bank. Codes kept beside their
// names (funcar, funtur, funpcc, funsin, funbco, funniv, funtab, tomtip, functa) and the switches the
// form does not show (funfgd, funalv, funame, funaod, funvam, funvao) are fields too, whose widgets the
// form hides. "fundefnao" is the "Nao" item of the disability list: shown, never stored.
const RecordFields& camposdadosbasicos();

// The value lists of the first tab.
namespace listastrabalhador {
const QStringList& naosim();
const QStringList& descontar();
const QStringList& creditar();
const QStringList& simnaomaiusculo(); // "NÃO", "SIM"
} // namespace listastrabalhador

// The fields by name, so that a rule finds a field's kind.
const RecordField* campodotrabalhador(const RecordFields& campos, const QString& coluna);
