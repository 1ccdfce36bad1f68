/*
 * Supplies the queries, checks and writes behind the worker's acts, health plans and payroll
 * loans. The query functions only return text, and the caller binds the parameters and opens it.
 * The checks return a refusal without touching the database, and the writes do not call them, so a
 * caller has to check first. Each write runs on the connection it is given and keeps no state
 * between calls.
 */
#include "registries/workers/acts/worker_acts.h"

#include "frame/data/dataset.h"
#include "registries/workers/worker_subregisters.h"

// The left joins keep a link in the list even when its act or the act's kind is not found; those
// columns then come back null.
QString sqlatosdotrabalhador() {
    return "select a.empreg, a.sequencia, a.meseano, a.ativo, "
           "b.datadoato, b.tipodoato, b.numerodoato, c.codigo, c.descricao from atosfun a "
           "left join atos b on (b.empreg=a.empreg and b.sequencia=a.sequencia) "
           "left join tipoatos c on (c.codigo=b.tipodoato) "
           "where a.empreg=:emp and a.funemp=:cod and a.funcod=:fun and a.ativo=1 order by b.datadoato ";
}

// The employer is placed in the text as an integer, so the search dialog has no parameter to bind.
QString sqlpesquisaatos(int empregador) {
    return "select sequencia, datadoato, tipodoato, numerodoato, a.ativo, t.descricao from atos a left join "
           "tipoatos t on (t.codigo=a.tipodoato) where empreg=" +
           QString::number(empregador) + " and a.ativo=1";
}

void gravaratodotrabalhador(Connection& conexao, int empregador, int empresa, int funcod, const QDate& competencia,
                            int sequencia) {
    Dataset q(conexao);
    q.sql().add("update or insert into atosfun (empreg, funemp, funcod, meseano, sequencia, ativo) ");
    q.sql().add("values (:empreg, :funemp, :funcod, :meseano, :sequencia, :ativo) ");
    // The competence is not part of the match. An act linked in January and saved again in March
    // keeps its single row, whose meseano becomes March and whose ativo returns to 1 if it was
    // anything else.
    q.sql().add("matching (empreg, funemp, funcod, sequencia) ");
    q.setParam("empreg", empregador);
    q.setParam("funemp", empresa);
    q.setParam("funcod", funcod);
    q.setParam("meseano", competencia);
    q.setParam("sequencia", sequencia);
    q.setParam("ativo", 1);
    q.exec();
}

// An empty result means the removal may go on. Whole dates are compared, day included: a link
// dated 1 March is refused when the competence is 1 April. A link without a date is refused too,
// as it differs from any valid competence.
QString recusaremoverato(bool temlinha, const QDate& meseano, const QDate& competencia) {
    if (!temlinha || meseano != competencia)
        return "É Necessário Cadastrar Atos de Pessoal ou Registro Fora de Competência";
    return {};
}

// The link is identified by the same four values that gravaratodotrabalhador matches on.
void removeratodotrabalhador(Connection& conexao, int empregador, int empresa, int funcod, int sequencia) {
    marcarexcluido(conexao, "atosfun", empregador, empresa, funcod, sequencia);
}

