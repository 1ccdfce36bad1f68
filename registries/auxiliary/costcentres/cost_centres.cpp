/*
 * Holds the SQL for plans and accounts: two functions return query text for the screens to open,
 * and the others run their statements on the connection they are given. None of them commits, so a
 * caller can group several in one transaction. A plan is deleted physically with its rows, while
 * an account is only marked with ativo 9, which the ativo=1 filter of the account list then hides.
 */
#include "registries/auxiliary/costcentres/cost_centres.h"

#include "frame/data/dataset.h"

QString sqlplanos() {
    return "select * from cc0 order by cc0nom ";
}

// With :niv 3, an account of level 3 and tomtip 2 gets 155, while one of level 2 gets an empty
// text whatever its tomtip. A null or other tomtip also ends in the empty text.
QString sqlcontas() {
    return "select p.*, "
           "case when pccniv=:niv and tomtip=0 then 115 "
           "     when pccniv=:niv and tomtip=1 then 150 "
           "     when pccniv=:niv and tomtip=2 then 155 "
           "     when pccniv=:niv and tomtip=3 then 130 "
           "     when pccniv=:niv and tomtip=4 then 135 "
           "     when pccniv=:niv and tomtip=5 then 211 else '' end as tipo "
           "from pcc p "
           "where pccemp=:emp and ativo=1 and pccafp=:afp order by pcccta";
}

Refusal verificarplano(const QString& nome, const QString& mascara) {
    if (nome.trimmed().isEmpty()) return {"Informe a Descrição do Centro de Custos", "cc0nom"};
    const QString m = mascara.trimmed();
    if (m.isEmpty()) return {"Informe a Mascara do Centro de Custos", "cc0mcc"};
    // Only the characters are checked: "9.999.999" passes, "9.AAA" is refused.
    for (QChar c : m)
        if (c != '.' && c != '9') return {"Informe Apenas \".\" e \"9\" Para a Mascara OK", "cc0mcc"};
    return {};
}

// "9.999.999" has two dots and gives 3; a mask without dots gives 1.
int niveisdamascara(const QString& mascara) {
    return 1 + int(mascara.trimmed().count('.'));
}

// RDB$DATABASE has exactly one row, so the generator advances once per call. Firebird generators
// are not undone by a rollback: a code drawn and then not saved leaves a gap.
int novoplano(Connection& conexao) {
    Dataset q(conexao);
    q.setSql("select cast (GEN_ID (GEN_CC0COD_ID, 1) as integer) as ultimo from RDB$DATABASE");
    q.open();
    return int(q.field("ultimo").asInteger());
}

const RecordFields& camposplano() {
    static const RecordFields campos{textField("cc0nom", "Descrição", 40), textField("cc0mcc", "Máscara", 20)};
    return campos;
}

void gravarplano(Connection& conexao, int codigo, const QString& nome, const QString& mascara,
                 const LoadedRecord& lido) {
    // A non-empty `lido` means the plan was loaded before, so only name and mask are compared and
    // written.
    if (!lido.isEmpty()) {
        RecordValues v;
        v.set("cc0nom", nome.trimmed().toUpper());
        v.set("cc0mcc", mascara.trimmed());
        updateRecord(conexao, "cc0", camposplano(), "cc0cod=:cc0cod", lido, v,
                     [&](Dataset& q) { q.setParam("cc0cod", codigo); });
        return;
    }
    Dataset q(conexao);
    // Without `lido` the row is written whole. The matching clause would overwrite a plan that
    // already has this code, so the code should come from novoplano.
    q.sql().add("update or insert into cc0 (cc0cod, cc0pco, cc0nom, cc0mcc, cc0niv) ");
    q.sql().add("values (:cc0cod, :cc0pco, :cc0nom, :cc0mcc, :cc0niv) matching (cc0cod) ");
    q.setParam("cc0cod", codigo);
    q.setParam("cc0pco", codigo);
    q.setParam("cc0nom", nome.trimmed().toUpper());
    q.setParam("cc0mcc", mascara.trimmed());
    q.setParam("cc0niv", 0);
    q.exec();
}

