/*
 * Builds the twelve collections of periodic events and registers each with the base container
 * under its event type. The function passed with a collection takes one of its items to the event
 * inside, so the base can treat the different item classes alike.
 */
#include "esocial/writer/events/periodic/periodic_events_container.h"

TPeriodicos::TPeriodicos(TVkteSocial& AOwner, TGeradosCollection& gerados)
    : TContainerEventos(AOwner, gerados), S1200(AOwner), S1202(AOwner), S1207(AOwner), S1210(AOwner), S1250(AOwner),
      S1260(AOwner), S1270(AOwner), S1280(AOwner), S1295(AOwner), S1298(AOwner), S1299(AOwner), S1300(AOwner) {
    // The order of these calls is the order of processing. The "auto&" return type matters: a
    // plain lambda return would yield a copy of the event instead of the one held in the item.
    registrar(teS1200, S1200, [](TS1200CollectionItem& i) -> auto& { return i.evtRemun(); });
    registrar(teS1202, S1202, [](TS1202CollectionItem& i) -> auto& { return i.evtRmnRPPS(); });
    registrar(teS1207, S1207, [](TS1207CollectionItem& i) -> auto& { return i.evtBenPrRP(); });
    registrar(teS1210, S1210, [](TS1210CollectionItem& i) -> auto& { return i.evtPgtos(); });
    registrar(teS1250, S1250, [](TS1250CollectionItem& i) -> auto& { return i.EvtAqProd(); });
    registrar(teS1260, S1260, [](TS1260CollectionItem& i) -> auto& { return i.EvtComProd(); });
    registrar(teS1270, S1270, [](TS1270CollectionItem& i) -> auto& { return i.EvtContratAvNP(); });
    registrar(teS1280, S1280, [](TS1280CollectionItem& i) -> auto& { return i.EvtInfoComplPer(); });
    registrar(teS1295, S1295, [](TS1295CollectionItem& i) -> auto& { return i.evtTotConting(); });
    registrar(teS1298, S1298, [](TS1298CollectionItem& i) -> auto& { return i.EvtReabreEvPer(); });
    registrar(teS1299, S1299, [](TS1299CollectionItem& i) -> auto& { return i.EvtFechaEvPer(); });
    registrar(teS1300, S1300, [](TS1300CollectionItem& i) -> auto& { return i.EvtContrSindPatr(); });
}
