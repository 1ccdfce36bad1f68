/*
 * Computes the pay differences that a raise percentage creates over a range of past months, and
 * records them as entries of the month being calculated. The form data travels in an AjusteCct and
 * the workers in LinhaCct lines. The two refusal functions check the AjusteCct, one for the
 * calculation and one for the posting, and neither is called by the code that writes. The
 * calculation fills the amounts of the marked lines, and the posting then reads those same
 * amounts, so it has to run second. The posting also saves the settings in a row of their own,
 * from which they can be loaded again.
 */
#include "calc/plr/agreement_differences.h"

#include "frame/data/dataset.h"
#include "registries/payitems/reserved_pay_items.h"

std::array<Money, 11> proporcionaisdoreajuste(Money percentual) {
    std::array<Money, 11> p{};
    if (percentual > Money())
        for (int n = 1; n <= 11; ++n)
            p[size_t(n - 1)] = (percentual * n).div(Money::fromInt(12), Rounding::HalfUp);
    return p;
}

// The result has three outcomes. A code below 1 returns a blank result with no refusal, a rejected
// code carries only the message in recusa, and an accepted one brings the item's name and prosal.
// The first failing test decides the message, so an unregistered code is reported as nonexistent
// even when it is also outside the permitted range.
VerbaCct verificarverbacct(Connection& conexao, int empregador, int codigo) {
    VerbaCct v;
    if (codigo < 1)
        return v;
    if (codigo == 30 || codigo == 5025) {
        v.recusa = QString::fromUtf8("Verba Não Liberada");
        return v;
    }
    if (eventoexclusivoesocial(QString::number(codigo))) {
        v.recusa = QString::fromUtf8("Verba Interna Utilizada Somente Para Fins de Incidências do ESocial");
        return v;
    }
    Dataset q(conexao);
    q.setSql("select pronom, prosal from pro where empreg=:emp and procod=:cod ");
    q.setParam("emp", empregador);
    q.setParam("cod", codigo);
    q.open();
    if (q.isEmpty()) {
        v.recusa = QString::fromUtf8("Verba Inexistente");
        return v;
    }
    // Both ends of the range are accepted: 2001 and 2999 pass, while 2000 and 3000 are refused.
    if (codigo != 94 && codigo != 95 && (codigo < 2001 || codigo > 2999)) {
        v.recusa = QString::fromUtf8("Informe Evento de Crédito = 94 ou 95 ou Entre os Códigos 2001 2999");
        return v;
    }
    v.pronom = q.field("pronom").asString();
    v.prosal = int(q.field("prosal").asInteger());
    return v;
}

// Returns at most one refusal, the first found, paired with the name of the field it concerns. An
// empty result means the calculation may go ahead.
Refusals recusasdocalculo(const AjusteCct& a, const QDate& competencia) {
    // The comparison is strict, so a period that reaches the month being calculated is refused.
    // Validity is tested first because the later comparison of the two months relies on both being
    // real dates.
    if (!a.mesinicial.isValid() || !a.mesfinal.isValid() || a.mesinicial >= competencia || a.mesfinal >= competencia)
        return {{QString::fromUtf8("O Período de Cálculos Deve Ser Anterior ao Mês e Ano em Cálculo"), "mesinicial"}};
    if (a.mesinicial > a.mesfinal)
        return {{QString::fromUtf8("Informe o Período Inicial e Final Corretamente"), "mesinicial"}};
    if (a.percentual <= Money())
        return {{QString::fromUtf8("Informe o Percentual de Reajuste"), "percentual"}};
    // The proportional percentages are all or nothing. Eleven zeros pass and eleven positive
    // values pass, but ten filled and one left at zero is refused.
    const bool algum = std::any_of(a.proporcionais.begin(), a.proporcionais.end(), [](Money m) { return m > Money(); });
    const bool zero = std::any_of(a.proporcionais.begin(), a.proporcionais.end(), [](Money m) { return m.isZero(); });
    if (algum && zero)
        return {{QString::fromUtf8("Preencha Corretamente os Percentuais Relativos ou Deixe-os Sem Valor"),
                 "percentual11"}};
    return {};
}

// Covers only what the posting needs beyond the calculation; the period and the percentage are
// checked in recusasdocalculo.
Refusals recusasdolancamento(const AjusteCct& a) {
    if (a.codigo1 <= 0)
        return {{QString::fromUtf8("Informe o Código da Verba Sem Média"), "pro_cod1"}};
    if (a.codigo2 <= 0)
        return {{QString::fromUtf8("Informe o Código da Verba Com Média"), "pro_cod2"}};
    // The item code is part of what identifies an entry in dig, so equal codes would put both
    // differences under the same item for the worker.
    if (a.codigo1 == a.codigo2)
        return {{QString::fromUtf8("Informe Códigos Diferentes Para os Lançamentos"), "pro_cod1"}};
    if (!a.dtacconv.isValid())
        return {{QString::fromUtf8("Informe a Data de Vencimento do Pagamento da Diferença"), "dtacconv"}};
    // Situations 0 to 4 require the effect date. Situation 5 passes without one, and the posting
    // discards any date given with it.
    if (a.tpacconv >= 0 && a.tpacconv <= 4 && !a.dtefacconv.isValid())
        return {{QString::fromUtf8("Para a Situação Ensejadora Informada, a Data de Inicio do Efeito é Obrigatória"),
                 "dtefacconv"}};
    return {};
}

