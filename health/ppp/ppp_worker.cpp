/*
 * Keeps one worker record shared by the whole program and builds such records from the current row
 * of a list.
 */
#include "health/ppp/ppp_worker.h"

#include "frame/data/dataset.h"

// Returns a reference to a single static record, so assigning to it changes what later callers
// read.
TrabalhadorPpp& trabalhadorppp() {
    static TrabalhadorPpp trabalhador;
    return trabalhador;
}

TrabalhadorPpp trabalhadordoppp(const Dataset& f) {
    TrabalhadorPpp t;
    // A closed list or a null funcod also gives the default record, with funcod 0.
    if (!f.isOpen() || f.isEmpty() || f.field("funcod").isNull()) return t;
    t.funemp = int(f.field("funemp").asInteger());
    t.funcod = int(f.field("funcod").asInteger());
    t.funnom = f.field("funnom").asString().trimmed();
    t.funadm = f.field("funadm").asDate();
    t.resafa = f.field("resafa").asDate();
    t.funcon = int(f.field("funcon").asInteger());
    t.funafp = int(f.field("funafp").asInteger());
    t.funtfu = int(f.field("funtfu").asInteger());
    t.funpcc = int(f.field("funpcc").asInteger());
    t.centro = f.field("centro").asString().trimmed();
    t.functa = f.field("functa").asString().trimmed();
    t.funcar = int(f.field("funcar").asInteger());
    t.funcao = f.field("funcao").asString().trimmed();
    t.funcbo = f.field("funcbo").asString().trimmed();
    t.funvem = int(f.field("funvem").asInteger());
    return t;
}
