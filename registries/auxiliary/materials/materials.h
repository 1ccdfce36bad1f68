#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>

class Connection;

// Materials, uniforms and protective equipment of an establishment (table mat), in groups (matcad 0)
// and their items; one generator numbers both. The writes leave the commit to the caller.

QString sqlmateriais(); // :emp, :mac, through sp_tabelademat
const RecordFields& camposmaterial();

inline const QString kInsiraUmGrupo =
    "Insira Primeiramente Um Grupo, Use [CTRL+INS]\n\nOu Posicione o Cursor no Grupo Para Inserir o Ítem";

Refusals verificargrupo(const QString& nome);
Refusals verificaritem(const RecordValues& digitado);
// Inserts a group and returns its code.
int inserirgrupo(Connection& conexao, int empresa, const QDate& mes, const QString& nome);
// Renames the group and every item of it.
void renomeargrupo(Connection& conexao, int empresa, int grupo, const QString& nome);
// The item's row as a change starts from it (empty when it is gone).
LoadedRecord leritem(Connection& conexao, int empresa, int grupo, int item);
// Writes an item of the group: item 0 a new one (its code from the generator). `nome` is the text the
// list shows for the item. Returns the item's code. An item read before (`lido`, from leritem) gets
// only the fields typed differently, and only over the row as read (RowChanged when another user
// changed or deleted it meanwhile: nothing written).
int gravaritem(Connection& conexao, int empresa, int grupo, int item, const QDate& mes, const QString& nome,
               const RecordValues& digitado, const LoadedRecord& lido = {});
void excluiritem(Connection& conexao, int empresa, int grupo, int item);
// Deletes the group with its items.
void excluirgrupo(Connection& conexao, int empresa, int grupo);
