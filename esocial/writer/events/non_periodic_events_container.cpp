/*
 * Builds the container of non-periodic events and makes its collections known to the base class.
 * The initializer list gives the base and the 18 collections the same owner; the body then calls
 * registrar for each collection with its type code and a function that leads from an item to its
 * event. A further event type takes a member in the class, an initializer and a registrar line.
 */
#include "esocial/writer/events/non_periodic_events_container.h"

TNaoPeriodicos::TNaoPeriodicos(TVkteSocial& AOwner, TGeradosCollection& gerados)
    : TContainerEventos(AOwner, gerados), S2190(AOwner), S2200(AOwner), S2205(AOwner), S2206(AOwner),
      S2210(AOwner), S2220(AOwner), S2230(AOwner), S2240(AOwner), S2241(AOwner), S2250(AOwner), S2260(AOwner),
      S2298(AOwner), S2299(AOwner), S2300(AOwner), S2306(AOwner), S2399(AOwner), S2400(AOwner), S3000(AOwner) {
    // The return type auto& matters: with plain auto the function would return a copy of the
    // event, not the one the item holds. The lines follow the order in which the collections are
    // declared, so a new one goes in its place there too.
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
    registrar(teS2298, S2298, [](TS2298CollectionItem& i) -> auto& { return i.EvtReintegr(); });
    registrar(teS2299, S2299, [](TS2299CollectionItem& i) -> auto& { return i.EvtDeslig(); });
    registrar(teS2300, S2300, [](TS2300CollectionItem& i) -> auto& { return i.EvtTSVInicio(); });
    registrar(teS2306, S2306, [](TS2306CollectionItem& i) -> auto& { return i.EvtTSVAltContr(); });
    registrar(teS2399, S2399, [](TS2399CollectionItem& i) -> auto& { return i.EvtTSVTermino(); });
    registrar(teS2400, S2400, [](TS2400CollectionItem& i) -> auto& { return i.evtCdBenPrRP(); });
    registrar(teS3000, S3000, [](TS3000CollectionItem& i) -> auto& { return i.EvtExclusao(); });
}
