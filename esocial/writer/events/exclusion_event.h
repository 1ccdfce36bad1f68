#pragma once
#include "esocial/writer/events/ini_lists_event.h"

// S-3000, the exclusion of an event sent earlier, named by its kind and receipt, with the worker or the
// pay period it concerned (evtExclusao).
namespace s3000 {

struct TInfoExclusao {
    TTipoEvento tpEvento = teS1000;
    QString nrRecEvt;
    TideTrabalhador2 IdeTrabalhador;
    TIdeFolhaPagto IdeFolhaPagto;
};

class TEvtExclusao : public TeSocialEvento {
public:
    explicit TEvtExclusao(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoExclusao InfoExclusao;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. A kind to
    // exclude that is empty or no event code is refused before anything is written: read as its first
    // value it would exclude the employer's S-1000.
    bool LerArqIni(const QString& AIniString);
};

class TS3000CollectionItem {
public:
    explicit TS3000CollectionItem(TVkteSocial& AOwner) : evtExclusao_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS3000; }
    TEvtExclusao& EvtExclusao() { return evtExclusao_; }

private:
    TEvtExclusao evtExclusao_;
};

class TS3000Collection : public TColecaoEventos<TS3000CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s3000

using s3000::TEvtExclusao;
using s3000::TS3000Collection;
using s3000::TS3000CollectionItem;
