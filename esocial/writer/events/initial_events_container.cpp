/*
 * Links each initial event kind to its list, with a function that gets the event from an item.
 */
#include "esocial/writer/events/initial_events_container.h"

TIniciais::TIniciais(TVkteSocial& AOwner, TGeradosCollection& gerados)
    : TContainerEventos(AOwner, gerados), S1000(AOwner), S1005(AOwner) {
    registrar(teS1000, S1000, [](TS1000CollectionItem& i) -> auto& { return i.evtInfoEmpregador(); });
    registrar(teS1005, S1005, [](TS1005CollectionItem& i) -> auto& { return i.evtTabEstab(); });
}
