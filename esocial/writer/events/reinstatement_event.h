#pragma once
#include "esocial/writer/events/ini_lists_event.h"

#include <QDate>

// S-2298, a dismissed worker's return by a court decision, an amnesty law, a public servant's reversal
// or reconduction, a military member's reinclusion or another reason (evtReintegr).
namespace s2298 {

struct TInfoReintegr {
    tpTpReint tpReint = trReintegracaoDecisaoJudicial;
    QString nrProcJud;
    tpNrLeiAnistia nrLeiAnistia = nrLEI6683_1979;
    QDate dtEfetRetorno;
    QDate dtEfeito;
    tpSimNao indPagtoJuizo = tpSim;
};

class TEvtReintegr : public TeSocialEvento {
public:
    explicit TEvtReintegr(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TInfoReintegr InfoReintegr;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);
};

class TS2298CollectionItem {
public:
    explicit TS2298CollectionItem(TVkteSocial& AOwner) : evtReintegr_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2298; }
    TEvtReintegr& EvtReintegr() { return evtReintegr_; }

private:
    TEvtReintegr evtReintegr_;
};

class TS2298Collection : public TColecaoEventos<TS2298CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s2298

using s2298::TEvtReintegr;
using s2298::TS2298Collection;
using s2298::TS2298CollectionItem;
