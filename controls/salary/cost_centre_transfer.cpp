/*
 * Reads cost centres from pcc, checks a transfer request and carries it out on fun, adding a tce
 * row for each worker moved. The checks touch no database and look only at the two codes and the
 * reason, so they can run before either centre is read. The transfer takes both centres already
 * filled in, copies their values as given and does not repeat the checks.
 */
#include "controls/salary/cost_centre_transfer.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

// An absent row gives nullopt, which a caller can tell from a centre that exists with blank text
// columns.
std::optional<CentroDeCustos> lercentrodecustos(Connection& conexao, int planocentro, int codigo) {
    Dataset q(conexao);
    q.setSql("select tomtip, pcccta, pccnom from pcc where pccemp=:emp and pcccod=:cod ");
    q.setParam("emp", planocentro);
    q.setParam("cod", codigo);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return CentroDeCustos{codigo, q.field("pcccta").asString(), q.field("pccnom").asString(),
                          int(q.field("tomtip").asInteger())};
}

// The first failing check decides the answer, so the order matters: with both codes 0 the user is
// asked for the origin, not for distinct centres. An empty result means the transfer may go on.
RecusaTransferencia verificartransferencia(int origem, int destino, const QString& motivo) {
    if (origem <= 0) return {"Informe o Centro de Custos de Origem", "centro"};
    if (destino <= 0) return {"Informe o Centro de Custos de Destino", "centro2"};
    if (origem == destino) return {"Informe Centros Distintos de Origem e de Destino", "centro"};
    // Spaces at the ends don't count: "  ajuste  " trims to 6 characters and is refused.
    if (motivo.trimmed().length() < 8) return {"Informe o Motivo (Mínimo 8 Caracteres)", "motivo1"};
    return {};
}

int transferircentrodecustos(Connection& conexao, const Transferencia& t,
                             const std::function<void(const QString&)>& andamento) {
    return runWrite(conexao, [&] {
        Dataset f(conexao);
        f.setSql("select funcod, funnom from fun where funemp=:emp and ativo=1 and funcon<=80 "
                 "and funpcc=:pcc and funtfu in (0, 7, 8) ");
        f.setParam("emp", t.empresa);
        f.setParam("pcc", t.origem.pcccod);
        f.open();
        Dataset u(conexao);
        // A worker's row holds the centre's code, pcccta, name and tomtip side by side. The four
        // change together, or the row would mix two centres.
        u.setSql("update FUN set funtat=1, funpcc=:pcc, functa=:cta, centro=:ncc, "
                 "tomtip=:tom where funemp=:emp and funcod=:cod");
        Dataset h(conexao);
        h.setSql("insert into tce (tceemp, tcecod, tcemac, tcepcc1, tcecta1, tcecen1, tcepcc2, tcecta2, tcecen2, "
                 "tcecar1, tcenca1, tcecar2, tcenca2, tcetab1, tceniv1, tcenfa1, tcenni1, tcesal1, "
                 "tcetab2, tceniv2, tcenfa2, tcenni2, tcesal2, tcemot1, tcemot2, tcemot3, "
                 "tceope, tceopc1, tceopc2, tceopc3) values (:emp, :cod, :mac, :pcc1, :cta1, :cen1, "
                 ":pcc2, :cta2, :cen2, 0, '', 0, '', 0, 0, '', '', 0, 0, 0, '', '', 0, :mot, '', '', :ope, 1, 0, 0)");
        int movidos = 0;
        for (int i = 0; i < f.recordCount(); ++i) {
            f.setRow(i);
            // An empty std::function throws when called, hence the test for the default argument.
            if (andamento) andamento("Atualizando " + f.field("funnom").asString());
            const int cod = int(f.field("funcod").asInteger());
            u.setParam("pcc", t.destino.pcccod);
            u.setParam("cta", t.destino.pcccta);
            u.setParam("ncc", t.destino.pccnom);
            u.setParam("tom", t.destino.tomtip);
            u.setParam("emp", t.empresa);
            u.setParam("cod", cod);
            u.exec();
            h.setParam("emp", t.empresa);
            h.setParam("cod", cod);
            h.setParam("mac", t.competencia);
            // The old centre's values come from t.origem and not from the worker's row, so the
            // caller must fill in all of it, not just the code.
            h.setParam("pcc1", t.origem.pcccod);
            h.setParam("cta1", t.origem.pcccta);
            h.setParam("cen1", t.origem.pccnom);
            h.setParam("pcc2", t.destino.pcccod);
            h.setParam("cta2", t.destino.pcccta);
            h.setParam("cen2", t.destino.pccnom);
            // The length check measures trimmed text but leaves the reason as typed, so it is
            // trimmed again for storage.
            h.setParam("mot", t.motivo.trimmed());
            h.setParam("ope", t.login);
            h.exec();
            ++movidos;
        }
        return movidos;
    });
}
