/*
 * Turns field tables and named parameters into single statements on the caller's connection.
 * gravarlinha chooses between an insert and an update of the changed values, while existelinha and
 * executar run a statement given as text. None of them commits.
 */
#include "registries/auxiliary/common/registry_writes.h"

#include "frame/data/dataset.h"

void gravarlinha(Connection& conexao, const QString& tabela, const RecordFields& campos,
                 const QStringList& chave, const QStringList& extras, bool novo, const LoadedRecord& lido,
                 const RecordValues& digitado, const std::function<void(Dataset&)>& ligar) {
    if (novo) {
        Dataset q(conexao);
        // The key and the extras are added to the insert's columns, and the caller's `ligar`
        // supplies their values.
        q.setSql(sqlInsert(tabela, campos, chave + extras));
        bindRecord(q, campos, digitado);
        ligar(q);
        q.exec();
        return;
    }
    // Keys {"a", "b"} become "a=:a and b=:b"; the extras take the same "c=:c" form as assignments.
    QStringList onde;
    for (const QString& c : chave)
        onde << c + "=:" + c;
    QStringList atribuicoes;
    for (const QString& c : extras)
        atribuicoes << c + "=:" + c;
    updateRecord(conexao, tabela, campos, onde.join(" and "), lido, digitado, ligar, atribuicoes);
}

bool existelinha(Connection& conexao, const QString& sql, const std::function<void(Dataset&)>& ligar) {
    Dataset q(conexao);
    q.setSql(sql);
    ligar(q);
    q.open();
    // Only the presence of a row counts, so a row full of nulls is still found.
    return !q.isEmpty();
}

namespace {
void ligar(Dataset& q, Parametros parametros) {
    // A QDate is handed over as a date and not as a variant; other types go through unchanged.
    for (const auto& [nome, valor] : parametros)
        if (valor.metaType().id() == QMetaType::QDate)
            q.setParam(QLatin1String(nome), valor.toDate()); // an invalid date binds NULL
        else
            q.setParam(QLatin1String(nome), valor);
}
} // namespace

bool existelinha(Connection& conexao, const QString& sql, Parametros parametros) {
    return existelinha(conexao, sql, [&](Dataset& q) { ligar(q, parametros); });
}

void executar(Connection& conexao, const QString& sql, Parametros parametros) {
    Dataset q(conexao);
    q.setSql(sql);
    ligar(q, parametros);
    q.exec();
}
