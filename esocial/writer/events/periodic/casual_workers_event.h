#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"

// S-1270, the remuneration bases of the non-port casual workers an employer contracted in one period
// (evtContratAvNP), one group per tax lotation and inscription.
namespace s1270 {

struct TRemunAvNPItem {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc, codLotacao;
    DecimalExato vrBcCp00, vrBcCp15, vrBcCp20, vrBcCp25, vrBcCp13, vrBcFgts, vrDescCP;
};
using TRemunAvNPColecao = Colecao<TRemunAvNPItem>;

class TEvtContratAvNP : public TEventoPeriodico {
public:
    explicit TEvtContratAvNP(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TRemunAvNPColecao remunAvNp;

    bool GerarXML() override;
    bool LerArqIni(const QString& AIniString);
};

class TS1270CollectionItem {
public:
    explicit TS1270CollectionItem(TVkteSocial& AOwner) : evtContratAvNP_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1270; }
    TEvtContratAvNP& EvtContratAvNP() { return evtContratAvNP_; }

private:
    TEvtContratAvNP evtContratAvNP_;
};

class TS1270Collection : public TColecaoEventos<TS1270CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1270

using s1270::TEvtContratAvNP;
using s1270::TS1270Collection;
using s1270::TS1270CollectionItem;
