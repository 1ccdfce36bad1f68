#pragma once
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/records/colecao.h"

#include <QDate>

#include <memory>
#include <vector>

struct TRespMonit {
    QString NisResp;
    QString NrConsClasse;
    tpuf UfConsClasse = ufSP;
};

struct TExameColecaoItem {
    QDate DtExm;
    int ProcRealizado = 0;
    QString obsProc;
    tpInterprExm interprExm = ieEE;
    tpOrdExame ordExame = orReferencial;
    QDate dtIniMonit;
    QDate dtFimMonit;
    tpIndResult indResult = irNormal;
    TRespMonit respMonit;
};
using TExameColecao = Colecao<TExameColecaoItem>;

struct TCrm {
    QString NrCRM;
    tpuf UfCRM = ufSP;
};
struct TMedico {
    QString NmMed;
    TCrm CRM;
};
struct TIdeServSaude {
    QString CodCNES;
    QString FrmCtt;
    QString Email;
    TMedico Medico;
};

// The occupational health certificate: its date, kind and result, the exams it rests on and the health
// service with its physician.
struct TAso {
    QDate DtAso;
    tpTpAso tpAso = taAdmissional;
    tpResAso ResAso = raApto;
    TExameColecao Exame;
    TIdeServSaude IdeServSaude;
};

// S-2220, the monitoring of the worker's health (evtMonit).
class TevtMonit : public TeSocialEvento {
public:
    explicit TevtMonit(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TAso Aso;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. The exams lie in
    // [exame01] … [exame99], each with the [respMonitNN] of its number; an empty dtExm ends the list.
    bool LerArqIni(const QString& AIniString);
};

class TS2220CollectionItem {
public:
    explicit TS2220CollectionItem(TVkteSocial& AOwner) : evtMonit_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2220; }
    TevtMonit& evtMonit() { return evtMonit_; }

private:
    TevtMonit evtMonit_;
};

class TS2220Collection {
public:
    explicit TS2220Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2220CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2220CollectionItem>(owner_)); }
    TS2220CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2220CollectionItem>> itens_;
};
