/*
 * Reads, stores and removes the one picture kept for each pair of establishment and worker, each
 * function running a single parameterised statement on the caller's connection.
 */
#include "registries/workers/worker_photo.h"

#include "frame/data/dataset.h"

QByteArray fotodotrabalhador(Connection& conexao, int estabelecimento, int funcod) {
    Dataset q(conexao);
    q.setSql("select imagem from fot where fotemp=:emp and fotcod=:cod ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", funcod);
    q.open();
    // A row whose imagem is null also gives an empty array, so callers cannot tell it from a
    // missing row.
    return q.isEmpty() ? QByteArray() : q.field("imagem").value().toByteArray();
}

void gravarfotodotrabalhador(Connection& conexao, int estabelecimento, int funcod, const QByteArray& jpeg) {
    Dataset q(conexao);
    // The matching columns decide between update and insert, so storing twice replaces the picture
    // and leaves one row.
    q.setSql("update or insert into fot (fotemp, fotcod, imagem) values (:emp, :cod, :img) "
             "matching (fotemp, fotcod) ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", funcod);
    q.setParam("img", QVariant(jpeg));
    q.exec();
}

// Deleting for a worker without a picture matches no row and is not an error.
void excluirfotodotrabalhador(Connection& conexao, int estabelecimento, int funcod) {
    Dataset q(conexao);
    q.setSql("delete from fot where fotemp=:emp and fotcod=:cod ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", funcod);
    q.exec();
}
