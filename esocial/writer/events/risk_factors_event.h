#pragma once
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <vector>

// The start or the change of an exposure: its date and the environments with their risk factors.
struct TExpRisco {
    QDate dtCondicao;
    TInfoAmbCollection InfoAmb;
};
struct TiniExpRisco : TExpRisco {};
struct TaltExpRisco : TExpRisco {};

// The end of an exposure names its environments only. The record owns one collection: a new one given to
// it replaces (and frees) the one it held.
struct TfimExpRisco {
    QDate dtFimCondicao;
    TInfoAmbCollection infoAmb;
};

struct TRespRegItem {
    QDate dtIni;
    QDate dtFim;
    QString nisResp;
    QString nrOc;
    tpuf ufOC = ufSP;
};
using TRespRegCollection = Colecao<TRespRegItem>;

struct TinfoExpRisco {
    TiniExpRisco iniExpRisco;
    TaltExpRisco altExpRisco;
    TfimExpRisco fimExpRisco;
    TRespRegCollection respReg;
};

// S-2240, the worker's exposure to the environmental risk factors (evtExpRisco).
class TEvtExpRisco : public TeSocialEvento {
public:
    explicit TEvtExpRisco(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TinfoExpRisco infoExpRisco;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. The sections
    // nest by number: environment E (two digits), its risk factor F (three), their equipment K (two), as
    // in [epi0200102], the second individual equipment of the first risk factor of environment 2. An
    // individual equipment whose six flags the text does not give is not declared: it is left out with an
    // alert.
    bool LerArqIni(const QString& AIniString);

private:
    void GerarInfoAmb(TInfoAmbCollection& ambientes);
    void LerInfoAmbIni(const TLeitorIniEvento& ini, TInfoAmbCollection& ambientes);
    // Alerts of the reading, given with the generation's own.
    QStringList alertasLeitura_;
};

class TS2240CollectionItem {
public:
    explicit TS2240CollectionItem(TVkteSocial& AOwner) : evtExpRisco_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2240; }
    TEvtExpRisco& EvtExpRisco() { return evtExpRisco_; }

private:
    TEvtExpRisco evtExpRisco_;
};

class TS2240Collection {
public:
    explicit TS2240Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2240CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2240CollectionItem>(owner_)); }
    TS2240CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2240CollectionItem>> itens_;
};
