#pragma once
#include <QByteArray>

class Connection;

// The worker's photo: one JPEG picture per establishment and worker, in table fot. The writes run in
// the caller's write transaction (gravarnobanco).

// The stored picture; empty when the worker has none.
QByteArray fotodotrabalhador(Connection& conexao, int estabelecimento, int funcod);
// Stores the picture in place of the one before.
void gravarfotodotrabalhador(Connection& conexao, int estabelecimento, int funcod, const QByteArray& jpeg);
// Removes the stored picture.
void excluirfotodotrabalhador(Connection& conexao, int estabelecimento, int funcod);
