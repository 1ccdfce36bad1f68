/*
 * Holds the income-tax rules for the table irf and passes the shared work on bands and monthly
 * columns to common functions, giving them the table name, the field list and the columns. What
 * differs from the INSS rules is that a band's limit is the one value that must be filled in, and
 * that a deduction is written.
 */
#include "registries/legaltables/income_tax_table.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "db/creator/reference_lists.h"
#include "registries/legaltables/band_table.h"

int ultimafaixairf(Connection& conexao, const QDate& competencia) {
    return ultimafaixadatabela(conexao, "irf", competencia);
}

// A limit equal to the start passes, unlike in conferirlimiteinss: from 2000 to 2000 is accepted,
// to 1999.99 is refused.
QString conferirlimiteirf(Money de, Money ate) {
    if (ate.isZero()) return "Informe o Této Maior que Zéro";
    if (ate < de) return "Informe o Valor da Faixa Maior Que o Valor Inicial";
    return {};
}

Refusal conferirfaixairf(Connection& conexao, const QDate& competencia, FaixaTabela& faixa) {
    // The number is stored in the caller's band, which then holds it for the write. With bands 1
    // to 4 present a new one becomes 5; in an empty month it becomes 1.
    if (faixa.faixa < 1) faixa.faixa = ultimafaixairf(conexao, competencia) + 1;
    if (faixa.ate.isZero()) return {"Informe o Této da Faixa", campofaixa::ate};
    return conferirvaloresdafaixa(faixa);
}

// A negative deduction is turned into zero without a refusal: -10 gives 0 and 75.50 stays 75.50.
Money deducaodafaixa(Money deducao) {
    return deducao > Money() ? deducao : Money();
}

const RecordFields& camposfaixairf() {
    static const RecordFields campos = camposdafaixa("irf", "Pctl", true);
    return campos;
}

void gravarfaixairf(Connection& conexao, const QDate& competencia, int faixa, const RecordValues& digitado,
                    const LoadedRecord& lido) {
    // The callback sets irfded itself, so the column receives the adjusted deduction and not the
    // typed one.
    gravarfaixadatabela(conexao, "irf", camposfaixairf(), competencia, faixa, digitado, lido, [&](Dataset& q) {
        q.setParam("irfded", deducaodafaixa(faixadigitada(faixa, digitado).deducao));
    });
}

void excluirfaixasirf(Connection& conexao, const QDate& competencia, int faixa) {
    excluirfaixasdatabela(conexao, "irf", competencia, faixa);
}

void gravarcomplementoirf(Connection& conexao, const QDate& competencia, const ComplementoIrf& lido,
                          const ComplementoIrf& c) {
    // The month is marked as typed by the user only when the deduction per dependant changed; a
    // new minimum withholding alone passes an empty mark.
    gravarcolunasdomes(conexao, competencia,
                       {{"indmir", lido.indmir, c.indmir},
                        {"indirf", lido.indirf, c.indirf},
                        {"indvad", Money(), Money(), false}},
                       lido.indirf != c.indirf ? referencelists::parte::complementoirrf : QString());
}
