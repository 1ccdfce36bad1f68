/*
 * Holds the benefit event as plain values and two nested collections, wrapped in an item and a
 * collection like the other periodic events. No group here is optional by type, so an empty list
 * is what stands for absent data.
 */
#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"

// S-1207, the benefits paid to one beneficiary of a proper social-security regime for one period
// (evtBenPrRP): one statement per benefit, with its pay items.
namespace s1207 {

// Kept inside the namespace and not exported below, because s1210 has a different type of the same
// name.
struct TIdeBenef {
    QString cpfBenef;
};
struct TItensCollectionItem {
    QString codRubr, ideTabRubr;
    DecimalExato vrRubr;
};
using TItensCollection = Colecao<TItensCollectionItem>;
struct TDMDevCollectionItem {
    int tpBenef = 0;
    QString nrBenefic, ideDmDev;
    TItensCollection itens;
};
using TDMDevCollection = Colecao<TDMDevCollectionItem>;

class TEvtBenPrRP : public TEventoPeriodico {
public:
    explicit TEvtBenPrRP(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 ideEvento;
    TIdeEmpregador ideEmpregador;
    TIdeBenef ideBenef;
    TDMDevCollection dmDev;

    bool GerarXML() override;
    // Fills the fields from INI text and then calls GerarXML; an event filled in code needs only
    // GerarXML.
    bool LerArqIni(const QString& AIniString);
};

class TS1207CollectionItem {
public:
    explicit TS1207CollectionItem(TVkteSocial& AOwner) : evtBenPrRP_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1207; }
    TEvtBenPrRP& evtBenPrRP() { return evtBenPrRP_; }

private:
    TEvtBenPrRP evtBenPrRP_;
};

class TS1207Collection : public TColecaoEventos<TS1207CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1207

using s1207::TEvtBenPrRP;
using s1207::TS1207Collection;
using s1207::TS1207CollectionItem;
