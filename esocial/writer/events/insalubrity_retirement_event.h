#pragma once
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/records/table_records.h"

#include <QDate>

#include <memory>
#include <vector>

// A start, change or end of a condition: its date and the environments concerned (of each environment
// the code and its risk factors' codes; an end writes no risk factors).
struct TInsPerApo {
    QDate dtCondicao;
    TInfoAmbCollection InfoAmb;
};
struct TInsalPeric {
    TInsPerApo iniInsalPeric, altInsalPeric, fimInsalPeric;
};
struct TAposentEsp {
    TInsPerApo iniAposentEsp, altAposentEsp, fimAposentEsp;
};

// S-2241, the conditions of an insalubrity or hazard allowance and of a special retirement (evtInsApo).
class TEvtInsApo : public TeSocialEvento {
public:
    explicit TEvtInsApo(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TInsalPeric InsalPeric;
    TAposentEsp AposentEsp;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. Every condition
    // given reads the same environment sections, [infoAmb01] … with [fatRisco01001] ….
    bool LerArqIni(const QString& AIniString);

private:
    void GerarCondicao(const TInsPerApo& condicao, const QString& grupo, const QString& tagdata,
                       const QString& tagambiente, bool fatores);
    void LerCondicaoIni(const TLeitorIniEvento& ini, const QString& secao, const char* chavedata,
                        TInsPerApo& condicao, bool fatores);
};

class TS2241CollectionItem {
public:
    explicit TS2241CollectionItem(TVkteSocial& AOwner) : evtInsApo_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2241; }
    TEvtInsApo& EvtInsApo() { return evtInsApo_; }

private:
    TEvtInsApo evtInsApo_;
};

class TS2241Collection {
public:
    explicit TS2241Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2241CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2241CollectionItem>(owner_)); }
    TS2241CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2241CollectionItem>> itens_;
};
