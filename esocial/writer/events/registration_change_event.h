#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <QDate>

#include <memory>
#include <vector>

// S-2205, a change of the worker's registration data (evtAltCadastral) from a date: the personal data
// of the admission without what belongs only to it. The CPF stands in ideTrabalhador; `Vinculo` is
// neither written nor read.
class TEvtAltCadastral : public TeSocialEvento {
public:
    explicit TEvtAltCadastral(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    QDate dtAlteracao;
    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TTrabalhador Trabalhador;
    TVinculo Vinculo;
    TideTrabalhador IdeTrabalhador;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it; the groups are
    // declared as in the admission's form.
    bool LerArqIni(const QString& AIniString);
};

class TS2205CollectionItem {
public:
    explicit TS2205CollectionItem(TVkteSocial& AOwner) : evtAltCadastral_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2205; }
    TEvtAltCadastral& EvtAltCadastral() { return evtAltCadastral_; }

private:
    TEvtAltCadastral evtAltCadastral_;
};

class TS2205Collection {
public:
    explicit TS2205Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2205CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2205CollectionItem>(owner_)); }
    TS2205CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2205CollectionItem>> itens_;
};