QString sqlassistencia() {
    // Both halves of the union need the same joins, so %1 stands for the table alias: arg("f")
    // turns every %1.empreg into f.empreg, and arg("d") does the same for the dependents.
    const QString comum =
        "left join pro pm on (pm.empreg=%1.empreg and pm.procod=%1.proame) "
        "left join pro po on (po.empreg=%1.empreg and po.procod=%1.proaod) "
        "left join opp om on (om.empreg=%1.empreg and om.oppcod=%1.oppame) "
        "left join opp oo on (oo.empreg=%1.empreg and oo.oppcod=%1.oppaod) ";
    // The first select names the columns and the second is matched to it by position, so a column
    // added to one must be added at the same place in the other. The final "order by 5" also
    // counts positions: the fifth column is fdenum, 0 for the holder. A null option falls into the
    // else and shows 'NAO'.
    return "select f.empreg, f.funemp, f.funcod, f.funnom, 0 as fdenum, 0 as funpar, f.funame, f.funvtam, f.funvam, "
           "f.proame, pm.pronom as nomeproam, f.oppame, om.oppnom as nomeoppam, f.funaod, f.funvtao, f.funvao, "
           "f.proaod, po.pronom as nomeproao, f.oppaod, oo.oppnom as nomeoppao, cast('Titular' as varchar(20)) as parente, "
           "case when f.funame=1 then 'SIM' else 'NAO' end as amedica, "
           "case when f.funaod=1 then 'SIM' else 'NAO' end as aodont, 0 as cadastro "
           "from fun f " +
           comum.arg("f") +
           "where f.empreg=:emprega and f.funemp=:emp and f.funcod=:codigo "
           "union all "
           "select d.empreg, d.fdeemp, d.fdecod, d.fdenom, d.fdenum, d.fdepar, d.fdeame, d.fdevtam, d.fdevam, "
           "d.proame, pm.pronom, d.oppame, om.oppnom, d.fdeaod, d.fdevtao, d.fdevao, "
           "d.proaod, po.pronom, d.oppaod, oo.oppnom, "
           "case d.fdepar when 0 then 'Conjuge' when 1 then 'Filho/Filha' when 2 then 'Enteado (a)' "
           "when 3 then 'Pais/Avós' when 4 then 'Sogro/Sogra' else 'Outros' end, "
           "case when d.fdeame=1 then 'SIM' else 'NAO' end, "
           "case when d.fdeaod=1 then 'SIM' else 'NAO' end, 1 "
           "from fde d " +
           comum.arg("d") + "where d.fdeemp=:emp and d.fdecod=:codigo and d.ativo=1 order by 5";
}

// The query above spells out the same texts in its own case expression, so a change here has to be
// made there as well.
QString parentesco(int fdepar) {
    switch (fdepar) {
    case 0: return "Conjuge";
    case 1: return "Filho/Filha";
    case 2: return "Enteado (a)";
    case 3: return "Pais/Avós";
    case 4: return "Sogro/Sogra";
    default: return "Outros";
    }
}

namespace {
// Returns the first failure only, tied to the field name passed in. With option 1, cost 200.00 and
// discount 0, the second test refuses; with option 0, the same cost and operator 0, the third
// does. Option 0 with both amounts at zero passes without an operator.
Refusals verificarplano(const PlanoDeSaude& p, const QString& custo, const QString& desconto, const QString& operadora) {
    if (p.opcao == 1 && p.custo <= Money()) return {{"Informe o Valor Total do Custo do Titular", custo}};
    if (p.opcao == 1 && p.desconto <= Money()) return {{"Informe o Valor Para o Desconto", desconto}};
    if ((p.custo > Money() || p.desconto > Money()) && p.operadora == 0) return {{"Informe a Operadora", operadora}};
    return {};
}
} // namespace

Refusals verificarassistencia(const Assistencia& a) {
    // The dental plan is examined only once the medical one passes, so the user gets one refusal
    // at a time.
    Refusals r = verificarplano(a.medica, "funvtam", "funvam", "nomeoppam");
    if (!r.isEmpty()) return r;
    return verificarplano(a.odontologica, "funvtao", "funvao", "nomeoppao");
}

// Both statements use the same parameter names for the plan values although the columns differ,
// which lets one block of bindings serve either table. Only the keys differ: fdenum is bound for a
// dependent and empreg for the holder, each inside its branch because the other statement has no
// such parameter.
void gravarassistencia(Connection& conexao, int empregador, int empresa, int funcod, const Assistencia& a) {
    Dataset q(conexao);
    if (a.dependente) {
        // A dependent is one row of the worker's dependents, whatever employer its row names.
        q.sql().add("update fde set fdeame=:funame, fdevtam=:funvtam, fdevam=:funvam, proame=:proame, ");
        q.sql().add("               oppame=:oppame, fdeaod=:funaod, fdevtao=:funvtao, fdevao=:funvao, ");
        q.sql().add("               proaod=:proaod, oppaod=:oppaod ");
        q.sql().add("where fdeemp=:funemp and fdecod=:funcod and fdenum=:fdenum");
        q.setParam("fdenum", a.fdenum);
    } else {
        q.sql().add("update fun set funtat=1, funame=:funame, funvtam=:funvtam, funvam=:funvam, proame=:proame, ");
        q.sql().add("               oppame=:oppame, funaod=:funaod, funvtao=:funvtao, funvao=:funvao, ");
        q.sql().add("               proaod=:proaod, oppaod=:oppaod ");
        q.sql().add("where empreg=:empreg and funemp=:funemp and funcod=:funcod ");
        q.setParam("empreg", empregador);
    }
    q.setParam("funemp", empresa);
    q.setParam("funcod", funcod);
    q.setParam("funame", a.medica.opcao);
    q.setParam("funvtam", a.medica.custo);
    q.setParam("funvam", a.medica.desconto);
    q.setParam("proame", a.medica.verba);
    // Only the operator is cleared for option 0; cost, discount and pay item are still stored as
    // given.
    q.setParam("oppame", a.medica.opcao == 0 ? 0 : a.medica.operadora);
    q.setParam("funaod", a.odontologica.opcao);
    q.setParam("funvtao", a.odontologica.custo);
    q.setParam("funvao", a.odontologica.desconto);
    q.setParam("proaod", a.odontologica.verba);
    q.setParam("oppaod", a.odontologica.opcao == 0 ? 0 : a.odontologica.operadora);
    q.exec();
}

