/*
 * Holds the data of the evtTabProcesso event and the collection that owns such events. The key of
 * the process is a plain member, while its data, the court details, the suspensions and the new
 * validity are Opcional members whose Inst methods report their presence. GerarXML and LerArqIni
 * work on this one tree, so an event can be filled from code or from a text before it is written.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1070, the employer's administrative and judicial processes (evtTabProcesso) with the suspensions
// of contributions they grant.

struct TInfoSuspCollectionItem {
    QString codSusp;
    tpIndSusp indSusp = siLiminarMandadoSeguranca;
    // LerArqIni sets this to midnight of the decision's day.
    QDateTime dtDecisao;
    tpSimNao indDeposito = tpSim;
};
using TInfoSuspCollection = Colecao<TInfoSuspCollectionItem>;
struct TDadosProcJud {
    QString UfVara;
    // 0 means that no municipality was given; it is also what LerArqIni passes as the default.
    int codMunic = 0;
    QString idVara;
};
struct TDadosProc {
    tpindAutoria indAutoria = iaProprioContribuinte;
    tpIndMatProc indMatProc = impTributaria;
    QString observacao;
    TDadosProcJud& DadosProcJud() { return dadosProcJud_.obter(); }
    bool dadosProcJudInst() const { return dadosProcJud_.existe(); }
    TInfoSuspCollection& infoSusp() { return infoSusp_.obter(); }
    // Tells a missing list from an empty one. Either way no infoSusp is written, but the limit
    // check runs only for a list that exists.
    bool infoSuspInst() const { return infoSusp_.existe(); }

private:
    Opcional<TDadosProcJud> dadosProcJud_;
    Opcional<TInfoSuspCollection> infoSusp_;
};
struct TIdeProcesso {
    // Also decides whether indAutoria of TDadosProc reaches the document.
    tpTpProc tpProc = tpAdministrativo;
    QString nrProc, iniValid, fimValid;
};
struct TInfoProcesso {
    TIdeProcesso ideProcesso;
    TDadosProc& dadosProc() { return dadosProc_.obter(); }
    bool dadosProcsInst() const { return dadosProc_.existe(); }
    TIdePeriodo& novaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosProc> dadosProc_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabProcesso : public TeSocialEvento {
public:
    explicit TEvtTabProcesso(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoProcesso InfoProcesso;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    // Writes the dadosProc group; GerarXML calls it for every mode but exclusion.
    void GerarDadosProc(TDadosProc& dados);
};

class TS1070CollectionItem {
public:
    explicit TS1070CollectionItem(TVkteSocial& AOwner) : evtTabProcesso_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1070; }
    TEvtTabProcesso& EvtTabProcesso() { return evtTabProcesso_; }

private:
    TEvtTabProcesso evtTabProcesso_;
};

class TS1070Collection {
public:
    explicit TS1070Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    // The owner is kept by reference and handed to each new event, so it must still exist here.
    // The reference returned survives later additions.
    TS1070CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1070CollectionItem>(owner_)); }
    // at() checks the range: an index equal to Count() throws instead of reading past the end.
    TS1070CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1070CollectionItem>> itens_;
};
