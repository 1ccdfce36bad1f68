/*
 * Holds the INSS rules for the table ins: the checks of a band, its place between its neighbours,
 * and the writing of bands and monthly complements. The checks read the neighbouring bands from
 * the database, while the writes go through functions shared with other legal tables. The value
 * check and the reading of a typed band are also used by the income-tax rules.
 */
#include "registries/legaltables/inss_table.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "db/creator/reference_lists.h"
#include "registries/legaltables/band_table.h"

namespace {

// A missing band and a band whose limit is zero both return zero; a caller that must tell them
// apart passes `existe`, and others may pass null.
Money limitedafaixa(Connection& conexao, const QDate& competencia, int faixa, bool* existe) {
    Dataset q(conexao);
    q.setSql("select insval from ins where insmac=:c01 and insfxa=:c02");
    q.setParam("c01", competencia);
    q.setParam("c02", faixa);
    q.open();
    if (existe) *existe = !q.isEmpty();
    return q.isEmpty() ? Money() : q.field("insval").asMoney();
}

} // namespace

int ultimafaixainss(Connection& conexao, const QDate& competencia) {
    return ultimafaixadatabela(conexao, "ins", competencia);
}

QString conferirlimiteinss(Money de, Money ate) {
    if (ate.isZero()) return "Informe o Valor Máximo da Faixa";
    // The limit must be above the start, so a band of no width is refused: from 1500 to 1500 does
    // not pass.
    if (ate <= de) return "O Valor da Faixa Deve Ser Maior Que a Faixa Anterior";
    return {};
}

Refusal conferirvaloresdafaixa(const FaixaTabela& faixa) {
    if (faixa.ate.isNegative()) return {"O Limite da Faixa Não Pode Ser Negativo", campofaixa::ate};
    // Both ends of the range are accepted, so 0 and 100 pass and 100.01 is refused.
    if (faixa.percentual.isNegative() || faixa.percentual > Money::fromInt(100))
        return {"A Alíquota da Faixa Deve Estar Entre 0% e 100%", campofaixa::percentual};
    return {};
}

// Fills in the number first, since the queries below look up the band and its neighbours by it.
// The required values come before the range checks and the comparisons with neighbours, so an
// empty limit gets its own message and not one about the previous band.
Refusal conferirfaixainss(Connection& conexao, const QDate& competencia, FaixaTabela& faixa) {
    if (faixa.faixa < 1) faixa.faixa = ultimafaixainss(conexao, competencia) + 1;

    Dataset q(conexao);
    q.setSql("select insmac from ins where insmac=:c01 and insfxa=:c02");
    q.setParam("c01", competencia);
    q.setParam("c02", faixa.faixa);
    q.open();
    // The maximum counts only against a band not yet stored. With four bands in the month,
    // changing band 4 goes on, while a new band 5 is refused.
    if (q.isEmpty()) {
        Dataset n(conexao);
        n.setSql("select count(*) as faixas from ins where insmac=:c01");
        n.setParam("c01", competencia);
        n.open();
        if (n.field("faixas").asInteger() >= maximofaixasinss)
            return {"Máximo Atualmente É 04 Faixas", campofaixa::grade};
    }
    if (faixa.ate.isZero()) return {"Informe o Valor Limite da Faixa", campofaixa::ate};
    if (faixa.percentual.isZero())
        return {"Informe o Percentual de Desconto da Faixa", campofaixa::percentual};
    if (const Refusal r = conferirvaloresdafaixa(faixa); !r.message.isEmpty()) return r;

    // For band 1 this looks up band 0; when there is no such row the lower bound is zero.
    const Money anterior = limitedafaixa(conexao, competencia, faixa.faixa - 1, nullptr);
    // The difference is rounded to four decimals before its sign is read, so a smaller difference
    // does not count. A limit equal to the previous one passes here: 1500 - 1500 is not negative.
    if ((faixa.ate - anterior).rounded(4, Rounding::HalfUp).isNegative())
        return {"Valor Informado Inferior a Faixa Anterior", campofaixa::ate};
    bool haposterior = false;
    const Money posterior = limitedafaixa(conexao, competencia, faixa.faixa + 1, &haposterior);
    // The flag is needed because a missing next band reads as zero: for the last band, 0 - 3000
    // would be negative and refuse a valid limit.
    if (haposterior && (posterior - faixa.ate).rounded(4, Rounding::HalfUp).isNegative())
        return {"Valor Informado Superior a Faixa Posterior", campofaixa::ate};
    return {};
}

const RecordFields& camposfaixainss() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const RecordFields campos = camposdafaixa("ins", "Percentual", false);
    return campos;
}

// The start of the band is not carried over, as FaixaTabela has no place for it. The values are
// looked up by the editors' names in campofaixa, not by column names.
FaixaTabela faixadigitada(int faixa, const RecordValues& digitado) {
    return {faixa, digitado.amount(campofaixa::ate), digitado.amount(campofaixa::percentual),
            digitado.amount(campofaixa::deducao)};
}

void gravarfaixainss(Connection& conexao, const QDate& competencia, int faixa, const RecordValues& digitado,
                     const LoadedRecord& lido) {
    gravarfaixadatabela(conexao, "ins", camposfaixainss(), competencia, faixa, digitado, lido);
}

void excluirfaixasinss(Connection& conexao, const QDate& competencia, int faixa) {
    excluirfaixasdatabela(conexao, "ins", competencia, faixa);
}

void gravarcomplementoinss(Connection& conexao, const QDate& competencia, const ComplementoInss& lido,
                           const ComplementoInss& c) {
    // Each column goes with its value as loaded and as typed, which is what allows a change by
    // another user to be noticed. A new indmin alone passes an empty mark, so it does not mark the
    // family allowance as typed.
    gravarcolunasdomes(conexao, competencia,
                       {{"indsf1", lido.indsf1, c.indsf1},
                        {"indqt1", lido.indqt1, c.indqt1},
                        {"indsf2", lido.indsf2, c.indsf2},
                        {"indqt2", lido.indqt2, c.indqt2},
                        {"indmin", lido.indmin, c.indmin}},
                       // A family allowance typed otherwise than the loaded one is the user's.
                       lido.indsf1 != c.indsf1 || lido.indqt1 != c.indqt1 || lido.indsf2 != c.indsf2 ||
                               lido.indqt2 != c.indqt2
                           ? referencelists::parte::salariofamilia
                           : QString());
}
