/*
 * Supplies the municipality list query, the accepted states, the save checks and the writes on
 * table cmu, keyed by cmucod. The checks trim the typed state and name, and the write trims them
 * again and upper-cases them. A save takes one of two routes, depending on whether the typed code
 * is the code of the row read before.
 */
#include "registries/auxiliary/municipalities/municipalities.h"

#include "frame/data/dataset.h"

QString sqlmunicipios() {
    return "select * from CMU order by cmunom";
}

const QStringList& ufsdomunicipio() {
    static const QStringList ufs = {"",   "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "EX", "FN",
                                    "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ",
                                    "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", "  "};
    return ufs;
}

// Stops at the first refusal, which carries the column it concerns. Text made only of blanks
// counts as empty, so the blank entries of the state list are refused here.
Refusal verificarmunicipio(const QString& uf, qlonglong codigo, const QString& nome) {
    if (uf.trimmed().isEmpty()) return {"Informe a UF", "cmuest"};
    if (codigo <= 0) return {"Informe o Código do Municipio Junto ao Ibge", "cmucod"};
    if (nome.trimmed().isEmpty()) return {"Informe o Nome do Municipio", "cmunom"};
    return {};
}

const RecordFields& camposmunicipio() {
    static const RecordFields campos{textField("cmucod", "Código", 7), textField("cmunom", "Municipio", 40),
                                     textField("cmuest", "UF", 2)};
    return campos;
}

void gravarmunicipio(Connection& conexao, qlonglong codigo, const QString& nome, const QString& uf,
                     const LoadedRecord& lido) {
    // With row 100 read and 100 typed, the update compares against that row; with 200 typed, the
    // statement below writes row 200 and row 100 stays as it is.
    if (!lido.isEmpty() && lido.shown.text("cmucod").toLongLong() == codigo) {
        RecordValues v;
        // The code goes in as it was read, so the comparison finds no difference in the key
        // column.
        v.set("cmucod", lido.shown.text("cmucod"));
        v.set("cmunom", nome.trimmed().toUpper());
        v.set("cmuest", uf.trimmed().toUpper());
        updateRecord(conexao, "cmu", camposmunicipio(), "cmucod=:cod", lido, v,
                     [&](Dataset& q) { q.setParam("cod", codigo); });
        return;
    }
    Dataset q(conexao);
    q.sql().add("update or insert into cmu (cmucod, cmunom, cmuest) ");
    q.sql().add("values (:cod, :nom, :est) matching (cmucod) ");
    q.setParam("cod", codigo);
    q.setParam("nom", nome.trimmed().toUpper());
    q.setParam("est", uf.trimmed().toUpper());
    q.exec();
}

void excluirmunicipio(Connection& conexao, qlonglong codigo) {
    Dataset q(conexao);
    q.setSql("delete from cmu where cmucod=:cod ");
    q.setParam("cod", codigo);
    q.exec();
}
