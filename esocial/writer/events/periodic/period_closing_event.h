#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"

// S-1299, the closing of a period of periodic events (evtFechaEvPer): the person responsible and, for each
// kind of periodic event, whether the period holds such events.
namespace s1299 {

struct TInfoFech {
    tpSimNao evtRemun = tpSim;        // S-1200
    tpSimNao evtPgtos = tpSim;        // S-1210
    tpSimNao evtAqProd = tpSim;       // S-1250
    tpSimNao evtComProd = tpSim;      // S-1260
    tpSimNao evtContratAvNP = tpSim;  // S-1270
    tpSimNao evtInfoComplPer = tpSim; // S-1280
    // The first period without movement ("AAAA-MM"): written only when all six are "N".
    QString compSemMovto;
    bool todosNao() const;
};

class TEvtFechaEvPer : public TEventoPeriodico {
public:
    explicit TEvtFechaEvPer(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 IdeEvento; // written without the rectification
    TIdeEmpregador IdeEmpregador;
    TIdeRespInf IdeRespInf;
    TInfoFech InfoFech;

    bool GerarXML() override;
    // Each indicator of [infoFech] is "S" or "N" (either case; absent, "S"); any other value is refused
    // with EVkteSocialException naming it, rather than read as "S".
    bool LerArqIni(const QString& AIniString);
};

class TS1299CollectionItem {
public:
    explicit TS1299CollectionItem(TVkteSocial& AOwner) : evtFechaEvPer_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1299; }
    TEvtFechaEvPer& EvtFechaEvPer() { return evtFechaEvPer_; }

private:
    TEvtFechaEvPer evtFechaEvPer_;
};

class TS1299Collection : public TColecaoEventos<TS1299CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1299

using s1299::TEvtFechaEvPer;
using s1299::TS1299Collection;
using s1299::TS1299CollectionItem;
