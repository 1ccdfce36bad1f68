#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

#include <QDate>

// S-1210, the payments of income made to one beneficiary in one period (evtPgtos): each payment with its
// date and kind and the details that fit the kind (payroll and termination, benefits, vacations,
// earlier years, a beneficiary abroad).
namespace s1210 {

struct TDeps {
    DecimalExato vrDedDep;
};

// A pay item with the alimony beneficiaries it pays.
struct TRubricasComPensaoItem : TRubricaCollectionItem {
    TPensaoAlimCollection& penAlim() { return penAlim_.obter(); }
    bool pensaoAlimInst() const { return penAlim_.existe(); }

private:
    Opcional<TPensaoAlimCollection> penAlim_;
};
using TRubricasComPensaoCollection = Colecao<TRubricasComPensaoItem>;

struct TdetPgtoFlItem {
    QString perRef, ideDmDev;
    tpSimNao indPagtoTt = tpSim;
    DecimalExato vrLiq;
    QString nrRecArq;
    TRubricasComPensaoCollection& retPagtoTot() { return retPagtoTot_.obter(); }
    bool retPagtoToInst() const { return retPagtoTot_.existe(); }
    TRubricaCollection& infoPgtoParc() { return infoPgtoParc_.obter(); }
    bool infoPgtoFlInst() const { return infoPgtoParc_.existe(); }

private:
    Opcional<TRubricasComPensaoCollection> retPagtoTot_;
    Opcional<TRubricaCollection> infoPgtoParc_;
};
using TdetPgtoFlCollection = Colecao<TdetPgtoFlItem>;

struct TDetPgtoBenPr {
    QString perRef, ideDmDev;
    tpSimNao indPgtoTt = tpSim;
    DecimalExato vrLiq;
    TRubricaCollection& retPgtoTot() { return retPgtoTot_.obter(); }
    bool retPgtoTotInst() const { return retPgtoTot_.existe(); }
    TRubricaCollection& infoPgtoParc() { return infoPgtoParc_.obter(); }
    bool infoPgtoParcInst() const { return infoPgtoParc_.existe(); }

private:
    Opcional<TRubricaCollection> retPgtoTot_;
    Opcional<TRubricaCollection> infoPgtoParc_;
};

struct TDetPgtoFerItem {
    int codCateg = 0;
    QString matricula;
    QDate dtIniGoz;
    int qtDias = 0;
    DecimalExato vrLiq;
    TRubricasComPensaoCollection detRubrFer;
};
using TDetPgtoFerCollection = Colecao<TDetPgtoFerItem>;

struct TInfoPgtoAntItem {
    tpCodIncIRRF tpBcIRRF = ciiNaoeBasedeCalculo;
    DecimalExato vrBcIRRF;
};
using TInfoPgtoAntCollection = Colecao<TInfoPgtoAntItem>;
struct TDetPgtoAntItem {
    int codCateg = 0;
    TInfoPgtoAntCollection infoPgtoAnt;
};
using TDetPgtoAntCollection = Colecao<TDetPgtoAntItem>;

struct TPgtoExt {
    TIdePais idePais;
    TEndExt endExt;
};

struct TInfoPgtoItem {
    QDate DtPgto;
    tpTpPgto TpPgto = tpPgtoRemun1200;
    tpSimNao IndResBr = tpSim;
    TdetPgtoFlCollection& detPgtoFl() { return detPgtoFl_.obter(); }
    bool detPgtoFlInst() const { return detPgtoFl_.existe(); }
    TDetPgtoBenPr& detPgtoBenPr() { return detPgtoBenPr_.obter(); }
    bool detPgtoBenPrInst() const { return detPgtoBenPr_.existe(); }
    TDetPgtoFerCollection& detPgtoFer() { return detPgtoFer_.obter(); }
    bool detPgtoFerInst() const { return detPgtoFer_.existe(); }
    TDetPgtoAntCollection& detPgtoAnt() { return detPgtoAnt_.obter(); }
    bool detPgtoAntInst() const { return detPgtoAnt_.existe(); }
    TPgtoExt& IdePgtoExt() { return idePgtoExt_.obter(); }
    bool detidePgtoExtInst() const { return idePgtoExt_.existe(); }

private:
    Opcional<TdetPgtoFlCollection> detPgtoFl_;
    Opcional<TDetPgtoBenPr> detPgtoBenPr_;
    Opcional<TDetPgtoFerCollection> detPgtoFer_;
    Opcional<TDetPgtoAntCollection> detPgtoAnt_;
    Opcional<TPgtoExt> idePgtoExt_;
};
using TInfoPgtoCollection = Colecao<TInfoPgtoItem>;

struct TIdeBenef {
    QString CpfBenef;
    TDeps& deps() { return deps_.obter(); }
    bool depsInst() const { return deps_.existe(); }
    TInfoPgtoCollection InfoPgto;

private:
    Opcional<TDeps> deps_;
};

class TEvtPgtos : public TEventoPeriodico {
public:
    explicit TEvtPgtos(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeBenef IdeBenef;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. The category of
    // a vacation or earlier-year detail must be a whole number: another text stops the reading before
    // anything is written. An income-tax base code outside the list reads as "00", with an alert.
    bool LerArqIni(const QString& AIniString);

private:
    void gerarPagamento(TInfoPgtoItem& pgto);
    // The pay items with their alimony beneficiaries, in groups named `tag`.
    void gerarRubricasComPensao(TRubricasComPensaoCollection& itens, const QString& tag);
    void lerPagamento(const TLeitorIniEvento& ini, const QString& secao, const QString& numero);
    void lerRubricasComPensao(const TLeitorIniEvento& ini, const QString& grupo, const QString& numeros,
                              TRubricasComPensaoCollection& itens);
};

class TS1210CollectionItem {
public:
    explicit TS1210CollectionItem(TVkteSocial& AOwner) : evtPgtos_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1210; }
    TEvtPgtos& evtPgtos() { return evtPgtos_; }

private:
    TEvtPgtos evtPgtos_;
};

class TS1210Collection : public TColecaoEventos<TS1210CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1210

using s1210::TEvtPgtos;
using s1210::TS1210Collection;
using s1210::TS1210CollectionItem;
