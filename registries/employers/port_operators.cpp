/*
 * Reads, writes and logically deletes the rates of opfap, bringing each RAT rate and FAP factor
 * within bounds on the way to the table. A new rate goes through the first gravaraliquota and a
 * rate already read by a form through the second; both bind limitarrat and fapagravar of the same
 * typed rate, so the two columns follow one rule. Nothing here commits.
 */
#include "registries/employers/port_operators.h"

#include "frame/data/dataset.h"

#include <algorithm>

int limitarrat(int aliqrat) {
    return std::clamp(aliqrat, 0, 3);
}

Money limitarfap(Money fap) {
    // 5000 units are 0.5000, a unit being a ten-thousandth: 0.3000 becomes 0.5000 and 2.3500
    // becomes 2.0000.
    return std::clamp(fap, Money::fromUnits(5000), Money::fromInt(2));
}

Money fapagravar(int aliqrat, Money fap) {
    // The rate is limited before the test, so a negative one counts as 0: (-1, 1.5000) gives
    // 1.0000, while (5, 2.4000) gives 2.0000.
    if (limitarrat(aliqrat) == 0) return Money::fromInt(1);
    return limitarfap(fap);
}

QString sqlaliquotasdooperador() {
    return "select * from opfap where empreg=:emp and codlotacao=:lot and ativo=1 order by codigo ";
}

int gravaraliquota(Connection& conexao, int empregador, const QDate& competencia,
                   const AliquotaDoOperador& a) {
    Dataset q(conexao);
    q.sql()
        .add("update or insert into opfap (empreg, meseano, perapur, codlotacao, codigo, nrinsc, aliqrat, "
             "fap, ativo) ")
        .add("values (:empreg, :meseano, :perapur, :codlotacao, ")
        .add("case when :codigo=0 then gen_id (GEN_OPFAP_ID, 1) else :codigo end, ")
        .add(":nrinsc, :aliqrat, :fap, :ativo) matching (empreg, codigo) returning (codigo) ");
    q.setParam("empreg", empregador);
    q.setParam("meseano", competencia);
    q.setParam("perapur", competencia);
    q.setParam("codlotacao", a.codlotacao);
    q.setParam("codigo", a.codigo);
    q.setParam("nrinsc", a.nrinsc);
    q.setParam("aliqrat", limitarrat(a.aliqrat));
    q.setParam("fap", fapagravar(a.aliqrat, a.fap));
    q.setParam("ativo", 1);
    q.exec();
    return int(q.field("codigo").asInteger());
}

const RecordFields& camposaliquota() {
    static const RecordFields campos = [] {
        RecordField fap = amountField("fap", "Fap").formatted("0.0000");
        fap.width = 7;
        return RecordFields{integerField("aliqrat", "Alíquota  Rat", 1), fap};
    }();
    return campos;
}

void gravaraliquota(Connection& conexao, int empregador, const QDate& competencia, int codigo,
                    const LoadedRecord& lido, const RecordValues& digitado) {
    // Read once, since the stored factor depends on the rate as well as on the typed factor.
    const int aliqrat = digitado.integer("aliqrat");
    updateRecord(conexao, "opfap", camposaliquota(), "empreg=:empreg and codigo=:codigo and ativo=1", lido,
                 digitado,
                 [&](Dataset& q) {
                     q.setParam("aliqrat", limitarrat(aliqrat));
                     q.setParam("fap", fapagravar(aliqrat, digitado.amount("fap")));
                     q.setParam("meseano", competencia);
                     q.setParam("perapur", competencia);
                     q.setParam("empreg", empregador);
                     q.setParam("codigo", codigo);
                 },
                 {"meseano=:meseano", "perapur=:perapur"});
}

void excluiraliquota(Connection& conexao, int empregador, const QString& codlotacao, int codigo) {
    Dataset q(conexao);
    q.setSql("update opfap set ativo=:ativo where empreg=:emp and codlotacao=:lot and codigo=:cod ");
    // The row stays in the table; 9 takes it out of the list, which asks for ativo=1.
    q.setParam("ativo", 9);
    q.setParam("emp", empregador);
    q.setParam("lot", codlotacao);
    q.setParam("cod", codigo);
    q.exec();
}
