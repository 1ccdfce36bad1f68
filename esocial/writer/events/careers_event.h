/*
 * Holds the data of a careers table event and a list of such events. The optional new validity
 * comes into being when first accessed, and its Inst method tells whether that has happened.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1035, the public-service careers (evtTabCarreira), with the law that created, extinguished or
// restructured each.

struct TDadosCarreira {
    QString dscCarreira, leiCarr;
    QDate dtLeiCarr;
    tpSitCargo sitCarr = scCriacao;
};
struct TIdeCarreira {
    // The code and its validity together identify the entry, which is why they are written in
    // every mode.
    QString codCarreira, iniValid, fimValid;
};
struct TInfoCarreira {
    TIdeCarreira ideCarreira;
    TDadosCarreira dadosCarreira;
    // Not a plain getter: calling it creates the period, so test novaValidadeInst() first when
    // only looking.
    TIdePeriodo& NovaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabCarreira : public TeSocialEvento {
public:
    explicit TEvtTabCarreira(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoCarreira InfoCarreira;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void GerarIdeCarreira();
    void GerarDadosCarreira();
};

class TS1035CollectionItem {
public:
    explicit TS1035CollectionItem(TVkteSocial& AOwner) : evtTabCarreira_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1035; }
    TEvtTabCarreira& evtTabCarreira() { return evtTabCarreira_; }

private:
    TEvtTabCarreira evtTabCarreira_;
};

// Items are held by pointer, so references returned by Add stay valid while the list grows. Clear
// destroys the items and ends those references.
class TS1035Collection {
public:
    explicit TS1035Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS1035CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1035CollectionItem>(owner_)); }
    // at() checks the range: an index of -1 becomes a huge size_t and throws std::out_of_range, as
    // does an index equal to Count().
    TS1035CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    // Held by reference and handed to each new event, so the owner must outlive the collection.
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1035CollectionItem>> itens_;
};
