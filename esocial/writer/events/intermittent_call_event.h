#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <QDate>

#include <memory>
#include <vector>

struct Tjornada {
    QString codHorContrat;
    QString dscJornada;
};
struct TlocalTrab {
    QString indLocal;
    TBrasil localTrabInterm;
};
struct TInfoConvInterm {
    QString codConv;
    QDate dtInicio, dtFim, dtPrevPgto;
    Tjornada jornada;
    TlocalTrab localTrab;
};

// S-2260, the call of an intermittent worker (evtConvInterm): its period, planned payment, hours and place.
class TEvtConvInterm : public TeSocialEvento {
public:
    explicit TEvtConvInterm(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TInfoConvInterm InfoConvInterm;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);
};

class TS2260CollectionItem {
public:
    explicit TS2260CollectionItem(TVkteSocial& AOwner) : evtConvInterm_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2260; }
    TEvtConvInterm& EvtConvInterm() { return evtConvInterm_; }

private:
    TEvtConvInterm evtConvInterm_;
};

class TS2260Collection {
public:
    explicit TS2260Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2260CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2260CollectionItem>(owner_)); }
    TS2260CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2260CollectionItem>> itens_;
};
