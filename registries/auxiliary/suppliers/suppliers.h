#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>

class Connection;

// Suppliers and beneficiaries of an establishment (table pju): fields, checks and writes. The writes
// leave the commit to the caller (gravarnobanco).

// The kinds of registration, in the order of the editor's list: 0 CNPJ, 1 CEI, 2 CPF.
const QStringList& tiposdecadastro();
// The editor's fields (the code is shown apart).
const RecordFields& camposfornecedor();

// The state read from the column: a text that starts with a digit is the index itself; any other
// text a state code looked up in the list (one not in it, and an empty column, the first entry).
int indiceestadofornecedor(const QString& coluna);

// The check of the registration number by its kind (empty passes here: the save refuses it apart).
Refusals verificardocumentofornecedor(int tipo, const QString& numero);
// The checks of the save, in order; the first refusal stops it.
Refusals verificarfornecedor(const RecordValues& digitado);
// The name of another supplier of the establishment with the same number ("" when none).
QString outrofornecedorcomdocumento(Connection& conexao, int empresa, int codigo, const QString& numero);
// The question asked for a number another supplier has (No is the default answer).
QString perguntadocumentorepetido(int tipo, const QString& nome);

// Writes the supplier as typed: a new one (`novo`) inserted with its code, one read before only where
// the typed values changed (RowChanged over another user's change); `pjuadm` takes the competence.
void gravarfornecedor(Connection& conexao, int empresa, int codigo, bool novo, const LoadedRecord& lido,
                      const RecordValues& digitado, const QDate& competencia);
// Deletes the supplier with the withholding entries that refer to it (table vre).
void excluirfornecedor(Connection& conexao, int empresa, int codigo);

QString sqlfornecedores(); // :emp
QString sqlfornecedor();   // :emp, :cod
