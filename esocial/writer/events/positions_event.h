/*
 * Holds the data of the evtTabCargo event and the collection that owns such events. Groups that
 * may be missing sit in private Opcional members, each with an accessor to reach the group and an
 * Inst method to ask whether it exists. Add() builds an item around a new event, and the caller
 * then fills that event directly or through LerArqIni.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1030, the employer's job positions (evtTabCargo), with the public-service data of a position.

struct TLeiCargo {
    QString nrLei;
    QDate dtLei;
    tpSitCargo sitCargo = scCriacao;
};
struct TCargoPublico {
    tpAcumCargo acumCargo = acNaoAcumulavel;
    tpContagemEsp contagemEsp = ceNao;
    tpSimNao dedicExcl = tpSim;
    TLeiCargo leiCargo;
};
struct TDadosCargo {
    QString nmCargo, codCBO;
    TCargoPublico& cargoPublico() { return cargoPublico_.obter(); }
    // Ask this before cargoPublico() when only reading, since GerarXML writes the group whenever
    // it exists.
    bool cargoPublicInst() const { return cargoPublico_.existe(); }

private:
    Opcional<TCargoPublico> cargoPublico_;
};
struct TIdeCargo {
    QString CodCargo, iniValid, fimValid;
};
struct TInfoCargo {
    TIdeCargo IdeCargo;
    TDadosCargo& DadosCargo() { return dadosCargo_.obter(); }
    bool dadosCargoInst() const { return dadosCargo_.existe(); }
    TIdePeriodo& NovaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosCargo> dadosCargo_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabCargo : public TeSocialEvento {
public:
    explicit TEvtTabCargo(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    // Set it before GerarXML when filling by hand; LerArqIni replaces it with the mode found in
    // the text.
    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoCargo InfoCargo;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);
};

class TS1030CollectionItem {
public:
    explicit TS1030CollectionItem(TVkteSocial& AOwner) : evtTabCargo_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1030; }
    TEvtTabCargo& EvtTabCargo() { return evtTabCargo_; }

private:
    TEvtTabCargo evtTabCargo_;
};

class TS1030Collection {
public:
    explicit TS1030Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    // Each item has its own heap allocation, so the returned reference stays valid when later
    // additions make the vector grow. Clear() ends it.
    TS1030CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1030CollectionItem>(owner_)); }
    // An index out of range throws std::out_of_range; -1 does too, as it turns into a huge size_t.
    TS1030CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1030CollectionItem>> itens_;
};
