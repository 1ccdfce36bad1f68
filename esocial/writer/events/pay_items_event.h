/*
 * Holds the data of a pay item, the event that reads and writes it, and the collection that owns
 * such events. The event combines the identification in ideRubrica, which is present at all times,
 * with data and a new validity period that exist on request. Such a part has two methods: an
 * accessor that hands out a reference to it and an Inst method that tells whether it exists.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1010, the employer's pay items (evtTabRubrica): nature, type, incidences and the processes that
// suspend them, valid from a month on.

struct TIdeProcessoCPCollectionItem : TProcesso {
    tpTpProc tpProc = tpAdministrativo;
    tpExtDecisao ExtDecisao = edContribPatronais;
};
using TIdeProcessoCPCollection = Colecao<TIdeProcessoCPCollectionItem>;
using TProcessoCollection = Colecao<TProcesso>;
using TIdeProcessoIRRFCollection = TProcessoCollection;
using TIdeProcessoFGTSCollection = TProcessoCollection;
using TIdeProcessoSindCollection = TProcessoCollection;

// The four incidences start at their values for not being a calculation base, so they have to be
// set for the item to count toward one.
struct TDadosRubrica {
    QString dscRubr;
    int natRubr = 0;
    tpTpRubr tpRubr = tpVencimento;
    tpCodIncCP codIncCP = cicNaoeBasedeCalculo;
    tpCodIncIRRF codIncIRRF = ciiNaoeBasedeCalculo;
    tpCodIncFGTS codIncFGTS = cdfNaoeBasedeCalculo;
    tpCodIncSIND codIncSIND = cisNaoebasedecalculo;
    QString observacao;
    TIdeProcessoCPCollection& IdeProcessoCP() { return cp_.obter(); }
    // Tells whether the list exists without asking for it, and can be used on a const object,
    // where IdeProcessoCP() can't be called.
    bool ideProcessoCPInst() const { return cp_.existe(); }
    TIdeProcessoIRRFCollection& IdeProcessoIRRF() { return irrf_.obter(); }
    bool ideProcessoIRRFInst() const { return irrf_.existe(); }
    TIdeProcessoFGTSCollection& IdeProcessoFGTS() { return fgts_.obter(); }
    bool ideProcessoFGTSInst() const { return fgts_.existe(); }
    TIdeProcessoSindCollection& IdeProcessoSIND() { return sind_.obter(); }
    bool ideProcessoSINDInst() const { return sind_.existe(); }

private:
    Opcional<TIdeProcessoCPCollection> cp_;
    Opcional<TIdeProcessoIRRFCollection> irrf_;
    Opcional<TIdeProcessoFGTSCollection> fgts_;
    Opcional<TIdeProcessoSindCollection> sind_;
};
struct TIdeRubrica {
    QString CodRubr, ideTabRubr, iniValid, fimValid;
};
struct TInfoRubrica {
    TIdeRubrica ideRubrica;
    TDadosRubrica& DadosRubrica() { return dadosRubrica_.obter(); }
    bool dadosRubricaInst() const { return dadosRubrica_.existe(); }
    TIdePeriodo& novaValidade() { return novaValidade_.obter(); }
    bool novaValidadInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosRubrica> dadosRubrica_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabRubrica : public TeSocialEvento {
public:
    explicit TEvtTabRubrica(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    // Starts as an inclusion; LerArqIni replaces it with the mode it reads. As mlExclusao it makes
    // GerarXML leave out dadosRubrica even if that was filled.
    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEmpregador IdeEmpregador;
    TIdeEvento IdeEvento;
    TInfoRubrica InfoRubrica;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void GerarDadosRubrica(TDadosRubrica& dados);
};

class TS1010CollectionItem {
public:
    explicit TS1010CollectionItem(TVkteSocial& AOwner) : evtTabRubrica_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1010; }
    TEvtTabRubrica& EvtTabRubrica() { return evtTabRubrica_; }

private:
    TEvtTabRubrica evtTabRubrica_;
};

class TS1010Collection {
public:
    explicit TS1010Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    // Items are held by pointer, so a reference from Add stays valid when the vector grows. Clear
    // destroys the items and ends such references.
    TS1010CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1010CollectionItem>(owner_)); }
    TS1010CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    // Kept by reference and passed to each new item, so the component has to outlive the
    // collection.
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1010CollectionItem>> itens_;
};
