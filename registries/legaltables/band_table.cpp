#include "registries/legaltables/band_table.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

int ultimafaixadatabela(Connection& conexao, const QString& tabela, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("select coalesce (max (" + tabela + "fxa), 0) as ultimo from " + tabela + " where " + tabela +
             "mac=:mac");
    q.setParam("mac", competencia);
    q.open();
    return int(q.field("ultimo").asInteger());
}

void excluirfaixasdatabela(Connection& conexao, const QString& tabela, const QDate& competencia, int faixa) {
    runWrite(conexao, [&] {
        Dataset w(conexao);
        w.setSql("delete from " + tabela + " where " + tabela + "mac=:c01 and " + tabela + "fxa>=:c02");
        w.setParam("c01", competencia);
        w.setParam("c02", faixa);
        w.exec();
    });
}