namespace {
// The names are padded to two digits, so n = 3 gives "p03". They have to match the placeholders in
// the statement of calculardiferencascct.
void parametrosdocalculo(Dataset& q, int empresa, const LinhaCct& l, const AjusteCct& a) {
    q.setParam("emp", empresa);
    q.setParam("cod", l.funcod);
    q.setParam("ini", a.mesinicial);
    q.setParam("fin", a.mesfinal);
    q.setParam("adm", l.funadm);
    q.setParam("pct", a.percentual);
    for (int n = 1; n <= 11; ++n)
        q.setParam(QString("p%1").arg(n, 2, 10, QChar('0')), a.proporcionais[size_t(n - 1)]);
}
} // namespace

// Works on the lines in place, running the procedure once for each marked one and reading only its
// first row. Unmarked lines, and those for which the procedure returns no row, keep the amounts
// they already had.
void calculardiferencascct(Connection& conexao, int empresa, const AjusteCct& a, QVector<LinhaCct>& linhas) {
    Dataset q(conexao);
    q.setSql("select * from sp_reajustecct (:emp, :cod, :ini, :fin, :adm, :pct, :p01, :p02, :p03, :p04, :p05, :p06, "
             ":p07, :p08, :p09, :p10, :p11) ");
    for (LinhaCct& l : linhas) {
        if (!l.marcado())
            continue;
        parametrosdocalculo(q, empresa, l, a);
        q.open();
        if (!q.isEmpty()) {
            l.reajuste = q.field("reajuste").asMoney();
            l.diferenca1 = q.field("diferenca1").asMoney();
            l.diferenca2 = q.field("diferenca2").asMoney();
            l.total = q.field("total").asMoney();
        }
        // The same dataset serves every worker, so it is closed before the next one's parameters
        // are set.
        q.close();
    }
}

