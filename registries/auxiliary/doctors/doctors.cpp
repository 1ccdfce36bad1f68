/*
 * Holds the fields, checks and SQL of doctors, whose key is the typed CRM instead of a generated
 * number. The CRM is put in capitals both when checked and when written, so the duplicate check
 * looks for the same text that the write stores.
 */
#include "registries/auxiliary/doctors/doctors.h"

#include "frame/data/dataset.h"
#include "frame/routines/state_codes.h"
#include "registries/auxiliary/common/registry_writes.h"

// The CRM must stay first: gravarmedico drops the first entry to separate the key from the other
// columns.
const RecordFields& camposmedico() {
    static const RecordFields c{textField("crm", "Crm", 15, "A1"),
                                textField("nome", "Nome do Profissional", 45, "A"),
                                textField("endereco", "Endereço", 50, "A"),
                                textField("numero", "Nº", 6, "A1"),
                                textField("complemento", "Complemento", 30, "A1"),
                                textField("bairro", "Bairro", 30, "A"),
                                textField("cidade", "Cidade", 40, "A"),
                                listField("uf", "Uf", siglasuf()),
                                textField("cep", "Cep", 8, "1"),
                                textField("fone1", "Fone", 15, "1"),
                                textField("fone2", "Fone", 15, "1"),
                                textField("cel1", "Celular", 15, "1")};
    return c;
}

// Returns at the first failure, so at most one refusal is given. A new "123ab" is looked up as
// "123AB", and if found the message names its holder. An existing doctor skips this query, which
// would find the doctor's own row.
Refusals verificarmedico(Connection& conexao, bool novo, const RecordValues& digitado) {
    const QString crm = digitado.text("crm").toUpper();
    if (crm.isEmpty()) return {{"Informe o Nº de Registro do Médico", "crm"}};
    if (digitado.text("nome").isEmpty()) return {{"Informe o Nome do Médico", "nome"}};
    if (novo) {
        Dataset q(conexao);
        q.setSql(sqlmedico());
        q.setParam("cod", crm);
        q.open();
        if (!q.isEmpty())
            return {{"Crm Já Cadastrado Para " + q.field("nome").asString().trimmed() +
                         ", Para Alterar Use [ALTERAR CADASTRO SELECIONADO]",
                     "crm"}};
    }
    return {};
}

void gravarmedico(Connection& conexao, bool novo, const LoadedRecord& lido, const RecordValues& digitado) {
    RecordValues v = digitado;
    v.set("crm", digitado.text("crm").toUpper());
    // A copy, because the list from camposmedico is shared with the editor and must keep its CRM
    // entry.
    RecordFields campos = camposmedico();
    campos.removeFirst(); // the CRM is the key
    // The key travels apart from the fields: its column is named here and its value is set by the
    // lambda, taken from the capitalised copy and not from the typed text.
    gravarlinha(conexao, "medicos", campos, {"crm"}, {}, novo, lido, v,
                [&](Dataset& q) { q.setParam("crm", v.text("crm")); });
}

// Just the two columns the list needs; the editor reads the whole row through sqlmedico.
QString sqlmedicos() {
    return "select crm, nome from medicos order by nome ";
}

QString sqlmedico() {
    return "select * from medicos where crm=:cod ";
}
