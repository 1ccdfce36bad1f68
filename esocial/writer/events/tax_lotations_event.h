/*
 * Holds the data of the tax lotation event and the event that writes and reads it. An event owns
 * one TInfoLotacao: the key is a plain member, while the details and the new validity are made on
 * first access, and the functions ending in Inst tell whether that has happened without making
 * them. Events live in collection items, and a collection passes its one owner to the events it
 * adds.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1020, the employer's tax lotations (evtTabLotacao): kind, inscription, FPAS and other-entities codes
// with the judicial processes about them, and the contractor and owner of a contracted work.

struct TProcJudTerceiroCollectionItem : TProcesso {
    // The process number and the suspension code come from TProcesso.
    QString codTerc;
};
using TProcJudTerceiroCollection = Colecao<TProcJudTerceiroCollectionItem>;
struct TInfoProcJudTerceiros {
    TProcJudTerceiroCollection procJudTerceiro;
};
struct TFPasLotacao {
    QString Fpas, codTercs, codTercsSusp;
    // Ask infoProcJudTerceirosInst() first when only looking, because this accessor creates the
    // record.
    TInfoProcJudTerceiros& infoProcJudTerceiros() { return infoProcJudTerceiros_.obter(); }
    bool infoProcJudTerceirosInst() const { return infoProcJudTerceiros_.existe(); }

private:
    Opcional<TInfoProcJudTerceiros> infoProcJudTerceiros_;
};
struct TInfoEmprParcial {
    TptpInscContratante tpInscContrat = icCNPJ;
    QString NrInscContrat;
    TpTpInscProp tpInscProp = tpCNPJ;
    QString nrInscProp;
};
struct TDadosLotacao {
    QString tpLotacao; // a two-digit code
    tpTpInsc tpInsc = tiCNPJ;
    QString nrInsc;
    TFPasLotacao fPasLotacao;
    TInfoEmprParcial infoEmprParcial;
};
struct TIdeLotacao {
    QString codLotacao, iniValid, fimValid;
};
struct TInfoLotacao {
    TIdeLotacao ideLotacao;
    bool ideLotacaoInst() const { return true; }
    TDadosLotacao& dadosLotacao() { return dadosLotacao_.obter(); }
    bool dadosLotacaoInst() const { return dadosLotacao_.existe(); }
    TIdePeriodo& novaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosLotacao> dadosLotacao_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TevtTabLotacao : public TeSocialEvento {
public:
    explicit TevtTabLotacao(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    // Set this before GerarXML; LerArqIni overwrites it with the mode it reads.
    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento IdeEvento;
    TIdeEmpregador ideEmpregador;
    TInfoLotacao infoLotacao;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);

private:
    // Throws when tpLotacao is not a whole number.
    void GerarDadosLotacao(TDadosLotacao& dados);
};

class TS1020CollectionItem {
public:
    explicit TS1020CollectionItem(TVkteSocial& AOwner) : evtTabLotacao_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1020; }
    TevtTabLotacao& EvtTabLotacao() { return evtTabLotacao_; }

private:
    TevtTabLotacao evtTabLotacao_;
};

class TS1020Collection {
public:
    explicit TS1020Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    // Items are held by pointer, so a reference returned here stays valid when later additions
    // make the vector grow; Clear() ends it.
    TS1020CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1020CollectionItem>(owner_)); }
    // A negative index turns into a huge size_t, so at() throws for it as for one past the end.
    TS1020CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1020CollectionItem>> itens_;
};
