/*
 * Holds the data of work environment events and the collection that owns them. A collection
 * creates its items with the TVkteSocial it was given, each item holds one event by value, and the
 * event carries its data in infoAmbiente. Callers add an item, take its event by reference, and
 * either fill the fields and call GerarXML or hand INI text to LerArqIni.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1060, the employer's work environments (evtTabAmbiente) with their risk factors.

struct TFatorRiscoCollectionItem {
    QString codFatRis;
};
using TFatorRiscoCollection = Colecao<TFatorRiscoCollectionItem>;
struct TDadosAmbiente {
    QString dscAmb;
    tpLocalAmb localAmb = laEstabProprioEmpregador;
    tpTpInscAmbTab tpInsc = atCNPJ;
    QString nrInsc;
    TFatorRiscoCollection fatorRisco;
};
struct TIdeAmbiente {
    QString codAmb, iniValid, fimValid;
};
// The details and the new validity are optional. Ask the functions ending in Inst whether a part
// is there; the plain accessors are for filling or using it.
struct TInfoAmbiente {
    TIdeAmbiente ideAmbiente;
    TDadosAmbiente& dadosAmbiente() { return dados_.obter(); }
    bool dadosAmbienteInst() const { return dados_.existe(); }
    TIdePeriodo& novaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosAmbiente> dados_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabAmbiente : public TeSocialEvento {
public:
    explicit TEvtTabAmbiente(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    // Set this before GerarXML, as it decides which groups are written.
    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento ideEvento;
    TIdeEmpregador ideEmpregador;
    TInfoAmbiente infoAmbiente;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);
};

class TS1060CollectionItem {
public:
    explicit TS1060CollectionItem(TVkteSocial& AOwner) : evtTabAmbiente_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1060; }
    TEvtTabAmbiente& EvtTabAmbiente() { return evtTabAmbiente_; }

private:
    TEvtTabAmbiente evtTabAmbiente_;
};

class TS1060Collection {
public:
    explicit TS1060Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS1060CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1060CollectionItem>(owner_)); }
    // An index outside the list throws std::out_of_range. A negative one does too, since it turns
    // into a huge size_t.
    TS1060CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    // Held by reference, so the owner must outlive the collection.
    TVkteSocial& owner_;
    // Items live behind pointers, so a reference from Add stays valid while the vector grows,
    // until Clear or the end of the collection.
    std::vector<std::unique_ptr<TS1060CollectionItem>> itens_;
};