// There is no filter on ativo or pccafp, so accounts that are deactivated or marked deleted count
// too.
bool planocomcontas(Connection& conexao, int plano) {
    Dataset q(conexao);
    q.setSql("select first 1 pccemp from pcc where pccemp=:cod ");
    q.setParam("cod", plano);
    q.open();
    return !q.isEmpty();
}

bool planoemuso(Connection& conexao, int plano) {
    Dataset q(conexao);
    q.setSql("select coalesce (count (1), 0) as qtde from emp where empreg>0 and emppcc=:pcc ");
    q.setParam("pcc", plano);
    q.open();
    // An aggregate without grouping returns one row even when nothing matches, so no test for an
    // empty result is needed.
    return q.field("qtde").asInteger() > 0;
}

void excluirplano(Connection& conexao, int plano) {
    // The question says the accounts go with the plan: they do, with their addresses.
    Dataset q(conexao);
    // Children go before parents: addresses, then accounts, then the plan. At no step does a row
    // refer to one already deleted.
    for (const char* sql : {"delete from pccend where pccemp=:cod ", "delete from pcc where pccemp=:cod ",
                            "delete from cc0 where cc0cod=:cod "}) {
        q.setSql(sql);
        q.setParam("cod", plano);
        q.exec();
    }
}

QString geradordoplano(int plano) {
    return "GEN_CC0" + QString::number(plano) + "_ID";
}

bool contaemuso(Connection& conexao, int plano, const QString& conta) {
    Dataset q(conexao);
    q.setSql("select first 1 empcod from emp where empreg>0 and emppcc=:pcc ");
    q.setParam("pcc", plano);
    q.open();
    // When no establishment uses the plan, the monthly rows are not searched at all.
    if (q.isEmpty()) return false;
    q.setSql("select first 1 dmeemp from dme where emppcc=:pcc and (functa=:cta or functa starting with :sub) ");
    q.setParam("pcc", plano);
    q.setParam("cta", conta.trimmed());
    // The added dot keeps the match inside the branch: for 1.2 it finds 1.2.001 but not 1.20.
    q.setParam("sub", conta.trimmed() + ".");
    q.open();
    return !q.isEmpty();
}

void excluirconta(Connection& conexao, int plano, const QString& conta) {
    Dataset q(conexao);
    q.setSql("update pcc set ativo=:ativo where pccemp=:emp and (pcccta=:cta or pcccta starting with :sub)");
    // pccafp is left as it was, so an account marked deleted drops out of both the active and the
    // deactivated view.
    q.setParam("ativo", 9);
    q.setParam("emp", plano);
    q.setParam("cta", conta.trimmed());
    q.setParam("sub", conta.trimmed() + ".");
    q.exec();
}

bool contacomfuncionariosativos(Connection& conexao, int plano, int pcccod) {
    // The workers of every establishment that uses the plan.
    Dataset q(conexao);
    q.sql().add("select first 1 f.funcod from fun f join emp e on (e.empcod=f.funemp) ");
    // Matches this exact account and none below it, which is enough because only accounts of the
    // last level may be deactivated.
    q.sql().add("where e.emppcc=:emp and f.funcon<=83 and f.funpcc=:pcc ");
    q.setParam("emp", plano);
    q.setParam("pcc", pcccod);
    q.open();
    return !q.isEmpty();
}

void ativarconta(Connection& conexao, int plano, int pcccod, int afp) {
    Dataset q(conexao);
    // Both the plan and the code must match; a code from another plan changes no row and raises no
    // error.
    q.setSql("update pcc set pccafp=:afp where pccemp=:emp and pcccod=:cod ");
    q.setParam("afp", afp);
    q.setParam("emp", plano);
    q.setParam("cod", pcccod);
    q.exec();
}

QString recusadadesativacao(int nivel, int niveiscentro) {
    if (nivel != niveiscentro) return "Permitido Desativar Somente Contas de Último Nível";
    return {};
}
