#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-2200, the admission of an employee (evtAdmissao): the worker's personal data and the bond.
class TEvtAdmissao : public TeSocialEvento {
public:
    explicit TEvtAdmissao(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TTrabalhador Trabalhador;
    TVinculo Vinculo;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. Groups that the
    // text does not hold are not declared: without [infoDeficiencia] no disability, without
    // [aposentadoria] no retirement; [enderecoExterior] makes the address the foreign one.
    bool LerArqIni(const QString& AIniString);
};

class TS2200CollectionItem {
public:
    explicit TS2200CollectionItem(TVkteSocial& AOwner) : evtAdmissao_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2200; }
    TEvtAdmissao& EvtAdmissao() { return evtAdmissao_; }

private:
    TEvtAdmissao evtAdmissao_;
};

class TS2200Collection {
public:
    explicit TS2200Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2200CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2200CollectionItem>(owner_)); }
    TS2200CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2200CollectionItem>> itens_;
};
