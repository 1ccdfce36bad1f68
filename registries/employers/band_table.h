#pragma once
#include "frame/data/connection.h"

#include <QDate>
#include <QString>

// Runs escrever and commits; on any failure rolls back and throws again.
template <class F> void gravaremtransacao(Connection& conexao, F&& escrever) {
    try {
        escrever();
        conexao.commit();
    } catch (...) {
        conexao.rollback();
        throw;
    }
}

// Over a legal band table whose columns carry its name as prefix ("irf": irfmac, irffxa ...).

// The month's highest band number (0 when there is none). Throws DatabaseError.
int ultimafaixadatabela(Connection& conexao, const QString& tabela, const QDate& competencia);

// Deletes the band and every band above it and commits; on failure rolls back and throws.
void excluirfaixasdatabela(Connection& conexao, const QString& tabela, const QDate& competencia, int faixa);
