/*
 * Answers the sums and small derived amounts the pay-item rules need, each from queries on the
 * current worker and company. The two range totals share one private routine, which either sums
 * stored rows in a single query or asks calc_base once per month. Outputs are zeroed first, so an
 * early return or an empty result leaves 0. The range totals, the dangerous-work premium and the
 * day count borrow dm->sqlquery1 and close it again, so a caller must not be walking through that
 * query when it calls them.
 */
#include "calc/engine/engine_totals.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"

namespace sqltotais {
// coalesce turns the sum over no rows into 0 instead of null. The period condition is added only
// on request, and :per and :ipa must be bound exactly then.
QString totalnoperiodo(bool complementar, bool comperiodo) {
    return QString(complementar ? "select coalesce (sum (calval), 0) as total from RCO \n"
                                : "select coalesce (sum (calval), 0) as total from CAL \n") +
           "where calemp=:emp and calcod=:cod and calmac>=:mei and calmac<=:mef \n"
           "and calpro=:pro and calesp=:esp " +
           (comperiodo ? "\nand ferper=:per and feripa=:ipa " : "");
}

QString insalubridade() {
    return "select premio from calc_valorinsalubridade (:emp, :cod, :mac, :esp, :per, :ipa, :con, :cmp) ";
}

// Answers for a single :mac, with no range, which is why somar calls it in a loop.
QString base() { return "select valor from calc_base (:emp, :cod, :mac, :esp, :pro, :per, :ipa, :con, :cmp) "; }

QString mediapericulosidade() { return "select empppe from emp where empcod=:cod "; }

QString itemdomes() {
    return "select calemp, calcod, calmac, calval, calhrs, calqtd, caldsr, calpro, \n"
           "calpcc, calfgt, calirf from CAL where calemp=:emp and calcod=:cod and \n"
           "calmac=:mac and calpro=:pro and calesp=1 ";
}

QString jornadadomes() { return "select dmehpd, dmespd from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac "; }
} // namespace sqltotais

// Both ends count: 9011 and 9049 give true, while 9010, 9048 and 9050 give false and are summed
// from stored rows.
bool itemdebase(int item) { return item >= 9011 && item <= 9049 && item != 9048; }

namespace {
void somar(int especie, int item, const QDate& inicial, const QDate& final, bool comperiodo, int periodo,
           const QDate& inicioperiodo, Money& total) {
    total = Money();
    const bool complementar = dm2->funcionarios.field("funcon").asInteger() == 95;
    QDate mei = inicial, mef = final;
    // Both ends become the competence, so the base loop below makes one pass and the stored-row
    // sum covers one date.
    if (complementar) mei = mef = atual().competenciaatual;
    const int funcionario = int(dm2->funcionarios.field("funcod").asInteger());
    Dataset& q = dm->sqlquery1;
    q.close();
    // The query is shared, so parameters left by an earlier statement are dropped before these are
    // bound.
    q.clearParams();
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario);
    q.setParam("pro", item);
    q.setParam("esp", especie);
    if (itemdebase(item)) {
        q.setSql(sqltotais::base());
        const bool doperiodo = comperiodo && !complementar;
        q.setParam("per", doperiodo ? QVariant(periodo) : QVariant());
        q.setParam("ipa", doperiodo ? inicioperiodo : QDate());
        q.setParam("con", complementar ? 95 : int(dm2->funcionarios.field("funcon").asInteger()));
        q.setParam("cmp", atual().competenciaatual);
        // Starting on the 1st makes a mid-month first date count its whole month, and adding
        // months to day 1 never shortens the day. From 15 January to 10 March it asks for 1
        // January, 1 February and 1 March.
        for (QDate m(mei.year(), mei.month(), 1); m <= mef; m = m.addMonths(1)) {
            q.setParam("mac", m);
            q.open();
            if (!q.isEmpty()) total += q.field("valor").asMoney();
        }
        q.close();
        return;
    }
    q.setSql(sqltotais::totalnoperiodo(complementar, comperiodo && !complementar));
    // Unlike in the loop above, the dates are bound as given: a row dated the 1st is outside a
    // range that starts on the 15th.
    q.setParam("mei", mei);
    q.setParam("mef", mef);
    if (comperiodo && !complementar) {
        q.setParam("per", periodo);
        q.setParam("ipa", inicioperiodo);
    }
    q.open();
    // A sum without grouping returns one row even when nothing matches, so no empty check is
    // needed.
    total = q.field("total").asMoney();
    q.close();
}
} // namespace

