#pragma once
#include "frame/data/connection.h"

#include <QDate>
#include <QString>

// Over a legal band table whose columns carry its name as prefix ("irf": irfmac, irffxa ...).

// The month's highest band number (0 when there is none). Throws DatabaseError.
int ultimafaixadatabela(Connection& conexao, const QString& tabela, const QDate& competencia);

// Deletes the band and every band above it and commits; on failure rolls back and throws.
void excluirfaixasdatabela(Connection& conexao, const QString& tabela, const QDate& competencia, int faixa);
