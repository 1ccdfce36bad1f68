/*
 * Checks and writes clinics (table clinicas) and their exam links (table ecl), and supplies the
 * selects the clinic forms open. One field list, camposclinica, drives the editor, the conversion
 * to capitals and the write, so a column added there reaches all three. The link functions run
 * their statements on the connection received and do not commit.
 */
#include "registries/auxiliary/clinics/clinics.h"

#include "frame/data/dataset.h"
#include "frame/fields/registration_checks.h"
#include "frame/routines/state_codes.h"
#include "registries/auxiliary/common/registry_writes.h"

// Built on the first call and shared afterwards by reference. The state is the one list field,
// which is why gravarclinica leaves it out of the conversion.
const RecordFields& camposclinica() {
    static const RecordFields c{textField("nome", "Razão Social", 45, "A"),
                                textField("cnpj", "Cnpj", 14, "1"),
                                textField("responsavel", "Responsável - Contato", 40, "A"),
                                textField("endereco", "Endereço", 50, "A"),
                                textField("numero", "Nº", 6, "A1"),
                                textField("complemento", "Complemento", 30, "A1"),
                                textField("bairro", "Bairro", 30, "A"),
                                textField("cidade", "Cidade", 40, "A"),
                                listField("uf", "Uf", siglasuf()),
                                textField("cep", "Cep", 8, "1"),
                                textField("ddd1", "Ddd", 2, "1"),
                                textField("fone1", "Fone", 8, "1"),
                                textField("ddd2", "Ddd", 2, "1"),
                                textField("fone2", "Fone", 8, "1"),
                                textField("ddf1", "Ddd", 2, "1"),
                                textField("fax1", "Fax", 8, "1")};
    return c;
}

// Returns at most one refusal, with the field it concerns: an empty name hides a wrong Cnpj until
// the name is filled. The Cnpj is optional and is validated only when typed.
Refusals verificarclinica(const RecordValues& digitado) {
    if (digitado.text("nome").isEmpty()) return {{"Informe a Razão Social da Clinica", "nome"}};
    const QString cnpj = digitado.text("cnpj");
    if (!cnpj.isEmpty() && !validarcnpj(cnpj)) return {{"Cnpj Incorreto, Verifique", "cnpj"}};
    return {};
}

// Works on a copy in which the text fields are in capitals, accents included: "São José" is stored
// as "SÃO JOSÉ". The code is not among the typed fields, so the callback supplies it as the key.
void gravarclinica(Connection& conexao, int codigo, bool novo, const LoadedRecord& lido, const RecordValues& digitado) {
    RecordValues v = digitado;
    for (const RecordField& f : camposclinica())
        if (f.kind == FieldKind::Text) v.set(f.column, digitado.raw(f.column).toUpper());
    gravarlinha(conexao, "clinicas", camposclinica(), {"codigo"}, {}, novo, lido, v,
                [&](Dataset& q) { q.setParam("codigo", codigo); });
}

// Looks for the pair first and returns false without writing when it exists, so repeating a link
// is harmless. The exam's description is copied into eclnom, and the linked list shows that copy
// rather than reading the exam again.
bool vincularexame(Connection& conexao, int clinica, int exame, const QString& descricao) {
    Dataset q(conexao);
    q.setSql("select eclcli from ecl where eclcli=:cli and eclcod=:cod ");
    q.setParam("cli", clinica);
    q.setParam("cod", exame);
    q.open();
    if (!q.isEmpty()) return false;
    q.setSql("insert into ecl (eclcli, eclcod, eclnom) values (:car, :cod, :nom) ");
    q.setParam("car", clinica);
    q.setParam("cod", exame);
    q.setParam("nom", descricao);
    q.exec();
    return true;
}

// Removing a link that does not exist deletes no row and raises no error.
void desvincularexame(Connection& conexao, int clinica, int exame) {
    Dataset q(conexao);
    q.setSql("delete from ecl where eclcli=:cli and eclcod=:cod ");
    q.setParam("cli", clinica);
    q.setParam("cod", exame);
    q.exec();
}

// The clinic is the only condition, so every exam linked to it goes.
void desvinculartodos(Connection& conexao, int clinica) {
    Dataset q(conexao);
    q.setSql("delete from ecl where eclcli=:cli ");
    q.setParam("cli", clinica);
    q.exec();
}

// Brings just the key and the name the list needs; the editor reads the full row by sqlclinica.
QString sqlclinicas() {
    return "select codigo, nome from clinicas order by nome ";
}

QString sqlclinica() {
    return "select * from clinicas where codigo=:cod ";
}

// Sorts by the copied name, so no join with the exams is needed.
QString sqlexamesdaclinica() {
    return "select * from ecl where eclcli=:cli order by eclnom ";
}
