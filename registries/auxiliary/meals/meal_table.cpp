/*
 * Turns a meal band into reads, checks and writes on table drf, whose rows are told apart by
 * establishment, month and band number. The two checks work on values alone, while the save and
 * the delete need a connection. A save settles the band number first and then probes for that row,
 * which decides between insert and update.
 */
#include "registries/auxiliary/meals/meal_table.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_writes.h"

QString sqlfaixasrefeicao() {
    return "select * from drf where drfemp=:emp and drfmac=:mac order by drffxa";
}

Refusals verificarfaixarefeicao(const FaixaRefeicao& f) {
    if (f.teto == Money()) return {{"Informe o Této da Faixa", "vvalor"}};
    return {};
}

// An upper amount equal to the lower one passes; 10 against a lower amount of 12 is refused.
Refusals verificarteto(const FaixaRefeicao& f) {
    if (f.teto == Money()) return {{"Informe o Této Maior que Zéro", "vvalor"}};
    if (f.teto < f.inicial) return {{"Informe o Valor da Faixa Maior Que o Valor Inicial", "vvalor"}};
    return {};
}

// Continues from the highest number in use: bands 1, 2 and 4 give 5, and a month without bands
// gives 0 + 1 = 1.
int proximafaixarefeicao(Connection& conexao, int empresa, const QDate& mes) {
    Dataset q(conexao);
    q.setSql("select coalesce (max (drffxa), 0) as ultimo from drf where drfemp=:emp and drfmac=:mac");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.open();
    return int(q.field("ultimo").asInteger()) + 1;
}

int gravarfaixarefeicao(Connection& conexao, int empresa, const QDate& mes, const FaixaRefeicao& f) {
    const int faixa = f.faixa > 0 ? f.faixa : proximafaixarefeicao(conexao, empresa, mes);
    Dataset q(conexao);
    q.setSql("select drfemp from drf where drfemp=:emp and drfmac=:mac and drffxa=:fxa");
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("fxa", faixa);
    q.open();
    if (q.isEmpty()) {
        q.setSql("insert into drf (drfemp, drfmac, drffxa, drfvin, drfval, drfvre, drfdsc)"
                 " values (:emp, :mac, :fxa, :vin, :val, :vre, :dsc)");
        // Bound here because the update has no :vin; changing a band leaves its stored lower
        // amount as it was.
        q.setParam("vin", Money());
    } else {
        q.setSql("update drf set drfval=:val, drfvre=:vre, drfdsc=:dsc "
                 "where drfemp=:emp and drfmac=:mac and drffxa=:fxa");
    }
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("fxa", faixa);
    q.setParam("val", f.teto);
    q.setParam("vre", f.valor);
    q.setParam("dsc", f.desconto);
    q.exec();
    return faixa;
}

// Deleting band 2 of 1 to 4 leaves only band 1, so the next new band is number 2 again.
void excluirfaixasrefeicao(Connection& conexao, int empresa, const QDate& mes, int faixa) {
    executar(conexao, "delete from drf where drfemp=:emp and drfmac=:mac and drffxa>=:fxa ", {{"emp", empresa}, {"mac", mes}, {"fxa", faixa}});
}
