/*
 * Declares the records of an S-1250 event, the event class that owns them and the collection that
 * keeps such events. The records nest from InfoAquisProd through the one acquiring establishment
 * to kinds of acquisition and their producers. LerArqIni fills this tree and GerarXML writes it,
 * so a new field needs a line in both.
 */
#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

// S-1250, the rural production an establishment of the employer acquired in one period (evtAqProd): by
// kind of acquisition, the producers with the contributions deducted, their invoices and processes.
namespace s1250 {

struct TIdeProdutorItem {
    tpTpInsc tpInscProd = tiCNPJ;
    QString nrInscProd;
    DecimalExato vlrBruto, vrCPDescPR, vrRatDescPR, vrSenarDesc;
    // A plain member rather than an Opcional one, so the writer passes it to GerarNfs even when it
    // is empty.
    TNfsColecao Nfs;
    TInfoProcJudCollection InfoProcJud;
};
using TIdeProdutorColecao = Colecao<TIdeProdutorItem>;
struct TTpAquisItem {
    tpIdAquis indAquis = iaAquiProducaoProdutorRuralPessoaFisSegEspGeral;
    DecimalExato vlrTotAquis;
    TIdeProdutorColecao IdeProdutor;
};
using TTpAquisColecao = Colecao<TTpAquisItem>;
struct TIdeEstabAdquir {
    tpTpInsc tpInscAdq = tiCNPJ;
    QString nrInscAdq;
    TTpAquisColecao TpAquis;
};
struct TInfoAquisProd {
    // A single record, not a list: an event covers one acquiring establishment.
    TIdeEstabAdquir IdeEstabAdquir;
};

class TEvtAqProd : public TEventoPeriodico {
public:
    explicit TEvtAqProd(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoAquisProd InfoAquisProd;

    bool GerarXML() override;
    bool LerArqIni(const QString& AIniString);
};

class TS1250CollectionItem {
public:
    // The event is built with the owner and lives inside the item, so a reference from EvtAqProd
    // is valid only as long as the item.
    explicit TS1250CollectionItem(TVkteSocial& AOwner) : evtAqProd_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1250; }
    TEvtAqProd& EvtAqProd() { return evtAqProd_; }

private:
    TEvtAqProd evtAqProd_;
};

class TS1250Collection : public TColecaoEventos<TS1250CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1250

using s1250::TEvtAqProd;
using s1250::TS1250Collection;
using s1250::TS1250CollectionItem;
