/*
 * Holds the fields, checks and SQL of courses, keyed by establishment and code. The check
 * functions return refusals and write nothing, and the writing functions do not call them, so a
 * caller has to run the checks first.
 */
#include "registries/auxiliary/courses/courses.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_writes.h"

const RecordFields& camposcurso() {
    static const RecordFields c{textField("crsdsc", "Nome / Descrição do Curso", 40, "A1"),
                                textField("crsreg", "Nº de Registro", 40, "A1"),
                                textField("crsctd", "Conteúdo do Curso", 250)};
    return c;
}

// The description alone is required; registration number and content may stay empty. An empty
// result means the save may go on.
Refusals verificarcurso(const RecordValues& digitado) {
    if (digitado.text("crsdsc").isEmpty()) return {{"Informe a Descrição do Curso ", "crsdsc"}};
    return {};
}

void gravarcurso(Connection& conexao, int empresa, int codigo, const RecordValues& digitado) {
    // The row's existence, not a flag from the form, chooses between update and insert. Both
    // statements use the same five parameters, so one block of assignments serves either.
    const bool existe = existelinha(conexao, "select * from crs where crsemp=:emp and crscod=:cod ", [&](Dataset& q) {
        q.setParam("emp", empresa);
        q.setParam("cod", codigo);
    });
    Dataset q(conexao);
    q.setSql(existe ? "update crs set crsdsc=:dsc, crsreg=:reg, crsctd=:ctd where crsemp=:emp and crscod=:cod "
                    : "insert into crs (crsemp, crscod, crsdsc, crsreg, crsctd) values (:emp, :cod, :dsc, :reg, :ctd) ");
    q.setParam("emp", empresa);
    q.setParam("cod", codigo);
    // Description and registration are stored in capitals, "nr 10" as "NR 10"; the content keeps
    // its case.
    q.setParam("dsc", digitado.text("crsdsc").toUpper());
    q.setParam("reg", digitado.text("crsreg").toUpper());
    q.setParam("ctd", digitado.text("crsctd"));
    q.exec();
}

Refusals verificarexclusaocurso(Connection& conexao, int empresa, int codigo) {
    // One linked row is enough to refuse, so the query stops at the first. The refusal names no
    // field, as no editor is at fault.
    if (existelinha(conexao, "select first 1 fcucod from fcu where fcuemp=:emp and fcucrs=:crs ", [&](Dataset& q) {
            q.setParam("emp", empresa);
            q.setParam("crs", codigo);
        }))
        return {{"Não Será Possível Excluir, Localizado Funcionário Vinculado ao Curso Selecionado", ""}};
    return {};
}

void excluircurso(Connection& conexao, int empresa, int codigo) {
    Dataset q(conexao);
    q.setSql("delete from crs where crsemp=:emp and crscod=:cod ");
    q.setParam("emp", empresa);
    q.setParam("cod", codigo);
    q.exec();
}

QString sqlcursos() {
    return "select * from crs where crsemp=:emp order by crsdsc ";
}
