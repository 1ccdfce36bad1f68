#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"

// S-1295, the request of the totalization of a period for payment in contingency (evtTotConting), with
// the person responsible for the information.
namespace s1295 {

class TEvtTotConting : public TEventoPeriodico {
public:
    explicit TEvtTotConting(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 IdeEvento; // written without the rectification
    TIdeEmpregador IdeEmpregador;
    TIdeRespInf IdeRespInf;

    bool GerarXML() override;
    // [ideRespInf] is read only when its nmResp holds a text.
    bool LerArqIni(const QString& AIniString);
};

class TS1295CollectionItem {
public:
    explicit TS1295CollectionItem(TVkteSocial& AOwner) : evtTotConting_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1295; }
    TEvtTotConting& evtTotConting() { return evtTotConting_; }

private:
    TEvtTotConting evtTotConting_;
};

class TS1295Collection : public TColecaoEventos<TS1295CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1295

using s1295::TEvtTotConting;
using s1295::TS1295Collection;
using s1295::TS1295CollectionItem;
