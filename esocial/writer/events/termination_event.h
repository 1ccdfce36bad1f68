#pragma once
#include "esocial/writer/events/ini_lists_event.h"

#include <QDate>

// S-2299, the end of an employment bond (evtDeslig): the reason and date, the notice, alimony, the death
// certificate or labour court case the reason calls for, the successor employer, the holder named for
// reason "34", a quarantine, loans guaranteed by the severance fund, and the amounts paid at the end
// (verbasResc: pay statements by establishment and lotation of the month, the items of earlier periods
// under agreements or court decisions, intermittent call-ups, court cases, other employers).
namespace s2299 {

struct TInfoTrabIntermItem {
    QString codConv;
};
using TInfoTrabIntermCollection = Colecao<TInfoTrabIntermItem>;
struct TIdePeriodoItem {
    QString perRef;
    TideEstabLotCollection ideEstabLot;
};
using TIdePeriodoCollection = Colecao<TIdePeriodoItem>;
struct TIdeADCItem {
    QDate dtAcConv;
    tpTpAcConv tpAcConv = tacAcordoColTrab;
    QString compAcConv;
    QDate dtEfAcConv;
    QString dsc;
    TIdePeriodoCollection idePeriodo;
};
using TIdeADCCollection = Colecao<TIdeADCItem>;
struct TInfoPerApur {
    TideEstabLotCollection ideEstabLot;
};
struct TInfoPerAnt {
    TIdeADCCollection ideADC;
};
// One pay statement of the termination.
struct TDMDevCollectionItem {
    QString ideDmDev;
    TInfoPerApur& infoPerApur() { return infoPerApur_.obter(); }
    bool infoPerApurInst() const { return infoPerApur_.existe(); }
    TInfoPerAnt& infoPerAnt() { return infoPerAnt_.obter(); }
    bool infoPerAntInst() const { return infoPerAnt_.existe(); }
    TInfoTrabIntermCollection infoTrabInterm;

private:
    Opcional<TInfoPerApur> infoPerApur_;
    Opcional<TInfoPerAnt> infoPerAnt_;
};
using TDmDevCollection = Colecao<TDMDevCollectionItem>;
struct TProcCS {
    QString nrProcJud;
};
struct TVerbasRescS2299 : TVerbasResc {
    TDmDevCollection dmDev;
    TProcCS ProcCS;
};

struct TtransfTit {
    QString cpfSubstituto;
    QDate dtNascto;
};
struct TConsigFGTSItem {
    tpSimNao idConsig = tpSim;
    QString insConsig, nrContr;
};
using TConsigFGTSCollection = Colecao<TConsigFGTSItem>;

struct TInfoDeslig {
    QString mtvDeslig;
    QDate dtDeslig;
    tpSimNao indPagtoAPI = tpSim;
    QDate dtProjFimAPI;
    tpPensaoAlim pensAlim = paNaoExistePensaoAlimenticia;
    DecimalExato percAliment, vrAlim;
    QString nrCertObito, nrProcTrab;
    tpCumprParcialAviso indCumprParc = cpaCumprimentoTotal;
    QString Observacao;                 // layout 02_04_01
    TObservacoesCollection observacoes; // later layouts
    TSucessaoVinc SucessaoVinc;         // CnpjEmpSucessora only
    TQuarentena Quarentena;
    TConsigFGTSCollection consigFGTS;
    TtransfTit transfTit;
    int QtdDiasInterm = 0;
    TVerbasRescS2299& VerbasResc() { return verbasResc_.obter(); }
    bool verbasRescInst() const { return verbasResc_.existe(); }

private:
    Opcional<TVerbasRescS2299> verbasResc_;
};

class TEvtDeslig : public TEventoListasIni {
public:
    explicit TEvtDeslig(TVkteSocial& AVkteSocial) : TEventoListasIni(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TInfoDeslig InfoDeslig;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), adding to the lists already
    // held, then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void gerarInfoDeslig();
    void gerarVerbasResc(TVerbasRescS2299& verbas);
    void gerarConsigFGTS();
    void lerVerbasRescIni(const TLeitorIniEvento& ini);
    // An establishment and lotation of the sections ideEstabLot + numeros: tpInsc, nrInsc, codLotacao.
    static void lerEstabLotIni(const TLeitorIniEvento& ini, const QString& secao, TideEstabLotItem& lotacao);
};

class TS2299CollectionItem {
public:
    explicit TS2299CollectionItem(TVkteSocial& AOwner) : evtDeslig_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2299; }
    TEvtDeslig& EvtDeslig() { return evtDeslig_; }

private:
    TEvtDeslig evtDeslig_;
};

class TS2299Collection : public TColecaoEventos<TS2299CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s2299

using s2299::TEvtDeslig;
using s2299::TS2299Collection;
using s2299::TS2299CollectionItem;
