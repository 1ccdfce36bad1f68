/*
 * Holds the employer's registration as nested plain structs that a caller fills field by field and
 * an event class turns into XML. Parts that may be absent sit behind an accessor paired with an
 * Inst test, so filling a part and asking whether it is there are separate steps. A caller goes
 * from the collection through an item to its event, fills that event and then calls GerarXML, or
 * lets LerArqIni do both. The collection keeps the component by reference, so the component has to
 * outlive it.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1000, the employer's information (evtInfoEmpregador): its registration data valid from a month on,
// included, altered (with an optional new validity) or excluded (only the period removed).

struct TDadosIsencao {
    QString IdeMinLei, NrCertif;
    QDate DtEmisCertif, DtVencCertif;
    QString NrProtRenov;
    QDate DtProtRenov, DtDou;
    QString PagDou;
};
struct TInfoEFR {
    tpSimNao ideEFR = tpSim;
    QString cnpjEFR;
};
struct TInfoEnte {
    QString nmEnte;
    tpuf uf = ufAC;
    int codMunic = 0;
    tpSimNao indRPPS = tpSim;
    tpIdeSubteto subteto = isExecutivo;
    DecimalExato vrSubteto;
};
struct TInfoOP {
    QString nrSiafi;
    TInfoEFR infoEFR;
    TInfoEnte infoEnte;
};
struct TInfoOrgInternacional {
    tpIndAcordoIsencaoMulta IndAcordoIsenMulta = iaiSemacordo;
};
struct TSoftwareHouseCollectionItem {
    QString CnpjSoftHouse, NmRazao, NmCont, Telefone, email;
};
using TSoftwareHouseCollection = Colecao<TSoftwareHouseCollectionItem>;
struct TSituacaoPJ {
    tpIndSitPJ IndSitPJ = isPJSitNormal;
};
struct TSituacaoPF {
    tpIndSitPF IndSitPF = isPFSitNormal;
};
// The two situations are held separately and nothing here makes one exclude the other, so a caller
// touches just the accessor that applies.
struct TInfoComplementares {
    TSituacaoPJ& SituacaoPJ() { return situacaoPJ_.obter(); }
    bool situacaoPJInst() const { return situacaoPJ_.existe(); }
    TSituacaoPF& SituacaoPF() { return situacaoPF_.obter(); }
    bool situacaoPFInst() const { return situacaoPF_.existe(); }

private:
    Opcional<TSituacaoPJ> situacaoPJ_;
    Opcional<TSituacaoPF> situacaoPF_;
};
struct TInfoCadastro {
    QString NmRazao;
    TpClassTrib ClassTrib = ct00;
    QString NatJurid;
    TpIndCoop IndCoop = icNaoecooperativa;
    TpIndConstr IndConstr = iconNaoeConstrutora;
    TpIndDesFolha IndDesFolha = idfNaoAplicavel;
    TpIndOptRegEletron IndOptRegEletron = iorNaooptou;
    tpSimNao IndEntEd = tpSim;
    tpSimNao IndEtt = tpSim;
    QString nrRegEtt;
    TContato Contato;
    TInfoOP InfoOp;
    TSoftwareHouseCollection SoftwareHouse;
    TInfoComplementares InfoComplementares;
    TDadosIsencao& DadosIsencao() { return dadosIsencao_.obter(); }
    bool dadosIsencaoInst() const { return dadosIsencao_.existe(); }
    TInfoOrgInternacional& InfoOrgInternacional() { return infoOrgInternacional_.obter(); }
    bool infoOrgInternacionalInst() const { return infoOrgInternacional_.existe(); }

private:
    Opcional<TDadosIsencao> dadosIsencao_;
    Opcional<TInfoOrgInternacional> infoOrgInternacional_;
};
struct TInfoEmpregador {
    // A plain member, since the period identifies the entry in each of the three modes; the two
    // parts below are optional.
    TIdePeriodo idePeriodo;
    TInfoCadastro& infoCadastro() { return infoCadastro_.obter(); }
    bool infoCadastroInst() const { return infoCadastro_.existe(); }
    // Separate from idePeriodo: an alteration names the existing period there and the period that
    // replaces it here.
    TIdePeriodo& novaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TInfoCadastro> infoCadastro_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TevtInfoEmpregador : public TeSocialEvento {
public:
    explicit TevtInfoEmpregador(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento ideEvento;
    TIdeEmpregador ideEmpregador;
    TInfoEmpregador infoEmpregador;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    void GerarInfoCadastro(TInfoCadastro& info);
};

class TS1000CollectionItem {
public:
    explicit TS1000CollectionItem(TVkteSocial& AOwner) : evtInfoEmpregador_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1000; }
    TevtInfoEmpregador& evtInfoEmpregador() { return evtInfoEmpregador_; }

private:
    TevtInfoEmpregador evtInfoEmpregador_;
};

class TS1000Collection {
public:
    explicit TS1000Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    // Each item has its own heap allocation, so the returned reference stays valid while later
    // calls make the vector grow. It ends with Clear() or with the collection.
    TS1000CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1000CollectionItem>(owner_)); }
    // Throws std::out_of_range outside 0 to Count() - 1. A negative index is caught as well,
    // because -1 becomes the largest size_t before at() compares it.
    TS1000CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1000CollectionItem>> itens_;
};
