/*
 * Queries, checks and writes profit-sharing bands in table tabplr, where establishment, month and
 * band number identify a row. A save takes one of three routes: an update compared with the row
 * read before, a new band numbered after the highest, or a whole write under a number already
 * known. The band number is returned on each route, so the caller can find the row again.
 */
#include "registries/auxiliary/plr/plr_table.h"

#include "frame/data/dataset.h"
#include "registries/auxiliary/common/registry_writes.h"

QString sqlfaixasplr() {
    return "select * from tabplr where plremp=:emp and plrmac=:mac order by plrqmf, plrfta ";
}

// Returns the first refusal only. Months 1 to 12 and 6 to 6 pass, 7 to 6 is refused, and so is a
// percentage of zero or less; absences are not checked.
Refusals verificarfaixaplr(const FaixaPlr& f) {
    if (f.mesesinicial <= 0) return {{"Informe a Quantidade Inicial de Mêses Trabalhados ", "plrqmi"}};
    if (f.mesesfinal <= 0) return {{"Informe a Quantidade Final de Mêses Trabalhados ", "plrqmf"}};
    if (f.mesesfinal < f.mesesinicial)
        return {{"Informe \"CORRETAMENTE\" a Quantidade Inicial e Final de Mêses Trabalhados ", "plrqmi"}};
    if (f.percentual <= Money()) return {{"Informe o Percentual a Ser Aplicado ", "plrpct"}};
    return {};
}

const RecordFields& camposfaixaplr() {
    static const RecordFields campos{integerField("plrqmi", "Mêses Inicial", 3), integerField("plrqmf", "Mêses Final", 3),
                                     integerField("plrfta", "Faltas", 3), amountField("plrpct", "Percentual")};
    return campos;
}

int gravarfaixaplr(Connection& conexao, int empresa, const QDate& mes, const FaixaPlr& f, const LoadedRecord& lido) {
    int faixa = f.faixa;
    // Both are needed for the compared update: the number says which row, and lido what it held
    // when read.
    if (faixa > 0 && !lido.isEmpty()) {
        RecordValues v;
        v.set("plrqmi", QString::number(f.mesesinicial));
        v.set("plrqmf", QString::number(f.mesesfinal));
        v.set("plrfta", QString::number(f.faltas));
        v.setAmount("plrpct", f.percentual);
        updateRecord(conexao, "tabplr", camposfaixaplr(), "plremp=:emp and plrmac=:mac and plrfxa=:fxa", lido, v, [&](Dataset& q) {
            q.setParam("emp", empresa);
            q.setParam("mac", mes);
            q.setParam("fxa", faixa);
        });
        return faixa;
    }
    Dataset q(conexao);
    if (faixa == 0) {
        // With bands 1 and 3 the next is 4; a month without bands starts at 1 through the
        // coalesce.
        q.setSql("select coalesce (max (plrfxa), 0) as ultimo from tabplr where plremp=:emp and plrmac=:mac ");
        q.setParam("emp", empresa);
        q.setParam("mac", mes);
        q.open();
        faixa = int(q.field("ultimo").asInteger()) + 1;
    }
    q.setSql("update or insert into tabplr (plremp, plrmac, plrfxa, plrqmi, plrqmf, plrfta, plrpct) "
             " values (:emp, :mac, :fxa, :qmi, :qmf, :fta, :pct) matching (plremp, plrmac, plrfxa) ");
    // q may have just run the numbering query, so the keys are bound again for this statement,
    // which replaces the band with that number or creates it.
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.setParam("fxa", faixa);
    q.setParam("qmi", f.mesesinicial);
    q.setParam("qmf", f.mesesfinal);
    q.setParam("fta", f.faltas);
    q.setParam("pct", f.percentual);
    q.exec();
    return faixa;
}

// Removes this one band; the others keep their numbers, and a gap below the highest is not filled
// by later inserts.
void excluirfaixaplr(Connection& conexao, int empresa, const QDate& mes, int faixa) {
    executar(conexao, "delete from tabplr where plremp=:emp and plrmac=:mac and plrfxa=:fxa ", {{"emp", empresa}, {"mac", mes}, {"fxa", faixa}});
}
