/*
 * Keeps the people responsible for a PPP, one row of rep per responsible and cost centre, so one
 * number can appear under several centres. A save first passes verificarresponsavel, which only
 * reads, and then gravarresponsavel, which picks the number and writes centre by centre. The two
 * lists give the texts for the codes stored or chosen, and sqlresponsaveis reads one centre's rows
 * back.
 */
#include "health/ppp/ppp_responsibles.h"

#include "frame/data/dataset.h"

// The position in the list is the value kept in reptip, so reordering the texts would change the
// meaning of rows already stored.
const QStringList& tiposderesponsavel() {
    static const QStringList t = {"PELA EMPRESA", "REGISTROS AMBIENTAIS", "MONITORAÇÃO BIOLÓGICA"};
    return t;
}

// Position 0 covers the whole plan and position 1 a single cost centre.
const QStringList& formasdecadastro() {
    static const QStringList t = {"POR EMPRESA", "SELECIONAR CENTRO DE CUSTOS"};
    return t;
}

QString sqlresponsaveis() {
    return "select repemp, repcod, reptip, repopc, reppcc, repcta, repncc, repdin, repdte, repnit, reprcc, repnom, "
           "trim(case when reptip is null then '' "
           "     when reptip=0 then 'PELA EMPRESA' "
           "     when reptip=1 then 'REGISTROS AMBIENTAIS' "
           "     when reptip=2 then 'MONITORACAO BIOLOGICA' else '' end) as tipo "
           "from rep where repemp=:emp and reppcc=:pcc order by repdin, repnom ";
}

// Stops at the first failed check, so at most one refusal comes back, paired with the name of the
// field it concerns.
Refusals verificarresponsavel(Connection& conexao, int plano, const Responsavel& r) {
    if (r.repnit.trimmed().isEmpty()) return {{"Informe o NIT", "repnit"}};
    if (r.repnom.trimmed().isEmpty()) return {{"Informe o Nome do Responsável", "repnom"}};
    // Kind 0 is exempt because its start date is never stored.
    if ((r.reptip == 1 || r.reptip == 2) && !r.repdin.isValid()) return {{"Informe a Data de Início", "repdin"}};
    if (!r.todososcentros) {
        if (r.pcccod <= 0) return {{"Selecione o Centro de Custos", "centro"}};
        Dataset q(conexao);
        q.setSql("select pccemp from pcc where pccemp=:emp ");
        q.setParam("emp", plano);
        q.open();
        if (q.isEmpty()) return {{"Selecione o Centro de Custos", "centro"}};
    }
    return {};
}

int gravarresponsavel(Connection& conexao, int estabelecimento, int plano, Responsavel r) {
    // The number is taken once, before the loop, so that a new responsible has the same one in
    // each centre. With a highest number of 7 it becomes 8; with no rows, coalesce gives 0 and it
    // becomes 1.
    if (r.repcod <= 0) {
        Dataset u(conexao);
        u.setSql("select coalesce (max (repcod), 0) as ultimo from rep where repemp=:emp ");
        u.setParam("emp", estabelecimento);
        u.open();
        r.repcod = int(u.field("ultimo").asInteger()) + 1;
    }
    const QDate inicio = r.reptip == 0 ? QDate() : r.repdin;
    Dataset centros(conexao);
    centros.setSql("select pcccod, pccnom, pcccta from pcc where pccemp=:emp ");
    if (!r.todososcentros) centros.sql().add("and pcccod=:cod");
    centros.sql().add(" order by pcccod");
    centros.setParam("emp", plano);
    if (!r.todososcentros) centros.setParam("cod", r.pcccod);
    centros.open();
    for (centros.first(); !centros.eof(); centros.next()) {
        const int pcc = int(centros.field("pcccod").asInteger());
        int numero = r.repcod;
        // Example: the new number is 8 and centre 3 already has company responsible 5. There row 5
        // is updated, while a centre without one gets a new row numbered 8.
        if (r.reptip == 0) {
            Dataset empresa(conexao);
            empresa.setSql("select * from rep where repemp=:emp and reptip=0 and reppcc=:pcc ");
            empresa.setParam("emp", estabelecimento);
            empresa.setParam("pcc", pcc);
            empresa.open();
            if (!empresa.isEmpty()) numero = int(empresa.field("repcod").asInteger());
        }
        Dataset existe(conexao);
        existe.setSql("select * from rep where repemp=:emp and repcod=:cod and reppcc=:pcc ");
        existe.setParam("emp", estabelecimento);
        existe.setParam("cod", numero);
        existe.setParam("pcc", pcc);
        existe.open();
        Dataset q(conexao);
        // Only the insert names the kind and the centre's name and account, so those parameters
        // are set in that branch alone; the ones after it are common to both statements.
        if (!existe.isEmpty()) {
            q.sql()
                .add("update rep set repdin=:din, repdte=:dte, reprcc=:rcc, repnom=:nom, repnit=:nit ")
                .add("where repemp=:emp and repcod=:cod and reppcc=:pcc ");
        } else {
            q.sql()
                .add("insert into rep (repemp, repcod, reptip, reppcc, repncc, repcta, ")
                .add("repnit, repnom, repdin, repdte, reprcc) ")
                .add("values (:emp, :cod, :tip, :pcc, :ncc, :cta, :nit, :nom, :din, ")
                .add(":dte, :rcc) ");
            q.setParam("tip", r.reptip);
            q.setParam("ncc", centros.field("pccnom").asString().trimmed());
            q.setParam("cta", centros.field("pcccta").asString().trimmed());
        }
        q.setParam("emp", estabelecimento);
        q.setParam("cod", numero);
        q.setParam("pcc", pcc);
        q.setParam("din", inicio);
        q.setParam("dte", r.repdte);
        q.setParam("rcc", r.reprcc.trimmed());
        q.setParam("nom", r.repnom.trimmed());
        q.setParam("nit", r.repnit.trimmed());
        q.exec();
    }
    return r.repcod;
}

// Removes the row of one centre; the same number in other centres stays.
void excluirresponsavel(Connection& conexao, int estabelecimento, int repcod, int pcccod) {
    Dataset q(conexao);
    q.setSql("delete from REP where repemp=:emp and repcod=:cod and reppcc=:pcc ");
    q.setParam("emp", estabelecimento);
    q.setParam("cod", repcod);
    q.setParam("pcc", pcccod);
    q.exec();
}

// Reaches each centre and kind of the establishment.
void excluirtodososresponsaveis(Connection& conexao, int estabelecimento) {
    Dataset q(conexao);
    q.setSql("delete from REP where repemp=:emp ");
    q.setParam("emp", estabelecimento);
    q.exec();
}
