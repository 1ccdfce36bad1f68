/*
 * Checks, writes and deletes occurrence types in table oco, where establishment and code together
 * identify a row. A save looks for that row first and then updates or inserts. Deleting is split
 * in two: verificarexclusaoocorrencia looks for uses in foc, and excluirocorrencia deletes without
 * looking, so the check has to run before it.
 */
#include "registries/auxiliary/occurrences/occurrence_types.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_writes.h"

const RecordFields& camposocorrencia() {
    static const RecordFields c{textField("ocodsc", "Descrição da Ocorrência", 40, "A1")};
    return c;
}

Refusals verificarocorrencia(const RecordValues& digitado) {
    if (digitado.text("ocodsc").isEmpty()) return {{"Informe a Descrição da Ocorrência ", "ocodsc"}};
    return {};
}

void gravarocorrencia(Connection& conexao, int empresa, int codigo, const RecordValues& digitado) {
    // The code comes from the caller; a new row is inserted under the code given, with no
    // numbering here.
    const bool existe = existelinha(conexao, "select * from oco where ocoemp=:emp and ococod=:cod ", [&](Dataset& q) {
        q.setParam("emp", empresa);
        q.setParam("cod", codigo);
    });
    Dataset q(conexao);
    q.setSql(existe ? "update oco set ocodsc=:dsc where ocoemp=:emp and ococod=:cod "
                    : "insert into oco (ocoemp, ococod, ocodsc) values (:emp, :cod, :dsc) ");
    // Both statements take the same three parameters, so one set of bindings serves either.
    q.setParam("emp", empresa);
    q.setParam("cod", codigo);
    q.setParam("dsc", digitado.text("ocodsc").toUpper());
    q.exec();
}

Refusals verificarexclusaoocorrencia(Connection& conexao, int empresa, int codigo) {
    // One matching row is enough to refuse, so the query stops at the first.
    if (existelinha(conexao, "select first 1 foccod from foc where focemp=:emp and fococo=:oco ", [&](Dataset& q) {
            q.setParam("emp", empresa);
            q.setParam("oco", codigo);
        }))
        return {{"Não Será Possível Excluir, Localizado Funcionário Vinculado a Ocorrência Selecionada", ""}};
    return {};
}

void excluirocorrencia(Connection& conexao, int empresa, int codigo) {
    Dataset q(conexao);
    q.setSql("delete from oco where ocoemp=:emp and ococod=:cod ");
    q.setParam("emp", empresa);
    q.setParam("cod", codigo);
    q.exec();
}

QString sqlocorrencias() {
    return "select * from oco where ocoemp=:emp order by ocodsc ";
}
