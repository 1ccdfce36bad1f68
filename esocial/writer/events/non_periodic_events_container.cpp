#include "esocial/writer/events/non_periodic_events_container.h"

TNaoPeriodicos::TNaoPeriodicos(TVkteSocial& AOwner, TGeradosCollection& gerados)
    : TContainerEventos(AOwner, gerados), S2190(AOwner), S2200(AOwner), S2205(AOwner), S2206(AOwner),
      S2210(AOwner), S2220(AOwner), S2230(AOwner), S2240(AOwner), S2241(AOwner), S2250(AOwner), S2260(AOwner) {
    registrar(teS2190, S2190, [](TS2190CollectionItem& i) -> auto& { return i.EvtAdmPrelim(); });
    registrar(teS2200, S2200, [](TS2200CollectionItem& i) -> auto& { return i.EvtAdmissao(); });
    registrar(teS2205, S2205, [](TS2205CollectionItem& i) -> auto& { return i.EvtAltCadastral(); });
    registrar(teS2206, S2206, [](TS2206CollectionItem& i) -> auto& { return i.EvtAltContratual(); });
    registrar(teS2210, S2210, [](TS2210CollectionItem& i) -> auto& { return i.EvtCAT(); });
    registrar(teS2220, S2220, [](TS2220CollectionItem& i) -> auto& { return i.evtMonit(); });
    registrar(teS2230, S2230, [](TS2230CollectionItem& i) -> auto& { return i.EvtAfastTemp(); });
    registrar(teS2240, S2240, [](TS2240CollectionItem& i) -> auto& { return i.EvtExpRisco(); });
    registrar(teS2241, S2241, [](TS2241CollectionItem& i) -> auto& { return i.EvtInsApo(); });
    registrar(teS2250, S2250, [](TS2250CollectionItem& i) -> auto& { return i.EvtAvPrevio(); });
    registrar(teS2260, S2260, [](TS2260CollectionItem& i) -> auto& { return i.EvtConvInterm(); });
}
