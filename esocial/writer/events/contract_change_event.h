#pragma once
#include "esocial/writer/core/esocial_event.h"
#include "esocial/writer/records/table_records.h"

#include <QDate>

#include <memory>
#include <vector>

struct TServPubl {
    tpMtvAlt mtvAlter = maPromocao;
};

// The contract of a change: the admission's plus the public servant's reason, written only once
// something has read (and so created) it.
struct TInfoContratoS2206 : TInfoContrato {
    TServPubl& servPubl() { return servPubl_.obter(); }
    bool servPublInst() const { return servPubl_.existe(); }

private:
    Opcional<TServPubl> servPubl_;
};

struct TAltContratual {
    QDate dtALteracao;
    QDate dtEf;
    QString dscAlt;
    TVinculo Vinculo; // only its tpRegPrev is written
    TInfoRegimeTrab infoRegimeTrab;
    TInfoContratoS2206 infoContrato;
};

// S-2206, a change of the employee's contract (evtAltContratual) from a date.
class TEvtAltContratual : public TeSocialEvento {
public:
    explicit TEvtAltContratual(TVkteSocial& AVkteSocial) : TeSocialEvento(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TIdeVinculo IdeVinculo;
    TAltContratual AltContratual;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. [horContratual]
    // is read only when it gives qtdHrsSem; [servPubl] only when it gives mtvAlter.
    bool LerArqIni(const QString& AIniString);

private:
    void GerarInfoCeletistaAlteracao(const TInfoCeletista& celetista);
};

class TS2206CollectionItem {
public:
    explicit TS2206CollectionItem(TVkteSocial& AOwner) : evtAltContratual_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2206; }
    TEvtAltContratual& EvtAltContratual() { return evtAltContratual_; }

private:
    TEvtAltContratual evtAltContratual_;
};

class TS2206Collection {
public:
    explicit TS2206Collection(TVkteSocial& AOwner) : owner_(AOwner) {}
    TS2206CollectionItem& Add() { return *itens_.emplace_back(std::make_unique<TS2206CollectionItem>(owner_)); }
    TS2206CollectionItem& Items(int indice) { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    TVkteSocial& owner_;
    std::vector<std::unique_ptr<TS2206CollectionItem>> itens_;
};
