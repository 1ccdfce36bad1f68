#include "calc/engine/engine_totals.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"

namespace sqltotais {
QString totalnoperiodo(bool complementar, bool comperiodo) {
    return QString(complementar ? "select coalesce (sum (calval), 0) as total from RCO \n"
                                : "select coalesce (sum (calval), 0) as total from CAL \n") +
           "where calemp=:emp and calcod=:cod and calmac>=:mei and calmac<=:mef \n"
           "and calpro=:pro and calesp=:esp " +
           (comperiodo ? "\nand ferper=:per and feripa=:ipa " : "");
}

QString base() { return "select valor from calc_base (:emp, :cod, :mac, :esp, :pro) "; }
} // namespace sqltotais

bool itemdebase(int item) { return item >= 9011 && item <= 9049 && item != 9048; }

namespace {
void somar(int especie, int item, const QDate& inicial, const QDate& final, bool comperiodo, int periodo,
           const QDate& inicioperiodo, Money& total) {
    total = Money();
    const bool complementar = dm2->funcionarios.field("funcon").asInteger() == 95;
    QDate mei = inicial, mef = final;
    if (complementar) mei = mef = atual().competenciaatual;
    const int funcionario = int(dm2->funcionarios.field("funcod").asInteger());
    Dataset& q = dm->sqlquery1;
    q.close();
    q.clearParams();
    q.setParam("emp", atual().empresaatual);
    q.setParam("cod", funcionario);
    q.setParam("pro", item);
    q.setParam("esp", especie);
    if (itemdebase(item)) {
        q.setSql(sqltotais::base());
        for (QDate m(mei.year(), mei.month(), 1); m <= mef; m = m.addMonths(1)) {
            q.setParam("mac", m);
            q.open();
            if (!q.isEmpty()) total += q.field("valor").asMoney();
        }
        q.close();
        return;
    }
    q.setSql(sqltotais::totalnoperiodo(complementar, comperiodo && !complementar));
    q.setParam("mei", mei);
    q.setParam("mef", mef);
    if (comperiodo && !complementar) {
        q.setParam("per", periodo);
        q.setParam("ipa", inicioperiodo);
    }
    q.open();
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
