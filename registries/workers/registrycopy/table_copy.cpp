/*
 * Copies rows within one table under new key values without naming its other columns in code: a
 * stored procedure supplies that list, and a single insert-select uses it on both sides.
 */
#include "registries/workers/registrycopy/table_copy.h"

#include "frame/data/dataset.h"

QString camposdatabela(Connection& conexao, const QString& tabela, const QStringList& chaves) {
    Dataset q(conexao);
    q.setSql("select * from sp_criartabela (:tabela, :campo1, :campo2, :campo3, :campo4, :campo5, :campo6) ");
    q.setParam("tabela", tabela.toUpper());
    // The statement has six key parameters; past the end of chaves, value(i) yields a null string,
    // so the unused ones are still bound.
    for (int i = 0; i < 6; ++i)
        q.setParam("campo" + QString::number(i + 1), chaves.value(i).toUpper());
    q.open();
    return q.field("campos").asString().trimmed();
}

int copiarlinhas(Connection& conexao, const QString& tabela, const QStringList& chaves, const QString& valores,
                 const QString& onde, const std::function<void(Dataset&)>& ligar) {
    const QString campos = camposdatabela(conexao, tabela, chaves);
    Dataset q(conexao);
    // The keys come first in both column lists, so valores must follow the order of chaves.
    q.sql().add("insert into " + tabela + " (" + chaves.join(", ").toLower() + (campos.isEmpty() ? "" : ", " + campos) + ")");
    q.sql().add("select " + valores + (campos.isEmpty() ? "" : ", " + campos));
    q.sql().add("from " + tabela + " where " + onde);
    ligar(q);
    return q.exec();
}
