#include "registries/legaltables/income_tax_table.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "registries/legaltables/band_table.h"

int ultimafaixairf(Connection& conexao, const QDate& competencia) {
    return ultimafaixadatabela(conexao, "irf", competencia);
}

QString conferirlimiteirf(Money de, Money ate) {
    if (ate.isZero()) return "Informe o Této Maior que Zéro";
    if (ate < de) return "Informe o Valor da Faixa Maior Que o Valor Inicial";
    return {};
}

Refusal conferirfaixairf(Connection& conexao, const QDate& competencia, FaixaTabela& faixa) {
    if (faixa.faixa < 1) faixa.faixa = ultimafaixairf(conexao, competencia) + 1;
    if (faixa.ate.isZero()) return {"Informe o Této da Faixa", campofaixa::ate};
    return {};
}

Money deducaodafaixa(Money deducao) {
    return deducao > Money() ? deducao : Money();
}

void gravarfaixairf(Connection& conexao, const QDate& competencia, const FaixaTabela& faixa) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("select * from irf where irfmac=:c01 and irffxa=:c02");
        q.setParam("c01", competencia);
        q.setParam("c02", faixa.faixa);
        q.open();
        Dataset w(conexao);
        if (!q.isEmpty()) {
            w.sql().add("update irf set irfval=:c01, irfper=:c02, irfded=:c03 ");
            w.sql().add("where irfmac=:c04 and irffxa=:c05");
            w.setParam("c01", faixa.ate);
            w.setParam("c02", faixa.percentual);
            w.setParam("c03", deducaodafaixa(faixa.deducao));
            w.setParam("c04", competencia);
            w.setParam("c05", faixa.faixa);
        } else {
            w.sql().add("insert into irf (irfmac, irffxa, irfvin, irfval, irfper, irfded)");
            w.sql().add(" values (:c01, :c02, :c03, :c04, :c05, :c06)");
            w.setParam("c01", competencia);
            w.setParam("c02", faixa.faixa);
            w.setParam("c03", Money());
            w.setParam("c04", faixa.ate);
            w.setParam("c05", faixa.percentual);
            w.setParam("c06", deducaodafaixa(faixa.deducao));
        }
        w.exec();
    });
}

void excluirfaixasirf(Connection& conexao, const QDate& competencia, int faixa) {
    excluirfaixasdatabela(conexao, "irf", competencia, faixa);
}

void gravarcomplementoirf(Connection& conexao, const QDate& competencia, const ComplementoIrf& c) {
    runWrite(conexao, [&] {
        Dataset w(conexao);
        w.sql().add("update or insert into ime (indmac, indmir, indirf, indvad) values ( ");
        w.sql().add(":mac, :mir, :irf, :vad) matching (indmac) ");
        w.setParam("mac", competencia);
        w.setParam("mir", c.indmir);
        w.setParam("irf", c.indirf);
        w.setParam("vad", Money());
        w.exec();
    });
}
