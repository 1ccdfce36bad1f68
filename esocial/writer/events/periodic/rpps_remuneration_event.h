/*
 * Holds the data of an S-1202 event as nested records and declares the class that writes it as XML
 * and fills it from INI text. TEvtRemunRPPS owns the tree: a statement in dmDev can carry a group
 * for the reported period and another for earlier periods, and both lead to the same establishment
 * list type. The earlier branch takes the longer path, through laws and then reference periods,
 * before it reaches its establishments. TS1202Collection keeps the events, wrapped in items that
 * build their event with the owner.
 */
#pragma once
#include "esocial/writer/events/periodic/periodic_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

#include <QDate>

// S-1202, the remuneration of a public servant under a proper social-security regime (evtRmnRPPS): the
// servant and the statements of values, split by establishment and registration, for the period
// reported and for earlier periods granted by laws.
namespace s1202 {

struct TRemunPer1202CollectionItem : TRemunPerCollectionItem {
    int codCateg = 0;
};
using TRemunPer1202Collection = Colecao<TRemunPer1202CollectionItem>;

// Shared by the reported and the earlier branch, which is why it has a remuneration list for both;
// the branch that holds the record decides which list matters.
struct TIdeEstabCollectionItem {
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc;
    TRemunPer1202Collection remunPerApur;
    TRemunPer1202Collection remunPerAnt;
};
using TIdeEstabCollection = Colecao<TIdeEstabCollectionItem>;

struct TInfoPerApur {
    TIdeEstabCollection ideEstab;
};
struct TIdePeriodoCollectionItem {
    QString perRef;
    TIdeEstabCollection ideEstab;
};
using TIdePeriodoCollection = Colecao<TIdePeriodoCollectionItem>;
struct TIdeADCCollectionItem {
    QDate DtLei;
    QString nrLei;
    QDate DtEf;
    TIdePeriodoCollection idePeriodo;
};
using TIdeADCCollection = Colecao<TIdeADCCollectionItem>;
struct TInfoPerAnt {
    TIdeADCCollection ideADC;
};

struct TDMDevCollectionItem {
    QString ideDmDev;
    // Not const, since it hands out the group for filling as well as reading. To learn only
    // whether the group is present, ask infoPerApurInst, which leaves the statement unchanged.
    TInfoPerApur& infoPerApur() { return infoPerApur_.obter(); }
    bool infoPerApurInst() const { return infoPerApur_.existe(); }
    TInfoPerAnt& infoPerAnt() { return infoPerAnt_.obter(); }
    bool infoPerAntInst() const { return infoPerAnt_.existe(); }

private:
    Opcional<TInfoPerApur> infoPerApur_;
    Opcional<TInfoPerAnt> infoPerAnt_;
};
using TDMDevCollection = Colecao<TDMDevCollectionItem>;

struct TeS1202IdeTrabalhador : TideTrabalhador2 {
    int qtdDepFP = 0;
    TProcJudTrabCollection& procJudTrab() { return procJudTrab_.obter(); }
    bool procJudTrabInst() const { return procJudTrab_.existe(); }

private:
    Opcional<TProcJudTrabCollection> procJudTrab_;
};

class TEvtRemunRPPS : public TEventoPeriodico {
public:
    explicit TEvtRemunRPPS(TVkteSocial& AVkteSocial) : TEventoPeriodico(AVkteSocial) {}

    TIdeEvento3 ideEvento;
    TIdeEmpregador ideEmpregador;
    TeS1202IdeTrabalhador ideTrabalhador;
    TDMDevCollection dmDev;

    bool GerarXML() override;
    bool LerArqIni(const QString& AIniString);

private:
    // One helper can serve both branches because TInfoPerApur and TIdePeriodoCollectionItem hold
    // the same TIdeEstabCollection; the flag carries the branch, which the list itself does not
    // reveal.
    void gerarEstabelecimentos(TIdeEstabCollection& estabelecimentos, bool periodoapurado);
    void lerEstabelecimentos(const TLeitorIniEvento& ini, const QString& numeros, TIdeEstabCollection& estabelecimentos,
                             bool periodoapurado);
};

class TS1202CollectionItem {
public:
    explicit TS1202CollectionItem(TVkteSocial& AOwner) : evtRmnRPPS_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1202; }
    TEvtRemunRPPS& evtRmnRPPS() { return evtRmnRPPS_; }

private:
    TEvtRemunRPPS evtRmnRPPS_;
};

class TS1202Collection : public TColecaoEventos<TS1202CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s1202

using s1202::TEvtRemunRPPS;
using s1202::TS1202Collection;
using s1202::TS1202CollectionItem;
