#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"

// S-1300, the contributions an employer paid as employer to unions in one period (evtContrSindPatr): one
// group per union and kind of contribution.
namespace s1300 {

struct TContribSindItem {
    QString cnpjSindic;
    tpTpContribSind tpContribSind = csContribSindical;
    DecimalExato vlrContribSind;
};
using TContribSindColecao = Colecao<TContribSindItem>;

class TEvtContrSindPatr : public TEventoPeriodico {
public:
    explicit TEvtContrSindPatr(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TContribSindColecao ContribSind;

    bool GerarXML() override;
    // The kind of contribution is read from the key named like its element, tpContribSind; texts
    // written with the older key tpTpContribSind are read too.
    bool LerArqIni(const QString& AIniString);
};

class TS1300CollectionItem {
public:
    explicit TS1300CollectionItem(TVkteSocial& AOwner) : evtContrSindPatr_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1300; }
    TEvtContrSindPatr& EvtContrSindPatr() { return evtContrSindPatr_; }

private:
    TEvtContrSindPatr evtContrSindPatr_;
};

class TS1300Collection : public TColecaoEventos<TS1300CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1300

using s1300::TEvtContrSindPatr;
using s1300::TS1300Collection;
using s1300::TS1300CollectionItem;