void totalnoperiodo(int especie, int item, Money& total, const QDate& mesinicial, const QDate& mesfinal) {
    somar(especie, item, mesinicial, mesfinal, false, 0, QDate(), total);
}

void totalnoperiodoferias(int especie, int item, int periodo, const QDate& mesinicial, const QDate& mesfinal,
                          const QDate& inicioperiodo, Money& total) {
    somar(especie, item, mesinicial, mesfinal, true, periodo, inicioperiodo, total);
}

void valorpericulosidade(Money& premio) {
    premio = Money();
    Dataset& q = dm->sqlquery1;
    q.close();
    q.setSql(sqltotais::mediapericulosidade());
    q.clearParams();
    q.setParam("cod", atual().empresaatual);
    q.open();
    const bool percentual = !q.isEmpty() && q.field("empppe").asInteger() == 1;
    q.close();
    const Money funper = dm2->funcionarios.field("funper").asMoney();
    // With funper 30 and a salary of 2000.00, 30 / 100 gives 0.30 and the premium is 600.00. A
    // zero or negative funper leaves 0.
    if (percentual && funper > Money())
        premio = dm2->dados.field("dmespm").asMoney().mul(funper.div(Money::fromInt(100), Rounding::HalfUp),
                                                           Rounding::HalfUp, 2);
}

void quantidadeemdias(Money& dias, int empresa, int funcionario, const QDate& mes, int item) {
    dias = Money();
    Dataset& q = dm->sqlquery1;
    q.close();
    q.setSql(sqltotais::itemdomes());
    q.clearParams();
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.setParam("pro", item);
    q.open();
    if (q.isEmpty()) {
        q.close();
        return;
    }
    // A second Dataset is needed because sqlquery1 stays open on the item's rows, which the loop
    // below walks.
    Dataset jornada(dm->zco);
    jornada.setSql(sqltotais::jornadadomes());
    jornada.setParam("emp", empresa);
    jornada.setParam("cod", funcionario);
    jornada.setParam("mac", mes);
    jornada.open();
    // A month without a dme row gives zero here, and the loop then skips the division instead of
    // dividing by zero.
    const Money horasdodia = jornada.isEmpty() ? Money() : jornada.field("dmehpd").asMoney();
    const Money salariododia = jornada.isEmpty() ? Money() : jornada.field("dmespd").asMoney();
    for (q.first(); !q.eof(); q.next()) {
        const Money qtd = q.field("calqtd").asMoney();
        const Money hrs = q.field("calhrs").asMoney();
        const Money val = q.field("calval").asMoney();
        // Only the first usable measure of a row counts. With 8 daily hours and a daily salary of
        // 100, rows of quantity 2, of 12 hours alone and of value 50 alone add 2 + 1.5 + 0.5 = 4
        // days.
        if (qtd > Money())
            dias += qtd;
        else if (hrs > Money() && horasdodia > Money())
            dias += hrs.div(horasdodia, Rounding::HalfEven);
        else if (val > Money() && salariododia > Money())
            dias += val.div(salariododia, Rounding::HalfEven);
    }
    q.close();
}

void valorinsalubridade(Money& premio, int especie, const QDate& mes) {
    premio = Money();
    // A local Dataset leaves sqlquery1 untouched, and the null period below asks for the premium
    // without limiting it to one enjoyment period.
    Dataset q(dm->zco);
    q.setSql(sqltotais::insalubridade());
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", int(dm2->funcionarios.field("funcod").asInteger()));
    q.setParam("mac", mes);
    q.setParam("esp", especie);
    q.setParam("per", QVariant());
    q.setParam("ipa", QDate());
    q.setParam("con", int(dm2->funcionarios.field("funcon").asInteger()));
    q.setParam("cmp", atual().competenciaatual);
    q.open();
    if (!q.isEmpty()) premio = q.field("premio").asMoney();
}
