#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

// S-1260, the rural production a rural establishment of the employer sold in one period (evtComProd): by
// kind of commercialisation, the total, the buyers with their invoices, and the processes that suspend
// the contributions of that kind.
namespace s1260 {

struct TIdeAdquirItem {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc;
    DecimalExato vrComerc;
    DecimalExato vrRetPR; // kept, neither written nor read
    TNfsColecao& nfs() { return nfs_.obter(); }
    bool nfsInst() const { return nfs_.existe(); }

private:
    Opcional<TNfsColecao> nfs_;
};
using TIdeAdquirColecao = Colecao<TIdeAdquirItem>;
struct TTpComercItem {
    tpIndComerc indComerc = icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal;
    DecimalExato vrTotCom;
    TIdeAdquirColecao IdeAdquir;
    TInfoProcJudCollection InfoProcJud;
};
using TTpComercColecao = Colecao<TTpComercItem>;
struct TIdeEstabel {
    QString nrInscEstabRural;
    TTpComercColecao TpComerc;
};
struct TInfoComProd {
    TIdeEstabel IdeEstabel;
};

class TEvtComProd : public TEventoPeriodico {
public:
    explicit TEvtComProd(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoComProd InfoComProd;

    bool GerarXML() override;
    // The processes are read buyer by buyer and all belong to their kind of commercialisation.
    bool LerArqIni(const QString& AIniString);
};

class TS1260CollectionItem {
public:
    explicit TS1260CollectionItem(TVkteSocial& AOwner) : evtComProd_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1260; }
    TEvtComProd& EvtComProd() { return evtComProd_; }

private:
    TEvtComProd evtComProd_;
};

class TS1260Collection : public TColecaoEventos<TS1260CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1260

using s1260::TEvtComProd;
using s1260::TS1260Collection;
using s1260::TS1260CollectionItem;
