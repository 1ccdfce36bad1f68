#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"

// S-1298, the reopening of a closed period of periodic events (evtReabreEvPer).
namespace s1298 {

class TEvtReabreEvPer : public TEventoPeriodico {
public:
    explicit TEvtReabreEvPer(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento4 IdeEvento; // the period first, then the environment, emitter and version
    TIdeEmpregador IdeEmpregador;

    bool GerarXML() override;
    bool LerArqIni(const QString& AIniString);
};

class TS1298CollectionItem {
public:
    explicit TS1298CollectionItem(TVkteSocial& AOwner) : evtReabreEvPer_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1298; }
    TEvtReabreEvPer& EvtReabreEvPer() { return evtReabreEvPer_; }

private:
    TEvtReabreEvPer evtReabreEvPer_;
};

class TS1298Collection : public TColecaoEventos<TS1298CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1298

using s1298::TEvtReabreEvPer;
using s1298::TS1298Collection;
using s1298::TS1298CollectionItem;
