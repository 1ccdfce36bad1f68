#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

#include <QDate>
#include <QDateTime>

// S-1200, the remuneration of one worker for one period (evtRemun): the worker and the statements of
// values, split by establishment or lotation and by the period in which the pay was earned.
namespace s1200 {

struct TInfoTrabIntermCollectionItem {
    QString codConv;
};
using TInfoTrabIntermCollection = Colecao<TInfoTrabIntermCollectionItem>;

struct TRemunPer1200CollectionItem : TRemunPerCollectionItem {
    tpIndSimples indSimples = idsNenhum;
    TInfoAgNocivo& infoAgNocivo() { return infoAgNocivo_.obter(); }
    bool infoAgNocivoInst() const { return infoAgNocivo_.existe(); }
    // The call-ups of the registration (layout 02_04_02 and later).
    TInfoTrabIntermCollection infoTrabInterm;

private:
    Opcional<TInfoAgNocivo> infoAgNocivo_;
};
using TRemunPer1200Collection = Colecao<TRemunPer1200CollectionItem>;

struct TIdeEstabLotCollectionItem {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc, codLotacao;
    int qtdDiasAv = 0; // the period reported only
    TRemunPer1200Collection remunPerApur;
    TRemunPer1200Collection remunPerAnt;
};
using TIdeEstabLotCollection = Colecao<TIdeEstabLotCollectionItem>;

struct TInfoPerApur {
    TIdeEstabLotCollection ideEstabLot;
};
struct TIdePeriodoCollectionItem {
    QString perRef;
    TIdeEstabLotCollection ideEstabLot;
};
using TIdePeriodoCollection = Colecao<TIdePeriodoCollectionItem>;
struct TIdeADCCollectionItem {
    QDate dtAcConv;
    tpTpAcConv tpAcConv = tacAcordoColTrab;
    QString compAcConv;
    QDate dtEfAcConv;
    QString dsc;
    tpSimNao remunSuc = tpSim;
    TIdePeriodoCollection idePeriodo;
};
using TIdeADCCollection = Colecao<TIdeADCCollectionItem>;
struct TInfoPerAnt {
    TIdeADCCollection ideADC;
};
struct TInfoComplCont {
    QString codCBO;
    tpNatAtividade natAtividade = navNaoInformar;
    int qtdDiasTrab = 0;
};

struct TDMDevCollectionItem {
    QString ideDmDev;
    int codCateg = 0;
    TInfoPerApur& infoPerApur() { return infoPerApur_.obter(); }
    bool infoPerApurInst() const { return infoPerApur_.existe(); }
    TInfoPerAnt& infoPerAnt() { return infoPerAnt_.obter(); }
    bool infoPerAntInst() const { return infoPerAnt_.existe(); }
    // The statement's call-ups (layout 02_04_01).
    TInfoTrabIntermCollection infoTrabInterm;
    // Layout 02_04_02 and later.
    TInfoComplCont& infoComplCont() { return infoComplCont_.obter(); }
    bool infoComplContInst() const { return infoComplCont_.existe(); }

private:
    Opcional<TInfoPerApur> infoPerApur_;
    Opcional<TInfoPerAnt> infoPerAnt_;
    Opcional<TInfoComplCont> infoComplCont_;
};
using TDMDevCollection = Colecao<TDMDevCollectionItem>;

// The bond taken over from a previous employer (not the admission events' record of the same name).
struct TSucessaoVinc {
    QString cnpjEmpregAnt, matricAnt;
    QDateTime dtAdm;
    QString observacao;
};
// A worker the employer has not registered.
struct TInfoComplem {
    QString nmTrab;
    QDate dtNascto;
    QString codCBO;
    tpNatAtividade natAtividade = navNaoInformar;
    int qtdDiasTrab = 0;
    TSucessaoVinc& sucessaoVinc() { return sucessaoVinc_.obter(); }
    bool sucessaoVincInst() const { return sucessaoVinc_.existe(); }

private:
    Opcional<TSucessaoVinc> sucessaoVinc_;
};
struct TinfoInterm {
    int qtdDiasInterm = 0;
};

struct TeS1200IdeTrabalhador : TideTrabalhador2 {
    TInfoMV& infoMV() { return infoMV_.obter(); }
    bool infoMVInst() const { return infoMV_.existe(); }
    TInfoComplem& infoComplem() { return infoComplem_.obter(); }
    bool infoComplemInst() const { return infoComplem_.existe(); }
    TProcJudTrabCollection& procJudTrab() { return procJudTrab_.obter(); }
    bool procJudTrabInst() const { return procJudTrab_.existe(); }
    TinfoInterm& infoInterm() { return infoInterm_.obter(); }
    bool infoIntermInst() const { return infoInterm_.existe(); }

private:
    Opcional<TInfoMV> infoMV_;
    Opcional<TInfoComplem> infoComplem_;
    Opcional<TProcJudTrabCollection> procJudTrab_;
    Opcional<TinfoInterm> infoInterm_;
};

class TEvtRemun : public TEventoPeriodico {
public:
    explicit TEvtRemun(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 ideEvento;
    TIdeEmpregador ideEmpregador;
    TeS1200IdeTrabalhador ideTrabalhador;
    TDMDevCollection dmDev;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), adding to the lists already
    // held, then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void gerarIdeTrabalhador();
    void gerarDmDev(TDMDevCollectionItem& dm);
    void gerarRemunPer(TRemunPer1200Collection& lista, const QString& tag, bool periodoapurado);
    void lerEstabelecimentos(const TLeitorIniEvento& ini, const QString& numeros, TIdeEstabLotCollection& lotacoes,
                             const QString& listaremun, bool periodoapurado);
};

class TS1200CollectionItem {
public:
    explicit TS1200CollectionItem(TVkteSocial& AOwner) : evtRemun_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1200; }
    TEvtRemun& evtRemun() { return evtRemun_; }

private:
    TEvtRemun evtRemun_;
};

class TS1200Collection : public TColecaoEventos<TS1200CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1200

using s1200::TEvtRemun;
using s1200::TS1200Collection;
using s1200::TS1200CollectionItem;
