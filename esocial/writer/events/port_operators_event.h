/*
 * Declares the records of an S-1080 event, the event class and the collection that owns such
 * events. The operator's identification is a plain member, while the rates and the new validity
 * are optional groups, since not every mode of the event uses them. The collection passes its
 * owner to each item it creates, and the item passes it on to its event.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <memory>
#include <vector>

// S-1080, the port operators whose casual dock workers the employer manages (evtTabOperPort), with each
// operator's accident-insurance rate and adjustment factor.

struct TDadosOperPortuario {
    tpAliqRat aliqRat = arat1;
    DecimalExato fap;
    DecimalExato aliqRatAjust;
};
struct TIdeOperPortuario {
    QString cnpjOpPortuario, iniValid, fimValid;
};
struct TInfoOperPortuario {
    TIdeOperPortuario ideOperPortuario;
    // Hands out the group for filling, so it cannot be const; dadosOperPortuarioInst tests for
    // presence without altering anything.
    TDadosOperPortuario& dadosOperPortuario() { return dados_.obter(); }
    bool dadosOperPortuarioInst() const { return dados_.existe(); }
    TIdePeriodo& novaValidade() { return novaValidade_.obter(); }
    bool novaValidadeInst() const { return novaValidade_.existe(); }

private:
    Opcional<TDadosOperPortuario> dados_;
    Opcional<TIdePeriodo> novaValidade_;
};

class TEvtTabOperPort : public TeSocialEvento {
public:
    explicit TEvtTabOperPort(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    // An event filled by hand is an inclusion unless this is set; LerArqIni overwrites it with the
    // mode it reads.
    TModoLancamento ModoLancamento = mlInclusao;
    TIdeEvento IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoOperPortuario InfoOperPortuario;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);
};

class TS1080CollectionItem {
public:
    explicit TS1080CollectionItem(TVkteSocial& AOwner) : evtTabOperPortuario_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS1080; }
    TEvtTabOperPort& EvtTabOperPortuario() { return evtTabOperPortuario_; }

private:
    TEvtTabOperPort evtTabOperPortuario_;
};

class TS1080Collection {
public:
    explicit TS1080Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    // Items live on the heap behind unique_ptr, so a reference returned here stays valid when
    // later additions make the vector move its storage.
    TS1080CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS1080CollectionItem>(owner_)); }
    // The bounds are checked: at throws std::out_of_range for an index past the end, and also for
    // a negative one, which size_t turns into a huge number.
    TS1080CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    // Destroys the items, so references obtained from Add or Items must not be used afterwards.
    void Clear() { itens_.clear(); }

private:
    // Held by reference and handed to new items, so the owner must outlive the collection.
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS1080CollectionItem>> itens_;
};
