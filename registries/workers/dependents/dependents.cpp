/*
 * Describes, lists, numbers, stores and removes a worker's dependents in table fde. Two field
 * lists, personal data and health plan, drive the defaults, the comparison with a loaded row and
 * the binding of a full write. Removal only changes ativo, so removed rows stay in the table and
 * still count when the next number is chosen. Nothing here commits.
 */
#include "registries/workers/dependents/dependents.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"

namespace {
const QStringList naoconsiderarnormal = {"Não Considerar", "Normal"};
} // namespace

// The SQL in this file names its columns by hand, so a field added here must also go into
// sqldependentes() and the insert of gravardependente().
const RecordFields& camposdependente() {
    static const RecordFields campos = {
        integerField("fdenum", "Número", 2).locked().formatted("00"),
        textField("fdenom", "Nome do Dependente", 40, "A1"),
        dateField("fdenct", "Nascimento"),
        textField("fdecpf", "Cpf", 11, "1").registrationOf("CPF"),
        listField("fdesex", "Sexo", {"Masculino", "Feminino"}),
        listField("fdepar", "Tipo de Parentesco  (Para Cálculo)",
                  {"Conjuge", "Descendente (Filho - Filha)", "Enteado (a)", "Ascendente (Pais/Avós)",
                   "Sogro ou Sogra", "Outros"}),
        listField("fdecon", "Condição", {"Normal", "Universitário (a)", "Inválido (a)", "Outros"}),
        listField("fdeirf", "Imposto de Renda", naoconsiderarnormal),
        listField("fdeins", "Salário-Família", naoconsiderarnormal),
        listField("fdectr", "Frequência e Vacinação", {"Não Controlar", "Controlar"}).locked(),
        listField("esopar", "Tipo de Dependente ESocial",
                  {"Cônjuge", "Companheiro com o qual tenha filho ou viva há mais de 5 anos", "Filho ou enteado",
                   "Filho ou enteado universitário ou cursando escola técnica de 2º grau",
                   "Irmao, neto ou bisneto sem arrimo dos pais, do qual detenha a guarda judicial",
                   "Irmao, neto ou bisneto sem arrimo dos pais, univ. ou cursando esc. tecnica de 2grau do qual "
                   "detenha guarda judicial",
                   "Pais, avós e bisavós", "Menor pobre do qual detenha a guarda judicial",
                   "A pessoa absolutamente incapaz, da qual seja tutor ou curador", "Ex-Cônjuge",
                   "Agregado / Outros"}),
        listField("inctrab", "Incapaz \nPara Trabalho", {"Não", "Sim"}),
    };
    return campos;
}

// Kept apart from the personal fields; gravardependente() joins both lists for an update and binds
// them one after the other for an insert.
const RecordFields& camposplanodependente() {
    static const RecordFields campos = {
        listField("fdeame", "Assistência Médica e Odontológica", {"Não Considerar", "Considerar"}),
        amountField("fdevam", "Assistência Médica"),
        amountField("fdevao", "Assistência Odontológica"),
    };
    return campos;
}

QString sqltrabalhadordependentes() {
    return "select funnom, funcon, resant, funpis, funadm from fun where empreg=:emp and funemp=:cod and "
           "funcod=:fun and ativo=1 ";
}

// Covers the columns of both field lists, for rows still active.
QString sqldependentes() {
    return "select fdeemp, fdecod, fdenum, fdenom, fdenct, fdecpf, esopar, fdesex, fdepar, fdecon, fdeirf, "
           "fdeins, fdeame, fdevam, fdevao, fdectr, inctrab from fde where fdeemp=:cod and fdecod=:fun and "
           "ativo=1 order by fdenom ";
}

// There is no filter on ativo, on purpose for the numbering: with 1, 2 and 3 stored and 3 removed,
// the result is 4. Reusing 3 would make the insert's matching clause hit the removed row and
// overwrite it.
int proximodependente(Connection& conexao, int empresa, int funcionario) {
    Dataset q(conexao);
    q.setSql("select coalesce (max (fdenum), 0) as ultimo from fde where fdeemp=:emp and fdecod=:cod ");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.open();
    return int(q.field("ultimo").asInteger()) + 1;
}

