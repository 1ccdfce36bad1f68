#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1050, the employer's contractual working hours and shifts (evtTabHorTur): entry and exit, the
// length of the day, flexibility and the breaks, valid from a month on.

struct TDadosHorContratual {
    QString hrEntr, hrSaida;
    int durJornada = 0; // minutes
    tpSimNao perHorFlexivel = tpSim;
    THorarioIntervaloCollection horarioIntervalo;
};
struct TideHorContratual {
    QString codHorContrat, iniValid, fimValid;
};
struct TInfoHorContratual {
    TideHorContratual ideHorContratual;
    TDadosHorContratual& dadosHorContratual() { return dados_.obter(); }
    bool dadosHorContratualInst() const { return dados_.existe(); }
    TIdePeriodo& novaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosHorContratual> dados_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabHorTur : public TeSocialEvento {
public:
    explicit TEvtTabHorTur(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoHorContratual InfoHorContratual;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void GerarDadosHorContratual(const TDadosHorContratual& dados);
};

class TS1050CollectionItem {
public:
    explicit TS1050CollectionItem(TVkteSocial& AOwner) : evtTabHorContratual_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1050; }
    TEvtTabHorTur& EvtTabHorContratual() { return evtTabHorContratual_; }

private:
    TEvtTabHorTur evtTabHorContratual_;
};

class TS1050Collection {
public:
    explicit TS1050Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS1050CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1050CollectionItem>(owner_)); }
    TS1050CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1050CollectionItem>> itens_;
};
