#pragma once
#include "esocial/writer/core/esocial_event.h"

#include <QDate>

#include <memory>
#include <vector>

// The worker reported before the admission event can be sent: CPF, birth date and admission date.
struct TInfoRegPrelim {
    QString cpfTrab;
    QDate dtNascto;
    QDate dtAdm;
};

// S-2190, the preliminary admission (evtAdmPrelim). It cannot be rectified: its identification carries
// no indRetif nor nrRecibo.
class TEvtAdmPrelim : public TeSocialEvento {
public:
    explicit TEvtAdmPrelim(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TInfoRegPrelim InfoRegPrelim;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it.
    bool LerArqIni(const QString& AIniString);
};

class TS2190CollectionItem {
public:
    explicit TS2190CollectionItem(TVkteSocial& AOwner) : evtAdmPrelim_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2190; }
    TEvtAdmPrelim& EvtAdmPrelim() { return evtAdmPrelim_; }

private:
    TEvtAdmPrelim evtAdmPrelim_;
};

class TS2190Collection {
public:
    explicit TS2190Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2190CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2190CollectionItem>(owner_)); }
    TS2190CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2190CollectionItem>> itens_;
};
