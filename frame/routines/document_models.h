#pragma once
#include <QByteArray>
#include <QString>

class Connection;

// The rich-text models of the admission and dismissal documents. Each establishment keeps its own set
// in the user's data folder (one subfolder per establishment, as table `cto` keeps one row each), never
// beside the program, which a user may not write to and which all establishments would share.

// The model's file name of a document kind ("EXPERIENCIA.RTF" for 0 ...); empty for a kind without one.
QString arquivodomodelo(int tipo);
// The column of `cto` holding the standard text of a kind's model ("ctrexp" for 0 ...); empty without one.
QString colunadomodelo(int tipo);
// The folder of an establishment's models: the data folder + "/modelos/" + its code.
QString pastadosmodelos(int empresa);
// The path of the model of a kind for an establishment; empty for a kind that has no model.
QString modelortf(int tipo, int empresa);
// The same for the current establishment.
QString modelortf(int tipo);

// The standard text of a kind's model for an establishment: its own row of `cto` when that row holds a
// text for the kind, otherwise row 0's. Empty when neither has one. Throws DatabaseError.
QByteArray textopadraodomodelo(Connection& conexao, int tipo, int empresa);

// The path of the model of a kind for an establishment, written first from its standard text when the
// file is missing (whole or not at all). Throws DatabaseError, or FileOutputError when the folder or the
// file cannot be written; std::runtime_error when no standard text exists for the kind.
QString garantirmodelo(Connection& conexao, int tipo, int empresa);
