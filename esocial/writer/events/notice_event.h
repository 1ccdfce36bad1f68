/*
 * Holds the data of a dismissal notice and its cancellation, the event that reads and writes them,
 * and the collection that owns such events. Add creates an item tied to the collection's owner;
 * the caller then fills the item's event directly or through LerArqIni. GerarXML writes the parts
 * that have a valid date.
 */
#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <QDate>

#include <memory>
#include <vector>

struct TDetAvPrevio {
    QDate dtAvPrv;
    QDate dtPrevDeslig;
    tpTpAvPrevio tpAvPrevio = tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRed2horasDiarias;
    QString observacao;
};
struct TCancAvPrevio {
    QDate dtCancAvPrv;
    QString observacao;
    tpMtvCancAvPrevio mtvCancAvPrevio = mcReconsideracaoPrevistaArt489CLT;
};
// Both parts are plain members and so exist at all times; an invalid date marks a part as absent.
struct TInfoAvPrevio {
    TDetAvPrevio DetAvPrevio;
    TCancAvPrevio CancAvPrevio;
};

// S-2250, a notice of dismissal given by either party, or its cancellation (evtAvPrevio).
class TEvtAvPrevio : public TeSocialEvento {
public:
    explicit TEvtAvPrevio(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TInfoAvPrevio InfoAvPrevio;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);
};

class TS2250CollectionItem {
public:
    explicit TS2250CollectionItem(TVkteSocial& AOwner) : evtAvPrevio_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2250; }
    TEvtAvPrevio& EvtAvPrevio() { return evtAvPrevio_; }

private:
    TEvtAvPrevio evtAvPrevio_;
};

class TS2250Collection {
public:
    explicit TS2250Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2250CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2250CollectionItem>(owner_)); }
    // A negative index becomes a very large size_t, so at throws std::out_of_range for -1 just as
    // for an index equal to Count.
    TS2250CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2250CollectionItem>> itens_;
};