void lancardiferencascct(Connection& conexao, int empregador, int empresa, const QDate& competencia, int tipodecalculo,
                         const AjusteCct& a, const QVector<LinhaCct>& linhas) {
    Dataset aum(conexao);
    aum.setSql("update or insert into aumcct (empreg, funemp, funcod, funmac, meseano, codigo1, codigo2, pctaum, "
               "pctl01, pctl02, pctl03, pctl04, pctl05, pctl06, pctl07, pctl08, pctl09, pctl10, pctl11, pctdif, "
               "valord1, valord2, dtacconv, tpacconv, dtefacconv, dsc, remunsuc) values (:empreg, :funemp, :funcod, "
               ":funmac, :meseano, :codigo1, :codigo2, :pctaum, :pctl01, :pctl02, :pctl03, :pctl04, :pctl05, "
               ":pctl06, :pctl07, :pctl08, :pctl09, :pctl10, :pctl11, :pctdif, :valord1, :valord2, :dtacconv, "
               ":tpacconv, :dtefacconv, :dsc, :remunsuc) matching (empreg, funemp, funcod, funmac, meseano) ");
    // Situation 5 is stored with an empty effect date, whatever the form holds.
    const QDate efeito = a.tpacconv == 5 ? QDate() : a.dtefacconv;
    // The matching key is employer, establishment, worker, month being calculated and initial
    // month. Posting again with the same key overwrites the row instead of adding another, and the
    // item codes, not being in the key, are simply replaced.
    auto gravaraum = [&](int funcod, int codigo1, int codigo2, Money pctdif, Money valord1, Money valord2) {
        aum.setParam("empreg", empregador);
        aum.setParam("funemp", empresa);
        aum.setParam("funcod", funcod);
        aum.setParam("funmac", competencia);
        aum.setParam("meseano", a.mesinicial);
        aum.setParam("codigo1", codigo1);
        aum.setParam("codigo2", codigo2);
        aum.setParam("pctaum", a.percentual);
        for (int n = 1; n <= 11; ++n)
            aum.setParam(QString("pctl%1").arg(n, 2, 10, QChar('0')), a.proporcionais[size_t(n - 1)]);
        aum.setParam("pctdif", pctdif);
        aum.setParam("valord1", valord1);
        aum.setParam("valord2", valord2);
        aum.setParam("dtacconv", a.dtacconv);
        aum.setParam("tpacconv", a.tpacconv);
        aum.setParam("dtefacconv", efeito);
        aum.setParam("dsc", a.dsc.toUpper());
        aum.setParam("remunsuc", a.remunsuc);
        aum.exec();
    };
    // Worker 0 stands for the settings of the whole posting, with no amounts. This row is written
    // even when no line is marked, and ajustegravado looks for it.
    gravaraum(0, a.codigo1, a.codigo2, Money(), Money(), Money());

    Dataset apagar(conexao);
    apagar.setSql("delete from dig where digemp=:emp and digcod=:cod and digmac=:mac and digesp=:esp and digpro=:pro "
                  "and digpcc=:pcc");
    Dataset inserir(conexao);
    inserir.setSql("insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, dignom, digcta, dignpc, digref, "
                   "diginc, dighrs, digqtd, digpct, digval, digsal) values (:emp, :mac, :cod, :esp, :pro, :pcc, :nom, "
                   ":cta, :npc, :ref, :inc, :hrs, :qtd, :pct, :val, :sal)");
    for (const LinhaCct& l : linhas) {
        if (!l.marcado())
            continue;
        // Both items are cleared before either is inserted, even when the new difference is zero.
        // Repeating the posting therefore replaces the earlier entries, and a difference that has
        // dropped to zero leaves none behind.
        for (int item : {a.codigo1, a.codigo2}) {
            apagar.setParam("emp", empresa);
            apagar.setParam("cod", l.funcod);
            apagar.setParam("mac", competencia);
            apagar.setParam("esp", tipodecalculo);
            apagar.setParam("pro", item);
            apagar.setParam("pcc", l.funpcc);
            apagar.exec();
        }
        struct Diferenca {
            int item;
            // A reference to the name held in the AjusteCct, which outlives the loop, so no string
            // is copied.
            const QString& nome;
            int sal;
            Money valor;
        };
        for (const Diferenca& d : {Diferenca{a.codigo1, a.nome1, a.sal1, l.diferenca1},
                                   Diferenca{a.codigo2, a.nome2, a.sal2, l.diferenca2}}) {
            // Only positive differences become entries.
            if (d.valor <= Money())
                continue;
            inserir.setParam("emp", empresa);
            inserir.setParam("mac", competencia);
            inserir.setParam("cod", l.funcod);
            inserir.setParam("esp", tipodecalculo);
            inserir.setParam("pro", d.item);
            inserir.setParam("pcc", l.funpcc);
            inserir.setParam("nom", d.nome);
            inserir.setParam("cta", QString());
            inserir.setParam("npc", l.centro);
            inserir.setParam("ref", QString());
            inserir.setParam("inc", 1);
            inserir.setParam("hrs", Money());
            inserir.setParam("qtd", Money());
            inserir.setParam("pct", Money());
            inserir.setParam("val", d.valor);
            inserir.setParam("sal", d.sal);
            inserir.exec();
        }
        // One row for the worker, with both items and amounts where there are differences.
        const bool d1 = l.diferenca1 > Money(), d2 = l.diferenca2 > Money();
        // A side without a difference is saved with code 0 and amount zero. With differences of
        // 120.00 and 0.00, the row keeps codigo1 and 120.00, and codigo2 goes in as 0. When
        // neither side is positive, no row is written for the worker.
        if (d1 || d2)
            gravaraum(l.funcod, d1 ? a.codigo1 : 0, d2 ? a.codigo2 : 0, l.reajuste, d1 ? l.diferenca1 : Money(),
                      d2 ? l.diferenca2 : Money());
    }
}

// Rebuilds the settings from the row of worker 0, or returns nullopt when none was posted for that
// month and initial month. The final month and the sal1 and sal2 values are not read back, so the
// caller has to supply them before calculating or posting again.
std::optional<AjusteCct> ajustegravado(Connection& conexao, int empregador, int empresa, const QDate& competencia,
                                       const QDate& mesinicial) {
    Dataset q(conexao);
    // The item names are not stored in aumcct; they come from the current pro register. The left
    // joins keep the settings row even if an item is no longer registered.
    q.setSql("select a.*, p1.pronom as nome1, p2.pronom as nome2 from aumcct a left join pro p1 on (p1.empreg=:emp and "
             "p1.procod=a.codigo1) left join pro p2 on (p2.empreg=:emp and p2.procod=a.codigo2) where a.empreg=:emp and "
             "funemp=:cod and funcod=:fun and funmac=:mac and meseano=:mea ");
    q.setParam("emp", empregador);
    q.setParam("cod", empresa);
    q.setParam("fun", 0);
    q.setParam("mac", competencia);
    q.setParam("mea", mesinicial);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    AjusteCct a;
    a.percentual = q.field("pctaum").asMoney();
    a.codigo1 = int(q.field("codigo1").asInteger());
    a.codigo2 = int(q.field("codigo2").asInteger());
    a.nome1 = q.field("nome1").asString();
    a.nome2 = q.field("nome2").asString();
    for (int n = 1; n <= 11; ++n)
        a.proporcionais[size_t(n - 1)] = q.field(QString("pctl%1").arg(n, 2, 10, QChar('0'))).asMoney();
    a.mesinicial = mesinicial;
    a.dtacconv = q.field("dtacconv").asDate();
    a.tpacconv = int(q.field("tpacconv").asInteger());
    a.dtefacconv = q.field("dtefacconv").asDate();
    a.dsc = q.field("dsc").asString();
    a.remunsuc = int(q.field("remunsuc").asInteger());
    return a;
}