// The loop gives lists "0" and other fields blank text, and the lines after it override some of
// these, so they must stay below it. The plan fields are outside the looped list and are set by
// hand.
RecordValues dependentenovo() {
    RecordValues v;
    for (const RecordField& f : camposdependente())
        v.set(f.widgetName(), f.kind == FieldKind::List ? "0" : "");
    // Only a placeholder: the number written comes from the key given to gravardependente().
    v.set("fdenum", "0");
    v.set("fdeirf", "1");
    v.set("fdeins", "1");
    v.set("fdeame", "1");
    v.set("fdevam", "0,00");
    v.set("fdevao", "0,00");
    return v;
}

// With a loaded row only that active row is updated; without one the whole record is written under
// chave.numero, which the caller must already have set, for instance from proximodependente().
void gravardependente(Connection& conexao, const ChaveDependente& chave, const QDate& mes, const QString& funpis,
                      const QDate& funadm, const RecordValues& digitado, const LoadedRecord& lido) {
    const auto ligar = [&](Dataset& q) {
        q.setParam("empreg", chave.empregador);
        q.setParam("fdeemp", chave.empresa);
        q.setParam("fdecod", chave.funcionario);
        q.setParam("fdenum", chave.numero);
        q.setParam("fdemac", mes);
        // Upper case, cut to 40 characters, the length the field list gives the name.
        q.setParam("fdenom", digitado.text("fdenom").toUpper().left(40));
        q.setParam("funpis", funpis);
        q.setParam("funadm", funadm);
        q.setParam("ativo", 1);
    };
    if (!lido.isEmpty()) {
        // The month, funpis and funadm are not typed fields, so they go in as extra assignments.
        // The ativo=1 condition keeps the update off a removed dependent.
        updateRecord(conexao, "fde", camposdependente() + camposplanodependente(),
                     "fdeemp=:fdeemp and fdecod=:fdecod and fdenum=:fdenum and ativo=1", lido, digitado, ligar,
                     {"fdemac=:fdemac", "funpis=:funpis", "funadm=:funadm"});
        return;
    }
    Dataset q(conexao);
    q.setSql("update or insert into fde (empreg, fdeemp, fdecod, fdenum, fdemac, fdenom, fdesex, fdenct, "
             "fdepar, fdecon, fdeins, fdeirf, fdectr, fdecpf, fdeame, funpis, funadm, fdevam, fdevao, "
             "esopar, inctrab, ativo) values "
             "(:empreg, :fdeemp, :fdecod, :fdenum, :fdemac, :fdenom, :fdesex, :fdenct, :fdepar, :fdecon, "
             ":fdeins, :fdeirf, :fdectr, :fdecpf, :fdeame, :funpis, :funadm, :fdevam, :fdevao, :esopar, "
             ":inctrab, :ativo) "
             "matching (fdeemp, fdecod, fdenum) ");
    bindRecord(q, camposdependente(), digitado);
    bindRecord(q, camposplanodependente(), digitado);
    // Must come after the two bindRecord calls, since both set fdenum and fdenom: the key's number
    // has to replace the typed one, which is 0 for a new dependent, and the upper-case name the
    // raw text.
    ligar(q);
    q.exec();
}

// Marks the row with 9 instead of deleting it, which hides it from sqldependentes() and keeps its
// number taken. Repeating the call matches no row and changes nothing.
void excluirdependente(Connection& conexao, int empresa, int funcionario, int numero) {
    Dataset q(conexao);
    q.setSql("update fde set ativo=:ativo where fdeemp=:cod and fdecod=:fun and fdenum=:num and ativo=1 ");
    q.setParam("ativo", 9);
    q.setParam("cod", empresa);
    q.setParam("fun", funcionario);
    q.setParam("num", numero);
    q.exec();
}
