/*
 * Creates the nine table-event collections on one owner and registers each with the base
 * container. A registration joins the event type, the collection of that type, and a function that
 * takes an item to the event it holds, since every item class names that accessor differently.
 */
#include "esocial/writer/events/table_events_container.h"

TTabelas::TTabelas(TVkteSocial& AOwner, TGeradosCollection& gerados)
    : TContainerEventos(AOwner, gerados), S1010(AOwner), S1020(AOwner), S1030(AOwner), S1035(AOwner),
      S1040(AOwner), S1050(AOwner), S1060(AOwner), S1070(AOwner), S1080(AOwner) {
    // The return type auto& hands back the item's own event; plain auto would ask for a copy.
    registrar(teS1010, S1010, [](TS1010CollectionItem& i) -> auto& { return i.EvtTabRubrica(); });
    registrar(teS1020, S1020, [](TS1020CollectionItem& i) -> auto& { return i.EvtTabLotacao(); });
    registrar(teS1030, S1030, [](TS1030CollectionItem& i) -> auto& { return i.EvtTabCargo(); });
    registrar(teS1035, S1035, [](TS1035CollectionItem& i) -> auto& { return i.evtTabCarreira(); });
    registrar(teS1040, S1040, [](TS1040CollectionItem& i) -> auto& { return i.EvtTabFuncao(); });
    registrar(teS1050, S1050, [](TS1050CollectionItem& i) -> auto& { return i.EvtTabHorContratual(); });
    registrar(teS1060, S1060, [](TS1060CollectionItem& i) -> auto& { return i.EvtTabAmbiente(); });
    registrar(teS1070, S1070, [](TS1070CollectionItem& i) -> auto& { return i.EvtTabProcesso(); });
    registrar(teS1080, S1080, [](TS1080CollectionItem& i) -> auto& { return i.EvtTabOperPortuario(); });
}