QString sqlconsignados() {
    return "select codigo, idconsig, insconsig, nrcontr, meseano from ccfgts "
           "where empreg=:empreg and funcod=:funcod and ativo=1 order by meseano ";
}

// Text made only of spaces counts as missing. The second name in each refusal is the field of the
// loan form.
Refusals verificarconsignado(const Consignado& c) {
    if (c.instituicao.trimmed().isEmpty()) return {{"Informe a Matricula da Instituição", "insconsig"}};
    if (c.contrato.trimmed().isEmpty()) return {{"Informe o Nº do Contrato de Consignação", "nrcontr"}};
    return {};
}

const RecordFields& camposconsignado() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const RecordFields campos{textField("insconsig", "Matricula da Instituição", 20),
                                     textField("nrcontr", "Nº do Contrato", 40)};
    return campos;
}

// Takes one of two routes: a guarded update of a loan read earlier, or an update or insert that
// can also create the number.
int gravarconsignado(Connection& conexao, int empregador, int funcod, const QDate& competencia, const Consignado& c,
                     const LoadedRecord& lido) {
    // Both conditions are needed. A code of 5 with nothing in lido has no earlier values to
    // compare, so it goes to the statement below, which matches on code 5.
    if (c.codigo > 0 && !lido.isEmpty()) {
        RecordValues v;
        v.set("insconsig", c.instituicao.trimmed());
        v.set("nrcontr", c.contrato.trimmed());
        updateRecord(conexao, "ccfgts", camposconsignado(), "empreg=:empreg and funcod=:funcod and codigo=:codigo and ativo=1",
                     lido, v,
                     [&](Dataset& q) {
                         q.setParam("empreg", empregador);
                         q.setParam("funcod", funcod);
                         q.setParam("codigo", c.codigo);
                         q.setParam("meseano", competencia);
                     },
                     {"meseano=:meseano"});
        return c.codigo;
    }
    Dataset q(conexao);
    q.sql().add("update or insert into ccfgts (empreg, funcod, codigo, meseano, nrcontr, idconsig, ");
    q.sql().add("insconsig, ativo) ");
    // The generator is advanced only for code 0. The resulting value is also what the matching
    // clause compares, so a fresh number leads to an insertion and an existing one to an update.
    q.sql().add("values (:empreg, :funcod, case when :codigo=0 then gen_id (GEN_CCFGTS_ID, 1) else :codigo end, ");
    q.sql().add(":meseano, :nrcontr, :idconsig, :insconsig, :ativo) ");
    q.sql().add("matching (empreg, funcod, codigo) returning codigo");
    q.setParam("empreg", empregador);
    q.setParam("funcod", funcod);
    q.setParam("codigo", c.codigo);
    q.setParam("meseano", competencia);
    q.setParam("nrcontr", c.contrato.trimmed());
    q.setParam("idconsig", 1);
    q.setParam("insconsig", c.instituicao.trimmed());
    q.setParam("ativo", 1);
    q.exec();
    // The returning clause hands back the stored code: the generated one for a new loan, otherwise
    // the code passed in.
    return int(q.field("codigo").asInteger());
}
