#pragma once
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

#include <QDate>

#include <memory>
#include <vector>

struct TIdeRegistrador {
    tpTpRegistrador tpRegistrador = trEmpregador;
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc;
};

struct TLocalAcidente {
    tpTpLocal tpLocal = tlEstabEmpregador;
    QString dscLocal, dscLograd, nrLograd;
    int codMunic = 0;
    tpuf uf = ufSP;
    QString cnpjLocalAcid, pais, codPostal;
};

struct TParteAtingidaItem {
    int codParteAting = 0;
    tpLateralidade lateralidade = laNaoAplicavel;
};
using TParteAtingidaColecao = Colecao<TParteAtingidaItem>;
struct TAgenteCausadorItem {
    int codAgntCausador = 0;
};
using TAgenteCausadorColecao = Colecao<TAgenteCausadorItem>;

// The medical certificate of the first attendance. Times are four digits, hours then minutes.
struct TAtestado {
    QString codCNES;
    QDate dtAtendimento;
    QString hrAtendimento;
    tpSimNao indInternacao = tpNao;
    int durTrat = 0;
    tpSimNao indAfast = tpNao;
    int dscLesao = 0;
    QString dscCompLesao, diagProvavel, codCID, observacao;
    TEmitente Emitente;
};

struct TCatOrigem {
    QDate dtCatOrig;
    QString nrCatOrig;
};

struct TCat {
    QDate dtAcid;
    QString TpAcid, hrAcid, hrsTrabAntesAcid;
    tpTpCat tpCat = tcInicial;
    tpSimNao indCatObito = tpNao;
    QDate dtOBito;
    tpSimNao indComunPolicia = tpNao;
    int codSitGeradora = 0;
    tpIniciatCAT iniciatCAT = icIniciativaEmpregador;
    QString observacao;
    TLocalAcidente LocalAcidente;
    TParteAtingidaColecao ParteAtingida;
    TAgenteCausadorColecao AgenteCausador;
    TAtestado Atestado;
    TCatOrigem CatOrigem;
};

// S-2210, the communication of a work accident (evtCAT).
class TEvtCAT : public TeSocialEvento {
public:
    explicit TEvtCAT(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeRegistrador IdeRegistrador;
    TIdeEmpregador IdeEmpregador;
    TideTrabalhador2 IdeTrabalhador;
    TCat Cat;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. A death or a
    // police report is declared only when the text says "S"; [emitente] is read only with [atestado]. A
    // code of a body part or causing agent that is no whole number stops the reading with an error.
    bool LerArqIni(const QString& AIniString);
};

class TS2210CollectionItem {
public:
    explicit TS2210CollectionItem(TVkteSocial& AOwner) : evtCAT_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2210; }
    TEvtCAT& EvtCAT() { return evtCAT_; }

private:
    TEvtCAT evtCAT_;
};

class TS2210Collection {
public:
    explicit TS2210Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2210CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2210CollectionItem>(owner_)); }
    TS2210CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2210CollectionItem>> itens_;
};
