#pragma once
#include "esocial/writer/events/ini_lists_event.h"

#include <QDate>

// S-2399, the end of a worker without an employment bond (evtTSVTermino): the date and reason, the
// amounts paid at the end (pay statements by establishment and lotation, court cases, other employers)
// and a quarantine.
namespace s2399 {

struct TDmDevCollectionItem {
    QString ideDmDev;
    TideEstabLotCollection ideEstabLot;
};
using TDmDevCollection = Colecao<TDmDevCollectionItem>;
struct TVerbasRescS2399 : TVerbasResc {
    TDmDevCollection dmDev;
};
struct TInfoTSVTermino {
    QDate dtTerm;
    QString mtvDesligTSV;
    TVerbasRescS2399 verbasResc;
    TQuarentena quarentena;
};

class TEvtTSVTermino : public TEventoListasIni {
public:
    explicit TEvtTSVTermino(TVkteSocial& AVkteSocial) : TEventoListasIni(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TideTrabSemVinc IdeTrabSemVInc;
    TInfoTSVTermino InfoTSVTermino;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), adding to the lists already
    // held, then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void gerarVerbasResc(TVerbasRescS2399& verbas);
    void lerVerbasRescIni(const TLeitorIniEvento& ini);
};

class TS2399CollectionItem {
public:
    explicit TS2399CollectionItem(TVkteSocial& AOwner) : evtTSVTermino_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2399; }
    TEvtTSVTermino& EvtTSVTermino() { return evtTSVTermino_; }

private:
    TEvtTSVTermino evtTSVTermino_;
};

class TS2399Collection : public TColecaoEventos<TS2399CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s2399

using s2399::TEvtTSVTermino;
using s2399::TS2399Collection;
using s2399::TS2399CollectionItem;
