/*
 * Reads a worker's name and marks history rows with one statement each, run on the caller's
 * connection and so within a transaction already open on it.
 */
#include "registries/workers/worker_subregisters.h"

#include "frame/data/dataset.h"

QString nomedotrabalhador(Connection& conexao, int empregador, int empresa, int funcod, bool qualquer) {
    Dataset q(conexao);
    q.sql().add("select funnom from fun where empreg=:emp and funemp=:cod and funcod=:fun ");
    if (!qualquer) q.sql().add("and ativo=1 ");
    q.setParam("emp", empregador);
    q.setParam("cod", empresa);
    q.setParam("fun", funcod);
    q.open();
    return q.isEmpty() ? QString() : q.field("funnom").asString();
}

void marcarexcluido(Connection& conexao, const QString& tabela, int empregador, int empresa, int funcod,
                    int sequencia) {
    Dataset q(conexao);
    // A table name cannot be a bound parameter, so it enters the text through identificadorsql,
    // while the values are bound.
    q.setSql("update " + identificadorsql(tabela.toUpper()) +
             " set ativo=:ativo where empreg=:emp and funemp=:cod and funcod=:fun and sequencia=:seq ");
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("cod", empresa);
    q.setParam("fun", funcod);
    q.setParam("seq", sequencia);
    q.exec();
}
