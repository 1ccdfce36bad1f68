/*
 * Holds the data of a function event and the list of such events. A caller adds an item and fills
 * its event field by field or from INI text. Each event is built with the component reference its
 * list was given, so the component must outlive the list.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1040, the employer's functions and commissioned posts (evtTabFuncao).

struct TDadosFuncao {
    QString dscFuncao, codCBO;
};
struct TIdeFuncao {
    QString codFuncao, iniValid, fimValid;
};
struct TInfoFuncao {
    TIdeFuncao IdeFuncao;
    // To learn whether the group is there, ask dadosFuncaoInst() instead of calling this.
    TDadosFuncao& DadosFuncao() { return dadosFuncao_.obter(); }
    bool dadosFuncaoInst() const { return dadosFuncao_.existe(); }
    TIdePeriodo& NovaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosFuncao> dadosFuncao_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabFuncao : public TeSocialEvento {
public:
    explicit TEvtTabFuncao(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoFuncao InfoFuncao;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);
};

class TS1040CollectionItem {
public:
    explicit TS1040CollectionItem(TVkteSocial& AOwner) : evtTabFuncao_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1040; }
    TEvtTabFuncao& EvtTabFuncao() { return evtTabFuncao_; }

private:
    TEvtTabFuncao evtTabFuncao_;
};

class TS1040Collection {
public:
    explicit TS1040Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    // The item sits behind a unique_ptr, so the reference returned stays valid while later
    // additions grow the vector. Clear ends it.
    TS1040CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1040CollectionItem>(owner_)); }
    // at() checks the range: an index equal to Count() throws std::out_of_range, and so does -1,
    // which becomes a huge size_t.
    TS1040CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1040CollectionItem>> itens_;
};
