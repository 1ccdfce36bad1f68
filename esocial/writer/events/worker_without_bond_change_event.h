#pragma once
#include "esocial/writer/events/worker_without_bond_start_event.h"

#include <QDate>

// S-2306, a change in the contract of a worker without an employment bond: the date, the nature of the
// activity and the new position, fixed pay or internship (evtTSVAltContr).
namespace s2306 {

struct TinfoComplementares {
    TcargoFuncao cargoFuncao;
    TRemuneracao Remuneracao;
    TinfoEstagiario infoEstagiario;
};
struct TinfoTSVAlteracao {
    QDate dtAlteracao;
    tpNatAtividade natAtividade = navNaoInformar;
    TinfoComplementares infoComplementares;
};

class TEvtTSVAltContr : public TEventoTSV {
public:
    explicit TEvtTSVAltContr(TVkteSocial& AVkteSocial) : TEventoTSV(AVkteSocial) {}

    TIdeEvento2 IdeEvento;
    TIdeEmpregador IdeEmpregador;
    TideTrabSemVinc IdeTrabSemVinc;
    TinfoTSVAlteracao infoTSVAlteracao;

    bool GerarXML() override;
    // Fills the event from its INI form (or the INI file the text names), then writes it. The position
    // is read from [infoComplementares].
    bool LerArqIni(const QString& AIniString);
};

class TS2306CollectionItem {
public:
    explicit TS2306CollectionItem(TVkteSocial& AOwner) : evtTSVAltContr_(AOwner) {}
    TTipoEvento TipoEvento() const { return teS2306; }
    TEvtTSVAltContr& EvtTSVAltContr() { return evtTSVAltContr_; }

private:
    TEvtTSVAltContr evtTSVAltContr_;
};

class TS2306Collection : public TColecaoEventos<TS2306CollectionItem> {
public:
    using TColecaoEventos::TColecaoEventos;
};

} // namespace s2306

using s2306::TEvtTSVAltContr;
using s2306::TS2306Collection;
using s2306::TS2306CollectionItem;
