#pragma once
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/records/colecao.h"
#include "esocial/writer/records/table_records.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <vector>

struct TinfoAtestadoItem {
    QString codCID;
    int qtDiasAfast = 0;
    TEmitente& Emitente() { return emitente_.obter(); }
    bool EmitenteInst() const { return emitente_.existe(); }

private:
    Opcional<TEmitente> emitente_;
};
using TinfoAtestado = Colecao<TinfoAtestadoItem>;

struct TinfoCessao {
    QString cnpjCess;
    tpInfOnus infOnus = ocCedente;
};
struct TinfoMandSind {
    QString cnpjSind;
    tpOnusRemun infOnusRemun = orEmpregador;
};

struct TiniAfastamento : TAfastamento {
    tpSimNao infoMesmoMtv = tpNao;
    tpTpAcidTransito tpAcidTransito = tpatNao;
    QString Observacao;
    TinfoAtestado& infoAtestado() { return infoAtestado_.obter(); }
    bool infoAtestadoInst() const { return infoAtestado_.existe(); }
    TinfoCessao infoCessao;
    TinfoMandSind infoMandSind;

private:
    Opcional<TinfoAtestado> infoAtestado_;
};

// A change of the reason of a leave; kept in the records, neither written nor read by this event.
struct TAltEmpr {
    QString codCID;
    int qtdDiasAfast = 0;
    QString nmEmit;
    tpIdeOC ideOC = idCRM;
    QString nrOc;
    tpuf ufOC = ufSP;
};
struct TaltAfastamento {
    QDate dtAltMot;
    QString codMotAnt, codMotAfast;
    tpSimNao indEfRetroativo = tpNao;
    tpOrigemAltAfast origAlt = oaaPorIniciativaDoEmpregador;
    QString nrProcJud;
    TAltEmpr& altEmpr() { return altEmpr_.obter(); }
    bool altEmprInst() const { return altEmpr_.existe(); }

private:
    Opcional<TAltEmpr> altEmpr_;
};

struct TinfoRetif {
    int origRetif = 0;
    tpTpProc tpProc = tpAdministrativo;
    QString nrProc;
};
struct TfimAfastamento {
    QDate dtTermAfast;
};

struct TinfoAfastamento {
    TiniAfastamento iniAfastamento;
    TaltAfastamento altAfastamento;
    TinfoRetif infoRetif;
    TfimAfastamento fimAfastamento;
};

// S-2230, the start, rectification and end of a worker's temporary leave (evtAfastTemp).
class TEvtAfastTemp : public TeSocialEvento {
public:
    explicit TEvtAfastTemp(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TinfoAfastamento infoAfastamento;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. The certificates
    // follow their issuers: [infoAtestadoN] is read only with an [emitenteN] that names one. A leave for an
    // accident or illness whose text does not say how a traffic accident happened declares none, with an
    // alert.
    bool LerArqIni(const QString& AIniString);

private:
    QStringList alertasLeitura_; // given with the generation's own alerts
};

class TS2230CollectionItem {
public:
    explicit TS2230CollectionItem(TVkteSocial& AOwner) : evtAfastTemp_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2230; }
    TEvtAfastTemp& EvtAfastTemp() { return evtAfastTemp_; }

private:
    TEvtAfastTemp evtAfastTemp_;
};

class TS2230Collection {
public:
    explicit TS2230Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2230CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2230CollectionItem>(owner_)); }
    TS2230CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2230CollectionItem>> itens_;
};
